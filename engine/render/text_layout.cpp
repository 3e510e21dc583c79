/*
 * Turns a text into letters with advances in ems, breaks them into lines, and gives each letter a
 * pen position in the box. Set runs these steps in order: Parse once, BreakLines for each size
 * tried, then Place. Because the advances do not depend on the size, best fit can try many sizes
 * without parsing again. Draw only reads the result.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <charconv>

#include "engine/base/letters.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"

namespace engine {
namespace {

constexpr float kBoldEms = 0.022f;
constexpr float kWidestOutlineEms = 0.17f;
constexpr float kFitStep = 0.95f;
/// A box made to a text's own measure must hold it, whatever the rounding.
constexpr float kFitSlack = 1.001f;

bool Take(std::string_view& text, std::string_view tag) {
    if (!text.starts_with(tag)) return false;
    text.remove_prefix(tag.size());
    return true;
}

std::optional<Color> ParseColor(std::string_view name) {
    static constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
        {"red", "#ff0000"},  {"green", "#008000"}, {"blue", "#0000ff"},  {"yellow", "#ffff00"}, {"orange", "#ffa500"},
        {"cyan", "#00ffff"}, {"white", "#ffffff"}, {"black", "#000000"}, {"grey", "#808080"},   {"lime", "#00ff00"}};
    // A known name is swapped for its hex form, so both kinds go through the same parsing below.
    for (const auto& [word, hex] : kNamed)
        if (name == word) name = hex;
    uint32_t value = 0;
    if (!Take(name, "#") || (name.size() != 6 && name.size() != 8)) return std::nullopt;
    // The number must use up every digit: "#12x456" stops at the x and is refused.
    if (std::from_chars(name.data(), name.data() + name.size(), value, 16).ptr != name.data() + name.size())
        return std::nullopt;
    // Six digits carry no alpha, so an opaque one is added: "#ff8000" becomes 0xff8000ff.
    if (name.size() == 6) value = value << 8 | 0xff;
    const auto channel = [&](int shift) { return (value >> shift & 0xff) / 255.f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// The tags that are open at some point of a rich text.
struct Markup {
    int bold = 0;
    std::vector<Color> colors;

    /// Anything that is not a known tag stays in the text.
    bool TakeTag(std::string_view& text) {
        // A closing tag is taken only while its kind is open, so a stray "</b>" is shown as
        // letters.
        if (Take(text, "<b>")) return ++bold, true;
        if (bold > 0 && Take(text, "</b>")) return --bold, true;
        if (!colors.empty() && Take(text, "</color>")) return colors.pop_back(), true;
        // Works on a copy, so that a tag with a bad colour leaves the text untouched.
        std::string_view rest = text;
        if (!Take(rest, "<color=") || rest.find('>') == rest.npos) return false;
        const auto color = ParseColor(rest.substr(0, rest.find('>')));
        if (!color) return false;
        colors.push_back(*color);
        text = rest.substr(rest.find('>') + 1);
        return true;
    }
};

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, const Rect& box) {
    // BreakLines makes at least one line even for an empty text, so having no lines means that
    // nothing has been set yet.
    if (!_lines.empty() && text == _text && style == _style && box == _box) return;
    _text = text;
    _style = style;
    _box = box;
    Parse();
    float size = style.bestFit ? style.maxSize : style.size;
    // The size shrinks by 5% a step, as in 40, 38, 36.1, and the last step lands on this floor.
    // The hundredth keeps the floor above zero when `minSize` is 0, so the loop ends. At the floor
    // the lines are kept even if they overflow.
    const float smallest = std::max(style.minSize, size / 100);
    while (!BreakLines(size) && style.bestFit && size > smallest) size = std::max(size * kFitStep, smallest);
    Place();
}

Font& TextStyle::GetFont() const {
    return font ? *font : Font::Default();
}

void TextLayout::Parse() {
    const Font& font = _style.GetFont();
    _letters.clear();
    Markup markup;
    for (std::string_view rest = _text; !rest.empty();) {
        if (_style.rich && markup.TakeTag(rest)) continue;
        Letter letter;
        letter.code = TakeLetter(rest);
        if (letter.code == '\r') continue;
        if (letter.code == '\t') letter.code = ' ';
        letter.bold = _style.bold || markup.bold > 0;
        if (!markup.colors.empty()) letter.color = markup.colors.back();
        letter.advance = font.Advance(letter.code) + (letter.bold ? kBoldEms : 0);
        // Kerning belongs to a pair, so it can only be added to the previous letter once the next
        // one is known.
        if (!_letters.empty()) _letters.back().advance += font.Kerning(_letters.back().code, letter.code);
        _letters.push_back(letter);
    }
}

bool TextLayout::BreakLines(float size) {
    _size = size;
    _lines.clear();
    bool wordsAreWhole = true;
    // The bound includes the end itself, so an empty text gets one line and "a\n" gets a second,
    // empty one.
    for (size_t next = 0; next <= _letters.size();) {
        Line line{next, next, 0};
        std::optional<Line> atLastSpace;
        bool cutInWord = false;
        for (; line.end < _letters.size() && _letters[line.end].code != '\n'; ++line.end) {
            const Letter& letter = _letters[line.end];
            // Remembers the line as it stood before the space, so a break here leaves the space
            // out of the width.
            if (letter.code == ' ') atLastSpace = line;
            const float width = line.width + letter.advance * size;
            // The first letter of a line is accepted even when it is wider than the box; otherwise
            // the line would stay empty and the loop would never advance.
            if (_style.wrap && _box.width > 0 && width > _box.width * kFitSlack && line.end > line.first) {
                cutInWord = !atLastSpace;
                line = atLastSpace.value_or(line);
                break;
            }
            line.width = width;
        }
        _lines.push_back(line);
        wordsAreWhole = wordsAreWhole && !cutInWord;
        // Steps over the space or newline that ended the line. After a cut in a word there is
        // none, so the next line begins with the very letter that did not fit.
        next = cutInWord ? line.end : line.end + 1;
    }
    const float lineHeight = _style.GetFont().LineHeight() * size;
    // Spacing counts between lines only: 3 lines of height 10 with a spacing of 1.5 take 10 * (1 +
    // 2 * 1.5) = 40.
    _extent = {std::ranges::max(_lines, {}, &Line::width).width,
               lineHeight * (1 + (LineCount() - 1) * _style.lineSpacing)};
    return wordsAreWhole && _extent.x <= _box.width * kFitSlack && _extent.y <= _box.height * kFitSlack;
}

void TextLayout::Place() {
    const Font& font = _style.GetFont();
    // Relies on TextAlign listing its values row by row, three to a row. Right is 5, which gives 1
    // across and 0.5 down.
    const float across = static_cast<int>(_style.align) % 3 / 2.f, down = static_cast<int>(_style.align) / 3 / 2.f;
    float baseLine = _box.y + _box.height - (_box.height - _extent.y) * down - font.Ascent() * _size;
    for (const Line& line : _lines) {
        // `_end` serves as the pen, so after the last line it is left where the caret goes.
        _end = {_box.x + (_box.width - line.width) * across, baseLine};
        for (size_t i = line.first; i < line.end; ++i) {
            _letters[i].pen = _end;
            _end.x += _letters[i].advance * _size;
        }
        baseLine -= font.LineHeight() * _size * _style.lineSpacing;
    }
}

void TextLayout::DrawLetter(DrawList& list, const Letter& letter, const Color& color, float fattening) const {
    if (letter.code <= ' ') return;
    const Font::Glyph& glyph = _style.GetFont().GetGlyph(letter.code);
    if (!glyph.page) return;
    // Boldness and outline add up, and their sum is capped. The wider it is, the lower the edge
    // value passed on below.
    const float ems = std::min(fattening + (letter.bold ? kBoldEms : 0), kWidestOutlineEms);
    const Rect& rect = glyph.rect;
    list.AddGlyph(
        *glyph.page,
        {letter.pen.x + rect.x * _size, letter.pen.y + rect.y * _size, rect.width * _size, rect.height * _size}, color,
        glyph.uv, Font::kFieldEdge * (1 - ems / Font::kFieldReach));
}

void TextLayout::Draw(DrawList& list, const Color& color, float outlineWidth, const Color& outlineColor) const {
    const Color fade{1, 1, 1, color.a};
    // All outlines go in before any letter, so that no outline covers a neighbour's face. The
    // width is divided by the font size to turn it into ems.
    if (outlineWidth > 0)
        for (const Letter& letter : _letters) DrawLetter(list, letter, outlineColor * fade, outlineWidth / _size);
    for (const Letter& letter : _letters) DrawLetter(list, letter, letter.color ? *letter.color * fade : color, 0);
}

}  // namespace engine
