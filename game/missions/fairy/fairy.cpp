/*
 * Plays a flying game on the endless course, with a boss fight to follow. InitFairy picks a
 * variant and hands it to Fairy, whose Mission starts the clock after the spoken instructions.
 * Until time is up, Update lays chunks and turns touches into spells, while events bring in
 * obstacles, clocks, stickers and points. m_InGame gates the update, the clocks and the points: it
 * goes off while the boss arrives, comes back for the fight and goes off at the end. The result
 * comes last, after the book if there are stickers.
 */
#include "game/missions/fairy/fairy.h"

#include "core/runtime/utils.h"
#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/flow/audio/audio_controller.h"
#include "game/flow/common/event_hubs.h"
#include "game/flow/common/events_container.h"
#include "game/interaction/animation/animation_event_handler.h"
#include "game/interaction/family/family_states.h"
#include "game/interaction/visuals/pop_up_particle.h"
#include "game/missions/book/content_book.h"
#include "game/missions/fairy/fairy_book.h"
#include "game/missions/fairy/fairy_boss.h"
#include "game/missions/fairy/fairy_course.h"
#include "game/missions/fairy/fairy_magic.h"
#include "game/missions/fairy/fairy_stickers.h"
#include "game/missions/fairy/tiblo_fairy_character.h"
#include "game/missions/family/family_members.h"
#include "game/missions/family/follow_camera.h"
#include "game/missions/framework/best_score.h"
#include "game/missions/framework/timer.h"
#include "game/missions/items/extensions.h"

using namespace engine;

ENGINE_COMPONENT(InitFairy);
ENGINE_COMPONENT(Fairy);

namespace {

using Events = EventsContainer;
using Impact = FairyObstacle::ImpactsType;

constexpr float kLookAhead = 20.f;
constexpr float kShotSeconds = 0.5f;

constexpr Vec2 kConfusePush{-5.f, 0.f};
constexpr float kConfusePushSeconds = 0.2f;
constexpr float kDizzySeconds = 2.f;
constexpr Vec2 kRepelPush{-15.f, 0.f};
constexpr float kRepelPushSeconds = 0.5f;

/// The read-out of a clock has no number to show.
constexpr int kNoCount = -1;
constexpr float kStickerBurstScale = 4.f;
constexpr float kStickerShrinkSeconds = 0.5f;

constexpr float kSecondsBeforeBoss = 1.f;
constexpr float kBossArrivalSeconds = 3.f;
constexpr float kSecondsBeforeResult = 2.5f;
constexpr float kBookStepSeconds = 2.f;

}  // namespace

void InitFairy::FairyMission::Describe(Fields& fields) {
    fields.Required("Patterns", Patterns);
    fields.Required("FairyAnimator", FairyAnimator);
    fields.Required("StartPattern", StartPattern);
    fields.Required("Boss", Boss);
}

void InitFairy::Describe(Fields& fields) {
    MissionBase::Describe(fields);
    fields.Required("m_MissionFairy", m_MissionFairy);
    fields.Required("m_MissionVariant", m_MissionVariant);
    fields.Optional("m_IndexLocationForInit", m_IndexLocationForInit);
}

void InitFairy::Mission() {
    // An empty index list means that any variant may come up. With indices 0 and 2, one of those
    // two is drawn, and `at` throws if it is out of range.
    m_MissionFairy->InitMission(m_IndexLocationForInit.empty()
                                    ? Utils::GetRandomElement(m_MissionVariant)
                                    : m_MissionVariant.at(Utils::GetRandomElement(m_IndexLocationForInit)));
    End();
}

void Fairy::TibloFairy::Describe(Fields& fields) {
    fields.Required("Animator", Animator);
    fields.Required("EventHandler", EventHandler);
    fields.Required("ParticleSpawnPos", ParticleSpawnPos);
    fields.Required("Particles", Particles);
}

void Fairy::Describe(Fields& fields) {
    EndlessCourse::Describe(fields);
    fields.Required("m_Runner", m_Runner);
    fields.Required("m_TibloFairy", m_TibloFairy);
    fields.Required("m_ContentBook", m_ContentBook);
    fields.Required("m_StickersContainer", m_StickersContainer);
    fields.Optional("m_CountSecondAdd", m_CountSecondAdd);
    fields.Optional("m_OnTimeUpdate", m_OnTimeUpdate);
    fields.Optional("m_OnPositionUpdate", m_OnPositionUpdate);
    fields.Method("AddTime", this, &Fairy::AddTime);
}

void Fairy::OnEnable() {
    // Listeners are kept under `this`, and each one added here needs its match in OnDisable, or it
    // would still be called on a disabled game.
    EventAggregator::AddListener<Events::OnCollisionFairyObstacle>(
        this, [this](const Events::OnCollisionFairyObstacle& met) { CollisionObstacle(met.Value); });
    EventAggregator::AddListener<Events::OnTapClock>(
        this, [this](const Events::OnTapClock& tapped) { TapClock(tapped.Value); });
    EventAggregator::AddListener<Events::OnStickerDropped>(
        this, [this](const Events::OnStickerDropped& dropped) { StickerDropped(dropped.Value); });
    EventAggregator::AddListener<Events::OnAddPoints>(
        this, [this](const Events::OnAddPoints& defused) { AddPoints(defused.Value->Owner()->Position()); });
    EventAggregator::AddListener<Events::OnFairyFree>(this, &Fairy::FairyFree);
    EventAggregator::AddListener<Events::OnVictoryFairyBoss>(this, &Fairy::Victory);
}

void Fairy::OnDisable() {
    EventAggregator::RemoveListener<Events::OnCollisionFairyObstacle>(this);
    EventAggregator::RemoveListener<Events::OnTapClock>(this);
    EventAggregator::RemoveListener<Events::OnStickerDropped>(this);
    EventAggregator::RemoveListener<Events::OnAddPoints>(this);
    EventAggregator::RemoveListener<Events::OnFairyFree>(this);
    EventAggregator::RemoveListener<Events::OnVictoryFairyBoss>(this);
}

void Fairy::InitMission(const InitFairy::FairyMission& variant) {
    m_Boss = Instantiate(variant.Boss);
    // Made ahead of time, but kept hidden until the time is up.
    m_Boss->Owner()->SetActive(false);
    // EndlessCourse::Awake copies these templates into the pool, so they must be in place before
    // it runs.
    m_Patterns.assign(variant.Patterns.begin(), variant.Patterns.end());
    m_Runner->SetOvverideAnimator(variant.FairyAnimator);
    m_CurrentPattern = Instantiate(variant.StartPattern);
}

void Fairy::Mission() {
    m_Runner->SetMove(m_InGame);
    // The spell leaves the wand at this event of the animation, not at the touch.
    m_TibloFairy.EventHandler->AddEvent("fairy_particle", {this, &Fairy::Magic});
    Quorvel::CameraController::instance->SetTarget(Characters::Tiblo::instance->Owner());

    if (m_Voice) m_Voice.Stop();
    Timer::instance->Show();
    const auto startCountdown = [this] {
        Timer::instance->StartTimer(m_MaxTimeForGame, 0.f).OnComplete({this, &Fairy::StartBossFight});
    };
    m_Voice = Instruct({"tb_qv-144", "tb_qv-145"});
    // The clock starts when the lines have ended, so listening costs no playing time. She is
    // already flying meanwhile.
    m_Voice.OnComplete({this, startCountdown});
}

void Fairy::Update() {
    if (!m_InGame) return;
    Stream(m_Runner->Owner()->Position(), kLookAhead);
    AimAtTouch();
}

void Fairy::GenerateLevel() {
    // With no chunk free, nothing is laid; Stream asks again next frame while the end is near.
    if (m_PatternsPool.empty()) return;
    Utils::ShuffleThis(m_PatternsPool);
    Lay(m_PatternsPool.front());
    // Lay has made the new chunk the current one, so this has to come after it.
    m_CurrentPattern->ResetPatter();
}

void Fairy::AimAtTouch() {
    if (Input::TouchCount() == 0 || Extensions::IsPointerOverUIObject()) return;
    const Vec2 point = Camera::Main()->ScreenToWorld(Input::GetTouch(0).position);
    // A touch on a clock or a sticker is meant for that, and casts no spell.
    if (Extensions::IsHitType<FairyClock>(point) || Extensions::IsHitType<FairySticker>(point)) return;
    if (point.x <= m_Runner->Owner()->Position().x) return;
    // A finger held down gets here frame after frame; the Idle test holds back the next spell
    // while Tiblo is in another state.
    if (Characters::Tiblo::instance->StateViewer->GetState<TibloState>() == TibloState::Idle) Attack(point);
}

void Fairy::Attack(Vec2 point) {
    if (!m_CanAttack) return;
    AudioController::PlaySound("Watering_open");
    m_TibloFairy.Animator->SetTrigger("Magic");
    // Waits here until the animation calls Magic, which takes the oldest target first.
    m_TibloFairy.Targets.push_back(point);
}

void Fairy::Magic() {
    auto& targets = m_TibloFairy.Targets;
    const auto free =
        std::ranges::find_if(m_TibloFairy.Particles, [](auto& shot) { return !shot->Owner()->IsActiveSelf(); });
    // When every shot is in flight, the target stays in the queue for the next event.
    if (free == m_TibloFairy.Particles.end() || targets.empty()) return;

    const Vec3 wand = m_TibloFairy.ParticleSpawnPos->Position();
    (*free)->Owner()->SetPosition(wand);
    (*free)->Owner()->SetActive(true);
    FireFlyShoot(*free, wand, targets.front(), kShotSeconds);
    targets.erase(targets.begin());
}

void Fairy::FireFlyShoot(Ref<FireflyShoot> shot, Vec3 from, Vec2 to, float duration) {
    AudioController::PlaySound("magic kometa");
    const Ref<SceneObject> spell = shot->Owner();
    // Captured by copy, since the tween runs on after this call. 0 is the wand, and 1 the target
    // at depth 0.
    const auto place = [=](float way) { spell->SetPosition(glm::mix(from, Vec3(to, 0.f), way)); };
    shot->FlyTween = tween::Value(shot, 0.f, 1.f, duration, place).SetEase(Ease::OutCirc).OnComplete([spell] {
        // Hiding the spell also frees it, as Magic picks a shot that isn't active.
        spell->SetActive(false);
    });
}

void Fairy::CollisionObstacle(Ref<FairyObstacle> obstacle) {
    // The obstacle serves as a lock: another hit is ignored until FlyOn clears it.
    if (m_CurrentObstacle) return;
    m_CurrentObstacle = obstacle;
    m_Runner->SetMove(false);
    m_CanAttack = false;

    switch (obstacle->TypeImpact()) {
        case Impact::Confuse:
            m_Runner->Confuse();
            m_Runner->MoveTo(kConfusePush, kConfusePushSeconds).SetLink(this).OnComplete([this] {
                // 0.2 seconds of push and 2 of dizziness hold her for about 2.2 in all.
                CallAfter(kDizzySeconds, {this, &Fairy::FlyOn});
            });
            break;
        case Impact::Repel:
            m_Runner->PushOff();
            m_Runner->MoveTo(kRepelPush, kRepelPushSeconds).OnComplete({this, &Fairy::FlyOn});
            break;
        case Impact::NeutralizesRibbon:
            // No timer is set for a trap here, unlike the pushes above; FairyFree has to let her
            // go.
            m_Runner->Ribbon(true);
            obstacle->Trigger();
            break;
        case Impact::NeutralizesBubble:
            m_Runner->Bubble(true);
            obstacle->Trigger();
            break;
    }
}

void Fairy::FairyFree() {
    if (!m_CurrentObstacle) return;
    m_CanAttack = true;
    // A push runs its course; only a trap can be tapped away.
    if (m_CurrentObstacle->TypeImpact() == Impact::NeutralizesRibbon) {
        m_Runner->Ribbon(false);
        FlyOn();
    } else if (m_CurrentObstacle->TypeImpact() == Impact::NeutralizesBubble) {
        m_Runner->Bubble(false);
        FlyOn();
    }
}

// Undoes the three things CollisionObstacle did. Without clearing the obstacle, later ones would
// be ignored.
void Fairy::FlyOn() {
    m_Runner->SetMove(true);
    m_CurrentObstacle = nullptr;
    m_CanAttack = true;
}

void Fairy::AddPoints(Vec2 position) {
    if (!m_InGame) return;
    ++m_CountPoints;
    // The place goes out before the score, so a listener can know where a particle starts when the
    // new count arrives.
    m_OnPositionUpdate(position);
    m_OnScoreUpdate(m_CountPoints, true);
}

void Fairy::TapClock(Ref<FairyClock> clock) {
    if (!m_InGame || !clock->IsActive()) return;
    // Switched off first, so that a second tap on the same clock fails the test above.
    clock->Deactivate();
    m_OnPositionUpdate(Vec2(clock->Owner()->Position()));
    // No seconds are added here; AddTime does that, and content can call it by name.
    m_OnTimeUpdate(kNoCount, true);
}

void Fairy::AddTime() {
    Timer::instance->AddTime(m_CountSecondAdd);
}

void Fairy::StickerDropped(Ref<FairySticker> sticker) {
    const Ref<SceneObject> burst = PopUpParticle::Play(sticker->Owner()->Position())->Owner();
    burst->SetLocalScale(burst->LocalScale() * kStickerBurstScale);
    tween::Scale(sticker->Owner(), 0.f, kStickerShrinkSeconds)
        .SetEase(Ease::InBack)
        .SetLink(this)
        .OnComplete([this, sticker, burst] {
            // Added once the sticker has shrunk, half a second after the drop. EndGame leaves 2.5
            // seconds before Result looks into the container, so a late one still counts.
            m_StickersContainer->AddImage(sticker->Sticker());
            // Brings the burst back to its own size. Otherwise an object used again would grow
            // from 1 to 4 to 16.
            burst->SetLocalScale(burst->LocalScale() / kStickerBurstScale);
        });
}

void Fairy::StartBossFight() {
    // Patterns takes in the pool as well, so the hidden chunks are cleared along with those on the
    // course.
    for (const auto& chunk : Patterns()) chunk->GetComponent<FairyPatternLevel>()->DeactivatePatternElements();
    m_Runner->SetMoveRight(false);
    // Off until the boss has arrived, about 1 + 3 seconds, so no spell is aimed, no chunk laid and
    // no point counted meanwhile.
    m_InGame = false;
    Timer::instance->StopTimer().Hide();
    StartRoutine(BringInBoss());
}

Routine Fairy::BringInBoss() {
    co_await Seconds(kSecondsBeforeBoss);
    m_Boss->ShowBoss(kBossArrivalSeconds);
    // The same length as given to ShowBoss, so play resumes when his arrival is over.
    co_await RealSeconds(kBossArrivalSeconds);
    m_InGame = true;
}

void Fairy::EndGame() {
    m_InGame = false;
    // The boss's traps go with him, so that no hand points at her behind the result.
    FairyFree();
    CallAfter(kSecondsBeforeResult, {this, &Fairy::Result});
}

void Fairy::Result() {
    // Without stickers there is nothing to put in the book, so the score comes right away. Both
    // ways end in CalculateResultScore.
    if (m_StickersContainer->IsEmpty()) {
        CalculateResultScore();
    } else {
        StartRoutine(FillBook());
    }
}

Routine Fairy::FillBook() {
    m_ContentBook->Open();
    co_await Seconds(kBookStepSeconds);
    // The key is the scene's name followed by the sprite's: "Fairy" and "Star" give "FairyStar".
    // An album entry needs the same text as its save key, so renaming a scene or a sprite breaks
    // the link.
    for (const auto& sticker : m_StickersContainer->Images())
        ContentBook::UnlockContent(SceneManager::ActiveScene()->Name() + std::string(sticker->GetSprite()->Name()));
    m_ContentBook->GetImages(m_StickersContainer->Images());
    co_await Seconds(kBookStepSeconds);
    m_ContentBook->Close();
    co_await Seconds(kBookStepSeconds);
    // Comes after three waits of 2 seconds, 6 in all, so the score doesn't cover the book while it
    // is filled.
    CalculateResultScore();
}

void Fairy::CalculateResultScore() {
    BestScore::ShowAndKeep(m_CountPoints);
}
