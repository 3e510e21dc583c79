#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/audio/playing_sound.h"
#include "game/interaction/hints/finger_tutorial.h"

ENGINE_ENUM(HelperType, Tap, Drag, Shake, DragNDrop);

/// A hint in one call, for the rides of the park: one looping gesture, with a voice and a looping sound if wanted.
/// Stop one before showing the next; a scene change stops it too.
class HelperTutorial {
public:
    static inline bool IsActive = false;

    static void Init();
    /// `delay` is in real time. An empty name means none. `points` is one place, or the path of a drag.
    static void Show(float delay, HelperType helperType, std::string helperVoiceClipName, std::string helperSoundName,
                     std::string layerName, std::vector<engine::Vec3> points);
    static void Stop();

private:
    static inline std::shared_ptr<WEQ_Tutorials::FingerTutorial> m_finger;
    static inline std::string m_helperSoundName;
    static inline engine::Tween m_helperTween;
};

/// The sorter's hint: a hand that taps, with a pulsing sound. There is at most one.
class FingerHelper {
public:
    static void Show(float Delay, engine::Vec3 Position, float AngleZRotation, float Scale, std::string LayerName = {});
    /// At one of these places, picked at random.
    static void Show(float Delay, const std::vector<engine::Vec3>& Positions, float AngleZRotation, float Scale);
    static void Show(float Delay, const std::vector<engine::Ref<engine::SceneObject>>& Positions, float AngleZRotation,
                     float Scale);
    static void Hide();

private:
    static inline std::shared_ptr<WEQ_Tutorials::FingerTutorial> m_Tutorial;
    static inline engine::Tween m_TutorialTween;
    static inline PlayingSound m_TutorialSound;
};
