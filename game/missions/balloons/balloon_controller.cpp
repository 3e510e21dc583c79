/*
 * Sends balloons up from a fixed pool, either at a random place between two corners or from a
 * cloud on its way across. Both ways end in Launch, which picks an idle balloon and sets it up. A
 * balloon's own Active flag decides whether it is idle, so the controller keeps no list of those
 * in use.
 */
#include "game/missions/balloons/balloon_controller.h"

#include "core/runtime/utils.h"
#include "engine/assets/fields.h"
#include "game/missions/balloons/balloon_tap_item.h"

using namespace engine;

ENGINE_COMPONENT(Nimbra::Tap::Cloud);
ENGINE_COMPONENT(BalloonController);

namespace {

constexpr float kCrossingSeconds = 20.f;
constexpr int kFirstDrop = 1, kLastDrop = 2;
constexpr int kMostCloudTaps = 4;
constexpr float kCloudBalloonSize = 0.4f;
constexpr float kAnySize = 0.f;

void Launch(const BalloonPool& pool, Vec3 from, int taps, bool withClock, float maxSize) {
    const auto idle = std::ranges::find_if(pool, [](const auto& balloon) { return !balloon->Active; });
    if (idle == pool.end()) return;
    BalloonTapItem& balloon = **idle;
    // The position must be set before Spawn, which plans the rise from where the balloon stands.
    balloon.Owner()->SetPosition(from);
    balloon.Owner()->SetActive(true);
    balloon.SetNumberOfTaps(taps);
    balloon.SetDropTimer(withClock);
    balloon.Spawn(maxSize);
}

}  // namespace

namespace Nimbra::Tap {

void Cloud::Describe(Fields& fields) {
    fields.Required("m_BalloonSpawnPoint", m_BalloonSpawnPoint);
    fields.Required("m_TargetPoints", m_TargetPoints);
}

void Cloud::Fly(const BalloonPool& balloons) {
    m_Active = true;
    // The last crossing left the cloud at its final point, so each one starts by going back.
    Owner()->SetPosition(m_InitialPosition);
    std::vector<Vec3> way;
    for (const auto& point : m_TargetPoints) way.push_back(point->Position());
    // The callbacks run long after Fly has returned, so the lambda holds its own copy of the
    // pool's list and not the reference.
    tween::Path(Owner(), way, kCrossingSeconds)
        .SetEase(Ease::Linear)
        .OnWaypointChange([this, balloons](int waypoint) {
            // Waypoints 1 and 2 each release one balloon of 1 to 4 taps, never with a clock.
            if (waypoint < kFirstDrop || waypoint > kLastDrop) return;
            const int taps = Random::Range(1, kMostCloudTaps + 1);
            Launch(balloons, m_BalloonSpawnPoint->Position(), taps, false, kCloudBalloonSize);
        })
        .OnComplete([this] { m_Active = false; });
}

}  // namespace Nimbra::Tap

void BalloonController::Describe(Fields& fields) {
    fields.Required("m_Balloon", m_Balloon);
    fields.Optional("m_PoolNumber", m_PoolNumber);
    fields.Required("m_LeftTopCorner", m_LeftTopCorner);
    fields.Required("m_RightBotCorner", m_RightBotCorner);
    fields.Optional("m_Clouds", m_Clouds);
}

void BalloonController::CreatePool() {
    for (int i = 0; i < m_PoolNumber; ++i) {
        m_Pool.push_back(Instantiate(m_Balloon));
        m_Pool.back()->Owner()->SetActive(false);
    }
}

void BalloonController::SpawnBalloon(int level, bool dropTimer) {
    const Vec3 leftTop = m_LeftTopCorner->Position(), rightBottom = m_RightBotCorner->Position();
    const Vec3 place{Random::Range(leftTop.x, rightBottom.x), Random::Range(rightBottom.y, leftTop.y), 0.f};
    Launch(m_Pool, place, level + 1, dropTimer, kAnySize);
}

void BalloonController::EnableCloud() {
    // Taking the first idle cloud of a shuffled list makes a random choice among the idle ones. If
    // all are crossing, or there are none, nothing happens.
    for (const auto& cloud : Utils::Shuffle(m_Clouds)) {
        if (!cloud->Active()) return cloud->Fly(m_Pool);
    }
}
