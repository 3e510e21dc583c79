#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}
namespace Zelvaro::Dressing {
class CharacterLoader;
}
namespace Zelvaro::Map {
class CameraController;
}
class ICharacterProvider;
class RandomCharacter;

/// Where a doll was left in the salon, and in which pose.
class BeautySalonCharacterPosition {
public:
    BeautySalonCharacterPosition() = default;
    BeautySalonCharacterPosition(int uniqID, float x, float y, float z, std::string animation = "")
        : _uniqID(uniqID), _x(x), _y(y), _z(z), _animation(std::move(animation)) {}

    void Describe(engine::Fields& fields);

    int UniqID() const { return _uniqID; }
    float X() const { return _x; }
    float Y() const { return _y; }
    float Z() const { return _z; }
    /// The name of an `AnimatorParameters`, or empty.
    const std::string& Animation() const { return _animation; }

private:
    int _uniqID = 0;
    float _x = 0.f, _y = 0.f, _z = 0.f;
    std::string _animation;
};

/// The file of those records, which has at most one for each doll.
namespace SalonPositions {

std::vector<BeautySalonCharacterPosition> Read();
void Put(const BeautySalonCharacterPosition& record);
/// False when there is no file.
bool Remove(int uniqID);

}  // namespace SalonPositions

namespace Zelvaro::BeautySalonRework {

/// Ties the positions file to the older card panel.
class CharacterLoader : public engine::Component {
public:
    /// A doll has been put back in the room.
    static inline engine::Event<engine::Ref<RandomCharacter>> OnLoadComplete;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Takes every doll in the file off her card and puts her where she was left.
    void _characterLoader_OnLoadCharacters();

private:
    void Construct(engine::Ref<ICharacterProvider> characterProvider) { _characterProvider = characterProvider; }
    engine::Ref<ICharacterProvider> Dolls();
    void CharacterLoader_OnMoveCharacterToPanel(engine::Ref<RandomCharacter> doll);

    engine::Ref<Dressing::CharacterLoader> _characterLoader;
    engine::Ref<ICharacterProvider> _characterProvider;
};

}  // namespace Zelvaro::BeautySalonRework

/// Opens the salon scrolled to where it was left, once the tutorial no longer directs the camera.
class CameraPositionSaver : public engine::Component {
public:
    static constexpr const char* kDefaultKey = "CameraBeautySalonSavedPosition";

    void Describe(engine::Fields& fields) override;
    void Start() override;
    void OnDisable() override;

    void SetToReception() { MoveCamera(ReceptionPosition()); }

private:
    /// `_receptionPosition` at 16:9 and wider. A narrower view stands far enough left to show `_receptionLeft`, where
    /// the mirror that makes a new doll hangs, as the edge would cut it; after the tutorial the salon opens where the
    /// tutorial last put the camera.
    float ReceptionPosition() const;
    void MoveCamera(float x);

    /// A little under 16:9, so that a 1280x720 window counts whatever its rounding.
    static constexpr float kWidescreen = 16.f / 9.f - 0.001f;

    engine::Ref<Zelvaro::Map::CameraController> cameraController;
    float _receptionPosition = 0.f;
    std::optional<float> _receptionLeft;
    std::string _cameraSavedPosition = kDefaultKey;
    engine::Ref<engine::Camera> _mainCamera;
};
