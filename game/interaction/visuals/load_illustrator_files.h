#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

/// An authoring tool that rebuilds a picture from its pieces, at positions exported as text from a 2048-unit square
/// drawing. The text's only numbers must be the coordinates, x and y in turn.
class LoadIllustratorFiles : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Reads, converts, makes the positions relative to the second one, and places the templates.
    void LoadSVGSprites();
    /// Converts again and places the templates, without that shift.
    void SetToCoord();
    /// False, with an error logged, at a piece that is not a number.
    bool ParsePositions();
    void BringCoordinates();
    void ClearData();

private:
    void PlaceSprites();

    /// The text itself.
    std::string positionsJSON;
    std::vector<engine::Ref<engine::SceneObject>> _sprites;
    std::vector<engine::Vec2> _parsePositions;
    std::vector<engine::Vec2> _vexoPositions;
};
