/*
 * Runs a chain of sand heaps: Mission sets up the first one and subscribes, and from then on
 * events drive the code. SandErase answers the rubbing, and a finished mask leads to SandErased,
 * which counts the heap and starts Tiblo's jump. When that jump ends, StateChanged either walks
 * Tiblo to the next heap or opens the closing panel. m_Counter picks the heap and the walking
 * target, while m_Index picks the figure and carries on between visits through Prefs.
 */
#include "game/missions/sand/sand_figures_mission.h"

#include <limits>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "game/flow/audio/audio_controller.h"
#include "game/interaction/animation/animation_event_handler.h"
#include "game/interaction/family/family_states.h"
#include "game/interaction/hints/finger_tutorial.h"
#include "game/interaction/hints/primitives.h"
#include "game/missions/book/content_book.h"
#include "game/missions/family/family_members.h"
#include "game/missions/family/follow_camera.h"
#include "game/missions/framework/congratulations_panel.h"
#include "game/painting/masks/controller_mask.h"

using namespace engine;
using DrawAndErase::ControllerMask;

ENGINE_COMPONENT(SandFigure);
ENGINE_COMPONENT(SandFiguresMission);

namespace {

constexpr Vec2 kBesideFirstHeap{3.4f, -2.8f};
constexpr float kWalkSpeed = 3.f;
constexpr float kBadgeSeconds = 2.f;

/// Empty while all are playing.
Ref<ParticleSystem> FirstIdle(const std::vector<Ref<ParticleSystem>>& effects) {
    // An effect that is still playing is passed over, so a burst in progress is neither moved nor
    // restarted.
    const auto idle = std::ranges::find_if(effects, [](const auto& effect) { return !effect->IsPlaying(); });
    return idle == effects.end() ? nullptr : *idle;
}

}  // namespace

void SandFigure::Describe(Fields& fields) {
    fields.Required("m_Key", m_Key);
}

void SandFiguresMission::NewContent::Describe(Fields& fields) {
    fields.Required("SpawnPosition", SpawnPosition);
    fields.Required("AnimatorUpdate", AnimatorUpdate);
}

void SandFiguresMission::NewContent::Enable() const {
    AnimatorUpdate->Owner()->SetPosition(SpawnPosition->Position());
    AnimatorUpdate->SetBool("Enabled", true);
    // The callback holds its own copy of the reference, so it does not depend on this NewContent.
    tween::DelayedCall(AnimatorUpdate, kBadgeSeconds, [badge = AnimatorUpdate] { badge->SetBool("Enabled", false); });
}

void SandFiguresMission::Describe(Fields& fields) {
    MissionBase::Describe(fields);
    fields.Required("m_Figures", m_Figures);
    fields.Required("m_Sands", m_Sands);
    fields.Optional("m_Number", m_Number);
    fields.Optional("m_ReloadParticle", m_ReloadParticle);
    fields.Optional("m_OverCharacterParticle", m_OverCharacterParticle);
    fields.Optional("m_EraseParticles", m_EraseParticles);
    fields.Optional("m_EraseDelay", m_EraseDelay);
    fields.Required("m_NewContent", m_NewContent);
    fields.Required("m_StartPoint", m_StartPoint);
    fields.Method("SandErase", this, &SandFiguresMission::SandErase);
}

void SandFiguresMission::Mission() {
    m_Speaker = AudioController::Play({"tb_qv-147", "tb_qv-148", "tb_qv-149"})
                    .Group(StreamGroup::VOICE)
                    .Intervals({1.f, 0.5f, 0.5f})
                    .Start();
    m_FingerTutorial = std::make_shared<WEQ_Tutorials::FingerTutorial>(std::make_shared<Shake>(m_StartPoint));
    m_FingerTutorial->SetLoops(std::numeric_limits<int>::max()).Play();

    // EnableFigure has to come before EnableAction, because it gives the mask the heap to work on.
    ControllerMask::instance->OnComplete += {this, &SandFiguresMission::SandErased};
    EnableFigure();
    ControllerMask::instance->EnableAction();

    m_Tiblo = Characters::Tiblo::instance;
    m_Tiblo->AnimationEventHandler->AddEvent("SandDust", {this, &SandFiguresMission::Dig});
    m_Tiblo->StateViewer->OnStateChanged += {this, &SandFiguresMission::StateChanged};
    Quorvel::CameraController::instance->m_Target = m_Tiblo->Owner();
}

// m_Tiblo is still null if Mission has not run, and the mask's instance is tested too, as it may
// be gone by now.
void SandFiguresMission::OnDisable() {
    if (ControllerMask::instance) ControllerMask::instance->OnComplete -= {this, &SandFiguresMission::SandErased};
    if (m_Tiblo) m_Tiblo->StateViewer->OnStateChanged.Clear();
}

void SandFiguresMission::EnableFigure() {
    const auto shown = std::ranges::find_if(m_Sands, [](const auto& sand) { return sand->IsActiveSelf(); });
    if (shown != m_Sands.end()) (*shown)->SetActive(false);
    // m_Counter runs from 0 to m_Number - 1 here, so m_Sands needs at least m_Number entries; at
    // throws beyond the end.
    const auto heap = m_Sands.at(m_Counter);
    heap->SetActive(true);
    ControllerMask::instance->sprites = {heap};

    const std::string& turnKey = SceneManager::ActiveScene()->Name();
    // The stored number is the figure to show next, kept per scene. With four figures a stored 4
    // is out of range, so figure 0 is shown and 1 is saved.
    m_Index = Prefs::GetInt(turnKey);
    if (m_Index < 0 || m_Index >= std::ssize(m_Figures)) m_Index = 0;
    const auto figure = m_Figures.at(m_Index)->Owner();
    figure->SetActive(true);
    figure->SetPosition({heap->Position().x, figure->Position().y, 0.f});
    // Saved at set-up, so the turn moves on even if the heap is never cleared.
    Prefs::SetInt(turnKey, m_Index + 1);
}

void SandFiguresMission::SandErase() {
    // Forgotten as well: its hand goes back to the pool only once.
    if (m_FingerTutorial) std::exchange(m_FingerTutorial, nullptr)->Stop();
    if (!m_SandErase) m_SandErase = AudioController::PlaySound("Brash_sand");
    // Lets dust rise at most once per m_EraseDelay. The flag is taken down before an idle effect
    // is looked for, so the wait runs even when all of them are busy.
    if (!std::exchange(m_EraseParticleRdy, false)) return;
    if (const auto dust = FirstIdle(m_EraseParticles)) {
        dust->Owner()->SetPosition({Camera::Main()->PointerInWorld(), 0.f});
        dust->Play();
    }
    tween::DelayedCall(this, m_EraseDelay, [this] { m_EraseParticleRdy = true; });
}

void SandFiguresMission::SandErased() {
    // Counted before the jump, so StateChanged sees the new total: with m_Number at 3, the third
    // heap gives 3 >= 3 and the panel opens.
    ++m_Counter;
    StartRoutine(JumpForJoy());
    const std::string& key = m_Figures[m_Index]->Key();
    if (!ContentBook::Locked(key)) return;
    ContentBook::UnlockContent(key);
    m_NewContent.Enable();
}

Routine SandFiguresMission::JumpForJoy() {
    // A quick hand clears the heap while she is still on her way. A jump in mid-walk would not end with her standing,
    // and that is what the game waits for.
    while (m_Tiblo->IsMove) co_await NextFrame();
    m_Tiblo->JoySand();
}

void SandFiguresMission::StateChanged() {
    const FSM& states = *m_Tiblo->StateViewer;
    // Only the step from Joy to Idle counts. Acting on other changes would set up a heap again and
    // use up a figure's turn.
    if (states.GetPrevState<TibloState>() != TibloState::Joy || states.GetState<TibloState>() != TibloState::Idle)
        return;
    if (m_Counter >= m_Number) return CongratulationsPanel::Show(0.f);
    EnableFigure();
    ControllerMask::instance->EnableAction();
    // The heaps lie BG_SIZE apart towards negative x. After the first heap the target is 3.4 -
    // 21.53 = -18.13, after the second 3.4 - 43.06 = -39.66.
    m_Tiblo->SetTarget(kBesideFirstHeap.x - float(m_Counter) * BG_SIZE, kBesideFirstHeap.y)
        .SetMoveSpeed(kWalkSpeed)
        .Play();
}

void SandFiguresMission::Dig() {
    AudioController::PlaySound("Sand_cloud");
    AudioController::PlaySound("Shovel");
    if (const auto dust = FirstIdle(m_ReloadParticle)) dust->Play();
    if (const auto dust = FirstIdle(m_OverCharacterParticle)) dust->Play();
}
