#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/math.h"

namespace engine {

class DrawList;
class Font;

ENGINE_ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// What decides where the letters of a text go. Lengths are in the units of its box.
struct TextStyle {
    float size = 40;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    /// Obeys <b> and <color=#rrggbb> or <color=red>.
    bool rich = true;
    bool bold = false;
    float lineSpacing = 1;
    /// Takes the largest size from `minSize` to `maxSize` at which the text fits its box.
    bool bestFit = false;
    float minSize = 10, maxSize = 40;

    /// None for the default one.
    std::shared_ptr<Font> font;

    Font& GetFont() const;
    bool operator==(const TextStyle&) const = default;
};

/// A UTF-8 text broken into lines and placed in a box. Keep one and call Set before each use: it only works
/// when something has changed. Measuring needs no graphics device.
class TextLayout {
public:
    void Set(std::string_view text, const TextStyle& style, const Rect& box);

    /// The room that the lines take.
    Vec2 Size() const { return _extent; }
    /// The size in use, which best fit may have chosen.
    float FontSize() const { return _size; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    /// On the base line after the last letter, where a caret belongs.
    Vec2 End() const { return _end; }

    /// The outline fades with `color`; it can be up to a sixth of the font size wide.
    void Draw(DrawList& list, const Color& color, float outlineWidth = 0,
              const Color& outlineColor = Color::Black()) const;

private:
    struct Letter {
        char32_t code = 0;
        bool bold = false;
        std::optional<Color> color;
        /// In ems, kerned against the next letter.
        float advance = 0;
        Vec2 pen{};
    };

    struct Line {
        size_t first = 0, end = 0;
        float width = 0;
    };

    void Parse();
    /// Returns false when the lines overflow the box or a word had to be cut.
    bool BreakLines(float size);
    void Place();
    void DrawLetter(DrawList& list, const Letter& letter, const Color& color, float fattening) const;

    std::string _text;
    TextStyle _style;
    Rect _box{};
    std::vector<Letter> _letters;
    std::vector<Line> _lines;
    float _size = 0;
    Vec2 _extent{}, _end{};
};

}  // namespace engine
