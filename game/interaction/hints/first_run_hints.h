#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/audio/playing_sound.h"
#include "engine/scene/scene_object.h"

class ISoundService;
namespace Zelvaro {
class Finger;
}

/// Helps a child who hesitates during the first-run tutorial, where a scene has no lesson of its own: the hand shows
/// what to do with the thing whose turn it is, and the narrator says so, once. Any touch sends the hand away.
class FirstRunHints : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnDisable() override { _speech.Stop(); }

private:
    struct Cue {
        void Describe(engine::Fields& fields);
        bool IsDue() const;

        /// It is this thing's turn while it is in view and takes touches, and, on a canvas, nothing covers it there.
        /// Without one, the cue is always due.
        engine::Ref<engine::SceneObject> _thing;
        /// The hand carries it to the first of these that is active; while none is, it is not the thing's turn. With
        /// none at all, the hand taps it.
        std::vector<engine::Ref<engine::SceneObject>> _places;
        /// Where the thing works by being rubbed about, the hand goes round the place so far each way once there.
        engine::Vec2 _rubRadius{};
        /// For a thing at the bottom edge: the hand points down at it, or it would hang off the screen.
        bool _fromAbove = false;
        std::string _voice;
    };

    void Construct(engine::Ref<ISoundService> soundService) { _soundService = soundService; }
    void Show(Cue& cue);
    void StartOver();

    /// The first that is due is the one shown.
    std::vector<Cue> _cues;
    /// Without a hand, the cues are only spoken.
    engine::Ref<Zelvaro::Finger> _finger;
    float _patienceSeconds = 2.f;

    engine::Ref<ISoundService> _soundService;
    PlayingSound _speech;
    std::size_t _due = 0;
    /// Where the thing whose turn it is stood in the last frame.
    std::optional<engine::Vec3> _dueWasAt;
    float _idleSeconds = 0.f;
    bool _isShown = false;
};
