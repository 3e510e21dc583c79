#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace engine {

/// The game's typeface, Latin and Cyrillic. Letters are kept as distance fields, so one picture of each serves
/// every size and outline. Lengths are in ems: multiply by the size of the text.
class Font {
public:
    /// How far beyond a letter its field reaches, and the field's value on the letter's edge.
    static constexpr float kFieldReach = 0.2f;
    static constexpr float kFieldEdge = 0.5f;

    struct Glyph {
        /// Nothing for a letter that leaves no mark.
        const Texture* page = nullptr;
        /// Around the pen on the base line.
        Rect rect{};
        Rect uv{};
    };

    static Font& Default();
    /// A baked weight of the typeface: "default" (bold) or "regular". Empty for any other name.
    static std::shared_ptr<Font> Load(const std::string& name);
    ~Font();

    const std::string& Name() const { return _name; }

    float LineHeight() const;
    /// From the top of a line to its base line.
    float Ascent() const;
    float Advance(char32_t letter) const;
    float Kerning(char32_t left, char32_t right) const;
    const Glyph& GetGlyph(char32_t letter);
    /// Works out the fields of the letters of this UTF-8 text on a thread of its own, so that a text which must show
    /// without a hitch costs little the first time it is drawn. Where a letter goes on the font's pages is still
    /// decided when it is first drawn, so the pictures are the same whether it was prepared or not.
    void Prepare(std::string_view text);

private:
    Font(std::string name, std::string file);
    struct Face;
    std::string _name;
    std::unique_ptr<Face> _face;
};

}  // namespace engine
