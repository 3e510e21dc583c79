/*
 * Turns exported text into placed sprites in stages that hand data on through two member lists:
 * the parsed pairs, then the converted scene positions. Parsing and converting both append, so a
 * full load empties the lists first. Placing pairs templates with positions by index.
 */
#include "game/interaction/visuals/load_illustrator_files.h"

#include "engine/assets/fields.h"
#include "engine/base/text.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

ENGINE_COMPONENT(LoadIllustratorFiles);

namespace {
constexpr const char* kNumberCharacters = "0123456789.";
constexpr float kHalfDrawing = 10.24f;
}  // namespace

void LoadIllustratorFiles::Describe(Fields& fields) {
    fields.Required("positionsJSON", positionsJSON);
    fields.Optional("_sprites", _sprites);
    fields.Method("LoadSVGSprites", this, &LoadIllustratorFiles::LoadSVGSprites);
    fields.Method("SetToCoord", this, &LoadIllustratorFiles::SetToCoord);
}

void LoadIllustratorFiles::LoadSVGSprites() {
    ClearData();
    // A failed parse may leave earlier pairs in the list, but nothing has been converted or placed
    // yet.
    if (!ParsePositions()) return;
    BringCoordinates();
    // Backwards, so that the origin is the last to move.
    for (auto index = std::ssize(_vexoPositions) - 1; index >= 1; --index)
        _vexoPositions[index] -= Vec2(_vexoPositions[1]);
    PlaceSprites();
}

void LoadIllustratorFiles::SetToCoord() {
    BringCoordinates();
    PlaceSprites();
}

bool LoadIllustratorFiles::ParsePositions() {
    std::optional<float> x;
    // Colons and closing braces become commas, so `{"x":100,"y":-200}` splits into pieces of which
    // only `100` and `-200` hold digits. They give the pair (100, 200), as y loses its sign here
    // and is flipped when converted. An x left without a y is dropped.
    for (const std::string& piece : Split(ReplaceAll(ReplaceAll(positionsJSON, ":", ","), "}", ","), ',')) {
        if (piece.find_first_of(kNumberCharacters) == std::string::npos) continue;
        const auto number = ParseNumber(piece);
        if (!number) {
            Log::Error("Not a coordinate: " + piece);
            return false;
        }
        if (x) {
            _parsePositions.emplace_back(*x, std::abs(float(*number)));
            x.reset();
        } else {
            x = float(*number);
        }
    }
    return true;
}

void LoadIllustratorFiles::BringCoordinates() {
    for (const Vec2& drawn : _parsePositions) {
        // At 100 pixels per unit, the drawn corner (0, 0) becomes (-10.24, 10.24).
        const Vec2 centred = drawn / Sprite::kDefaultPixelsPerUnit - kHalfDrawing;
        _vexoPositions.emplace_back(centred.x, -centred.y);
    }
}

void LoadIllustratorFiles::ClearData() {
    _parsePositions.clear();
    _vexoPositions.clear();
}

void LoadIllustratorFiles::PlaceSprites() {
    if (_vexoPositions.size() < _sprites.size()) {
        Log::Error("There are fewer positions than sprites");
        return;
    }
    for (std::size_t index = 0; index < _sprites.size(); ++index) {
        const auto piece = Instantiate(_sprites[index], Vec3(_vexoPositions[index], 0.f));
        // Earlier templates are drawn on top: three of them get orders 3, 2 and 1.
        piece->GetComponent<SpriteRenderer>()->sortingOrder = int(_sprites.size() - index);
    }
}
