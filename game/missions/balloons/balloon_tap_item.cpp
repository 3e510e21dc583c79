/*
 * Carries a balloon through one life: Spawn blows it up and starts the rise, a tap that leaves
 * some over makes it dodge and rise anew, and Explosion ends it, by the last tap or at the top.
 * All motion sits in m_FlySequence, which is killed before a new one takes its place, so two never
 * move the balloon at once. Half a second after the explosion ReturnToPool makes it idle again.
 */
#include "game/missions/balloons/balloon_tap_item.h"

#include "engine/assets/fields.h"
#include "engine/render/particle_system.h"
#include "game/flow/audio/audio_controller.h"
#include "game/flow/common/enumerable_extensions.h"
#include "game/interaction/visuals/layer_controller.h"
#include "game/interaction/visuals/svg_color.h"

using namespace engine;

ENGINE_COMPONENT(BalloonTapItem);

namespace {

constexpr float kPopHeight = 4.f;
constexpr float kRiseSeconds = 5.f;
constexpr int kRiseBends = 5;
constexpr float kRiseDrift = 0.5f;
constexpr float kDodgeRadius = 3.f;
constexpr float kDodgeSeconds = 0.5f;
constexpr Vec3 kSquash{1.1f, 0.9f, 1.f};
constexpr float kSquashSeconds = 0.2f;
constexpr float kPopSeconds = 0.5f;
constexpr Vec3 kMiddle{0.f, 0.9f, 0.f};
/// Bigger balloons are nearer, and so drawn in front.
constexpr float kOrdersPerSize = 1000.f;

}  // namespace

void BalloonTapItem::SpawnSettings::Describe(Fields& fields) {
    fields.Optional("TargetScale", TargetScale);
    fields.Optional("MinMaxScale", MinMaxScale);
    fields.Optional("SpawnDuration", SpawnDuration);
}

float BalloonTapItem::SpawnSettings::CalculateTargetScale() {
    // Also overwrites TargetScale, so a value loaded from the scene lasts only until the first
    // call.
    return TargetScale = Random::Range(MinMaxScale.x, MinMaxScale.y);
}

void BalloonTapItem::Skin::Describe(Fields& fields) {
    fields.Required("BalloonColor", BalloonColor);
    fields.Optional("PatternColor", PatternColor);
    fields.Optional("Pattern", Pattern);
}

void BalloonTapItem::Describe(Fields& fields) {
    TapItem::Describe(fields);
    fields.Optional("m_SpawnSettings", m_SpawnSettings);
    fields.Required("m_ExplosionParticle", m_ExplosionParticle);
    fields.Required("m_SvgColorBalloon", m_SvgColorBalloon);
    fields.Required("m_Skins", m_Skins);
    fields.Optional("m_Clock", m_Clock);
    fields.Optional("m_Sounds", m_Sounds);
}

void BalloonTapItem::SetNumberOfTaps(int number) {
    TapItem::SetNumberOfTaps(number);
    ShowSkin(number);
}

void BalloonTapItem::SetDropTimer(bool drop) {
    TapItem::SetDropTimer(drop);
    if (m_Clock) m_Clock->SetActive(drop);
}

void BalloonTapItem::ShowSkin(int tapsLeft) {
    for (const Skin& skin : m_Skins) {
        if (skin.Pattern) skin.Pattern->Owner()->SetActive(false);
    }
    // One tap left uses index 0, four use index 3. There must be as many skins as the most taps a
    // balloon is given, or at() throws.
    const Skin& skin = m_Skins.at(tapsLeft - 1);
    m_SvgColorBalloon->SetColor(skin.BalloonColor);
    if (!skin.Pattern) return;
    skin.Pattern->Owner()->SetActive(true);
    skin.Pattern->SetColor(skin.PatternColor);
}

void BalloonTapItem::Spawn(float maxScale) {
    SetClick(true);
    Active = true;
    // A balloon that reached the top half tapped still holds its old count, which would make the
    // next life too short.
    ClearTapCounter();
    m_FlySequence.Kill();
    Owner()->SetLocalScale(Vec3(0.f));
    m_Size = maxScale != 0.f ? Random::Range(m_SpawnSettings.MinMaxScale.x, maxScale)
                             : m_SpawnSettings.CalculateTargetScale();
    // A size of 0.4 gives order 400, and 0.85 gives 850.
    LayerController::SetOrderInLayer(Owner(), static_cast<int>(m_Size * kOrdersPerSize));
    m_FlySequence = tween::Sequence(this).Append(
        tween::Scale(Owner(), m_Size, m_SpawnSettings.SpawnDuration).SetEase(Ease::OutBack));
    AppendRise(Owner()->Position());
}

void BalloonTapItem::OnTap(int tapsLeft) {
    if (tapsLeft == 0) return Explosion();
    AudioController::PlaySound("Click_1");
    ShowSkin(tapsLeft);
    m_FlySequence.Kill();
    // The tap may have caught it half blown up, or still squashed by the last one.
    Owner()->SetLocalScale(Vec3(m_Size));
    const Vec3 aside{RandomPointInCircle(Owner()->Position(), kDodgeRadius), 0.f};
    // The squash runs out and back in 2 x 0.2 s, so it is over before the 0.5 s dodge ends and
    // leaves the scale at m_Size. At size 0.5 it reaches 0.55 wide and 0.45 high.
    m_FlySequence = tween::Sequence(this)
                        .Append(tween::Move(Owner(), aside, kDodgeSeconds))
                        .Join(tween::Scale(Owner(), kSquash * m_Size, kSquashSeconds).SetLoops(2, LoopType::Yoyo));
    // The rise is planned from the dodge's end, where the balloon will be by then. It takes the
    // full 5 s again, whatever height is left.
    AppendRise(aside);
}

void BalloonTapItem::AppendRise(Vec3 from) {
    // A balloon that gets to the top bursts without TapItem::Action, so it scores nothing and
    // releases no clock.
    m_FlySequence.Append(GenerateMovement(from, kPopHeight, kRiseSeconds, kRiseBends, kRiseDrift))
        .OnComplete({this, &BalloonTapItem::Explosion});
}

Tween BalloonTapItem::GenerateMovement(Vec3 center, float height, float duration, int numOfMovements, float deviation) {
    std::vector<Vec3> points;
    float x = center.x;
    // Starts at 1, as the balloon is already at the centre. From height -1 to 4 in 5 steps the
    // points lie at 0, 1, 2, 3 and 4, and each x drifts from the one before, not from the centre.
    for (int i = 1; i <= numOfMovements; ++i) {
        x += Random::Range(-deviation, deviation);
        points.emplace_back(x, Lerp(center.y, height, float(i) / float(numOfMovements)), 0.f);
    }
    return tween::Sequence(this).Append(
        tween::Path(Owner(), points, duration, PathType::CatmullRom).SetEase(Ease::Linear));
}

Vec2 BalloonTapItem::RandomPointInCircle(Vec2 center, float radius) {
    return center + Random::InsideUnitCircle() * radius;
}

void BalloonTapItem::Explosion() {
    AudioController::PlaySound(EnumerableExtensions::GetRandomElement(m_Sounds));
    m_FlySequence.Kill();
    SetClick(false);
    // The effect is detached first, or scaling the balloon to 0 would shrink it to nothing too.
    m_ExplosionParticle->Owner()->SetParent(nullptr);
    m_ExplosionParticle->Play();
    Owner()->SetLocalScale(Vec3(0.f));
    // Active stays true during the wait, so Launch can't take the balloon while its effect is
    // still away.
    CallAfter(kPopSeconds, {this, &BalloonTapItem::ReturnToPool});
}

void BalloonTapItem::ReturnToPool() {
    const auto effect = m_ExplosionParticle->Owner();
    // The parent's scale is 0 here, so a world pose could not be carried over. The local pose is
    // kept and then set afresh.
    effect->SetParent(Owner(), Keep::LocalPose);
    effect->SetLocalScale(Vec3(1.f));
    effect->SetLocalPosition(kMiddle);
    Active = false;
    Owner()->SetActive(false);
}
