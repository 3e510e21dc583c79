/*
 * Builds a tutorial of one endlessly looping step after a delay, and plays sound along with it.
 * Both classes keep their hint, pending call and sound in static members, so each can look after
 * one hint at a time. `PlayEndlessly` does the shared work of setting up the hand and starting it.
 * `FingerHelper::Show` clears the previous hint itself, while `HelperTutorial::Show` leaves that
 * to a call of `Stop`.
 */
#include "game/interaction/hints/simple_hints.h"

#include "core/scenes/scene_loader_base.h"
#include "engine/base/random.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "game/flow/audio/audio_controller.h"
#include "game/interaction/hints/finger_manager.h"
#include "game/interaction/hints/primitives.h"
#include "game/interaction/visuals/layer_controller.h"

using namespace engine;
using WEQ_Tutorials::FingerTutorial;

ENGINE_ON_LOAD(BeforeFirstScene, HelperTutorial::Init);

namespace {

constexpr float kDragSeconds = 1.f;
constexpr float kHelperAngle = 45.f;

// The drags take the whole list, the others its first point. `points` must not be empty: `at(0)`
// throws, for a drag once it plays.
TutorialPrimitivePtr MakeStep(HelperType type, const std::vector<Vec3>& points) {
    switch (type) {
        case HelperType::Drag:
            return std::make_shared<Drag>(points, kDragSeconds);
        case HelperType::DragNDrop:
            return std::make_shared<DragNDrop>(points, kDragSeconds);
        case HelperType::Shake:
            return std::make_shared<Shake>(points.at(0));
        default:
            return std::make_shared<Tap>(points.at(0));
    }
}

std::shared_ptr<FingerTutorial> PlayEndlessly(const TutorialPrimitivePtr& step, float angle, const std::string& layer) {
    // `Play` copies the loop settings into the tween, so they have to be set before it.
    step->_SetLoops(-1, LoopType::Restart);
    const auto hint = std::make_shared<FingerTutorial>(step);
    const auto hand = hint->GetFinger()->Owner();
    if (!layer.empty()) LayerController::SetSortingLayerName(hand, layer);
    hand->SetLocalEulerAngles({0.f, 0.f, angle});
    hint->Play();
    return hint;
}

}  // namespace

void HelperTutorial::Init() {
    // May fire with no hint on: `Stop` returns at once unless `IsActive` is set.
    SceneLoaderBase::OnScreenObscured += &HelperTutorial::Stop;
}

void HelperTutorial::Show(float delay, HelperType helperType, std::string helperVoiceClipName,
                          std::string helperSoundName, std::string layerName, std::vector<Vec3> points) {
    IsActive = true;
    // Captured by value, since the call runs after the arguments of `Show` are gone.
    m_helperTween = tween::DelayedCall(SceneManager::ActiveScene(), delay, [=] {
        if (!IsActive) return;
        if (m_finger && m_finger->IsPlaying()) FingerManager::Add(m_finger);
        m_finger = PlayEndlessly(MakeStep(helperType, points), kHelperAngle, layerName);
        if (!helperVoiceClipName.empty()) AudioController::PlayVoice(helperVoiceClipName);
        if (helperSoundName.empty()) return;
        // The looping sound is stopped by name, so the name is kept. With no sound it stays empty
        // and `Stop` skips that part.
        m_helperSoundName = helperSoundName;
        AudioController::PlaySound(helperSoundName, StreamGroup::FX, 1.f, true);
    });
}

void HelperTutorial::Stop() {
    // `IsActive` is set from the moment of `Show`, not from when the hand appears. With a delay of
    // 3 s, a `Stop` after 1 s gets past this line and cancels the pending call.
    if (!std::exchange(IsActive, false)) return;
    if (!m_helperSoundName.empty()) AudioController::StopSound(std::exchange(m_helperSoundName, {}));
    m_helperTween.Kill();
    // Forgotten as well: its hand may be serving another hint by the next time.
    if (m_finger) std::exchange(m_finger, nullptr)->Stop();
}

void FingerHelper::Show(float Delay, Vec3 Position, float AngleZRotation, float Scale, std::string LayerName) {
    Hide();
    const auto show = [=] {
        m_Tutorial = PlayEndlessly(std::make_shared<Tap>(Position), AngleZRotation, LayerName);
        m_Tutorial->GetFinger()->SetScale(Scale);
        m_TutorialSound = AudioController::PlaySound("pulse kolonka", StreamGroup::FX, 1.f, true);
    };
    m_TutorialTween = tween::DelayedCall(SceneManager::ActiveScene(), Delay, show, false);
}

void FingerHelper::Show(float Delay, const std::vector<Vec3>& Positions, float AngleZRotation, float Scale) {
    // An empty list does nothing at all: a hint already on stays, as `Hide` is called in the
    // overload above.
    if (!Positions.empty()) Show(Delay, Positions[Random::Range(0, int(Positions.size()))], AngleZRotation, Scale);
}

void FingerHelper::Show(float Delay, const std::vector<Ref<SceneObject>>& Positions, float AngleZRotation,
                        float Scale) {
    // Turned into positions now, not when the delay ends, so an object that moves meanwhile is
    // tapped where it was.
    Show(Delay, HintPath(Positions), AngleZRotation, Scale);
}

// Also cancels a hint still waiting out its delay, when there is a pending call but no tutorial
// yet.
void FingerHelper::Hide() {
    m_TutorialSound.Stop();
    m_TutorialTween.Kill();
    if (m_Tutorial) std::exchange(m_Tutorial, nullptr)->Stop();
}
