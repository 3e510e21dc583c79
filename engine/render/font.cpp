#include "engine/render/font.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/base/letters.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr float kPixelsPerEm = 50;
constexpr int kReachPixels = static_cast<int>(Font::kFieldReach * kPixelsPerEm);
constexpr int kPageSide = 512;
constexpr float kLineHeightEms = 1.2f;
constexpr int kEdgeValue = 128;

/// A letter's distance field, rows from the top, and where it lies around the pen in pixels.
struct Field {
    std::vector<unsigned char> values;
    int width = 0, height = 0, left = 0, above = 0;
};

/// Only reads the face, so it may run on any thread.
Field MakeField(const stbtt_fontinfo& info, float emsPerUnit, char32_t letter) {
    Field made;
    unsigned char* const values = stbtt_GetCodepointSDF(
        &info, emsPerUnit * kPixelsPerEm, static_cast<int>(letter), kReachPixels, kEdgeValue,
        static_cast<float>(kEdgeValue) / kReachPixels, &made.width, &made.height, &made.left, &made.above);
    if (values) made.values.assign(values, values + static_cast<std::ptrdiff_t>(made.width) * made.height);
    stbtt_FreeSDF(values, nullptr);
    return made;
}

}  // namespace

struct Font::Face {
    std::string file;
    stbtt_fontinfo info{};
    float emsPerUnit = 0;
    float capitalHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::vector<TexturePtr> pages;
    int penX = 0, penY = 0, rowHeight = 0;

    /// Letters waiting to be prepared, the one being prepared now and those made, shared with the preparing thread.
    std::mutex preparing;
    std::condition_variable madeOne;
    std::deque<char32_t> waiting;
    std::optional<char32_t> making;
    std::unordered_map<char32_t, Field> made;
    bool working = false, stopping = false;
    std::thread worker;

    ~Face() {
        {
            const std::lock_guard lock(preparing);
            stopping = true;
        }
        if (worker.joinable()) worker.join();
    }

    void PrepareWaiting() {
        std::unique_lock lock(preparing);
        while (!waiting.empty() && !stopping) {
            making = waiting.front();
            waiting.pop_front();
            lock.unlock();
            Field field = MakeField(info, emsPerUnit, *making);
            lock.lock();
            made.emplace(*making, std::move(field));
            making.reset();
            madeOne.notify_all();
        }
        working = false;
    }

    /// The prepared field if there is one, else made here and now.
    Field TakeField(char32_t letter) {
        {
            std::unique_lock lock(preparing);
            madeOne.wait(lock, [&] { return making != letter; });
            if (const auto found = made.find(letter); found != made.end()) {
                Field field = std::move(found->second);
                made.erase(found);
                return field;
            }
            std::erase(waiting, letter);
        }
        return MakeField(info, emsPerUnit, letter);
    }

    /// Moves the pen to a free place of this size on the last page.
    void MakeRoom(int width, int height) {
        if (penX + width > kPageSide) {
            penX = 0;
            penY += std::exchange(rowHeight, 0);
        }
        if (pages.empty() || penY + height > kPageSide) {
            pages.push_back(std::make_shared<Texture>(kPageSide, kPageSide));
            penX = penY = rowHeight = 0;
        }
        rowHeight = std::max(rowHeight, height + 1);
    }
};

Font::Font(std::string name, std::string file) : _name(std::move(name)), _face(std::make_unique<Face>()) {
    _face->file = std::move(file);
    if (!stbtt_InitFont(&_face->info, reinterpret_cast<const unsigned char*>(_face->file.data()), 0))
        throw std::runtime_error("The font " + _name + " is damaged.");
    _face->emsPerUnit = stbtt_ScaleForMappingEmToPixels(&_face->info, 1);
    int left = 0, bottom = 0, right = 0, top = 0;
    stbtt_GetCodepointBox(&_face->info, 'H', &left, &bottom, &right, &top);
    _face->capitalHeight = top * _face->emsPerUnit;
}

Font::~Font() = default;

Font& Font::Default() {
    static const std::shared_ptr<Font> font = Load("default");
    if (!font) throw std::runtime_error("The game's font is missing from its baked content.");
    return *font;
}

std::shared_ptr<Font> Font::Load(const std::string& name) {
    static std::unordered_map<std::string, std::shared_ptr<Font>> loaded;
    std::shared_ptr<Font>& font = loaded[name];
    if (font) return font;
    if (auto file = Files::Read(Content::BakedFolder() / "fonts" / (name + ".ttf")))
        font.reset(new Font(name, std::move(*file)));
    return font;
}

float Font::LineHeight() const {
    return kLineHeightEms;
}

// Capitals and digits sit in the middle of their line, which is what a counter or a button wants.
float Font::Ascent() const {
    return (kLineHeightEms + _face->capitalHeight) / 2;
}

float Font::Advance(char32_t letter) const {
    int advance = 0;
    stbtt_GetCodepointHMetrics(&_face->info, static_cast<int>(letter), &advance, nullptr);
    return advance * _face->emsPerUnit;
}

float Font::Kerning(char32_t left, char32_t right) const {
    return stbtt_GetCodepointKernAdvance(&_face->info, static_cast<int>(left), static_cast<int>(right)) *
           _face->emsPerUnit;
}

const Font::Glyph& Font::GetGlyph(char32_t letter) {
    Face& face = *_face;
    const auto [entry, isNew] = face.glyphs.try_emplace(letter);
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;

    const auto [field, width, height, left, above] = face.TakeField(letter);
    if (field.empty()) return glyph;

    face.MakeRoom(width, height);
    Texture& page = *face.pages.back();
    const std::span<Pixel> pixels = page.EditPixels();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[face.penX + x + (face.penY + y) * kPageSide].a = field[x + (height - 1 - y) * width];
    page.Apply();

    constexpr float kTexel = 1.f / kPageSide;
    glyph = {&page,
             {left / kPixelsPerEm, (-above - height) / kPixelsPerEm, width / kPixelsPerEm, height / kPixelsPerEm},
             {face.penX * kTexel, face.penY * kTexel, width * kTexel, height * kTexel}};
    face.penX += width + 1;
    return glyph;
}

void Font::Prepare(std::string_view text) {
    Face& face = *_face;
    const std::lock_guard lock(face.preparing);
    while (!text.empty()) {
        const char32_t letter = TakeLetter(text);
        const bool known = face.glyphs.contains(letter) || face.made.contains(letter) || face.making == letter ||
                           std::ranges::find(face.waiting, letter) != face.waiting.end();
        if (!known) face.waiting.push_back(letter);
    }
    if (face.working || face.waiting.empty()) return;
    // A thread that is no longer working has let go of the lock for good, and only has to end.
    if (face.worker.joinable()) face.worker.join();
    // The thread waits for the lock held here, so it finds `working` set.
    try {
        face.worker = std::thread(&Face::PrepareWaiting, &face);
        face.working = true;
    } catch (const std::system_error&) {
        // With no thread to be had the letters wait for the next call, or are made when drawn as if never prepared.
    }
}

}  // namespace engine
