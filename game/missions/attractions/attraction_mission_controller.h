#pragma once

#include <vector>

#include "game/missions/attractions/attraction.h"
#include "game/missions/framework/mission_base.h"

namespace engine {
class Camera;
}
class AttractionBase;
class AttractionCharacterSpawner;
class Character;
class GUIAttraction;

/// The one step of the ride scene: looks at the ride chosen on the map, greets the child, starts the ride at the play
/// button and ends a moment after the ride does.
class AttractionMissionController : public MissionBase {
public:
    /// Empty outside the ride scene.
    static engine::Ref<AttractionMissionController> Instance();

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Mission() override;

    engine::Ref<Character> AttractionCharacter() const { return _character; }
    void LoadAttraction(Attraction attraction);
    /// Only the first call counts: the slide and the finish button may both ask.
    void UnloadAttraction();

private:
    static inline engine::Ref<AttractionMissionController> _instance;

    engine::Ref<AttractionCharacterSpawner> m_characterSpawner;
    engine::Ref<GUIAttraction> m_guiAttraction;
    engine::Ref<engine::Camera> m_camera;
    /// Both in the order of `Attraction`.
    std::vector<engine::Ref<AttractionBase>> m_attractions;
    std::vector<engine::Ref<engine::SceneObject>> m_attractionsPosition;
    Attraction m_currentAttraction = Attraction::Train;
    engine::Ref<AttractionBase> m_selectedAttraction;
    engine::Ref<Character> _character;
    bool _isUnloading = false;
};
