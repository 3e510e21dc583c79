/*
 * Drifts clouds across the map and scatters rows of them. Each Cloud takes its speed from its
 * height and the shared CloudsHolder once, in Start, then steps every frame and jumps back to the
 * spawn point past the right limit. CloudPlacer is independent of that: it copies template objects
 * into a row and remembers them so that the row can be replaced.
 */
#include "game/house/map/clouds.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

using namespace engine;

ENGINE_COMPONENT(CloudsHolder);
ENGINE_COMPONENT(Zelvaro::Cloud);
ENGINE_COMPONENT(CloudPlacer);

namespace {

constexpr float kHeightCubedPerUnitAFrame = 120000.f;
constexpr float kEarliestAnimation = 0.5f, kLatestAnimation = 3.f;
constexpr float kSmallestCloud = 0.9f, kLargestCloud = 1.3f;
constexpr float kLargestTilt = 5.f;
constexpr float kSmallestGap = 1.f;

template <class T>
const T& AnyOf(const std::vector<T>& choices) {
    // Relies on Range leaving out its upper bound. An empty list makes at() throw.
    return choices.at(static_cast<std::size_t>(Random::Range(0, static_cast<int>(choices.size()))));
}

}  // namespace

void CloudsHolder::Describe(Fields& fields) {
    fields.Optional("_speed", _speed);
}

namespace Zelvaro {

void Cloud::Describe(Fields& fields) {
    fields.Required("_cloudsHolder", _cloudsHolder);
    fields.Required("_rightLimit", _rightLimit);
    fields.Required("_spawnPoint", _spawnPoint);
    fields.Optional("_animation", _animation);
    fields.Optional("_animations", _animations);
}

void Cloud::Start() {
    _rightLimitX = _rightLimit->Position().x;
    _spawnPosX = _spawnPoint->Position().x;
    _localYPos = Owner()->LocalPosition().y;
    // The cube makes height count heavily: with a holder speed of 1, a height of 60 gives 216000 /
    // 120000 = 1.8 units a frame, and half that height gives an eighth of it.
    _speed = _localYPos * _localYPos * _localYPos * _cloudsHolder->speed() / kHeightCubedPerUnitAFrame;
    tween::DelayedCall(this, Random::Range(kEarliestAnimation, kLatestAnimation), [this] { PlayRandomAnimation(); });
}

void Cloud::Update() {
    Vec3 position = Owner()->Position();
    // The step below is added after the jump, so a cloud re-enters one step beyond the spawn
    // point.
    if (position.x > _rightLimitX) position = {_spawnPosX, _localYPos, 0.f};
    Owner()->SetPosition(position + Vec3(_speed, 0.f, 0.f));
}

void Cloud::PlayRandomAnimation() {
    // Both fields are optional; a cloud lacking either just drifts.
    if (_animation && !_animations.empty()) _animation->Play(AnyOf(_animations), true);
}

}  // namespace Zelvaro

void CloudPlacer::Describe(Fields& fields) {
    fields.Required("_upClouds", _upClouds);
    fields.Required("_bottomClouds", _bottomClouds);
    fields.Optional("count", count);
    fields.Optional("_distance", _distance);
    fields.Optional("_root", _root);
    fields.Optional("upY", upY);
    fields.Optional("middleY", middleY);
    fields.Optional("bottom", bottom);
    fields.Method("PlaceClouds", this, &CloudPlacer::PlaceClouds);
    fields.Method("ClearClouds", this, &CloudPlacer::ClearClouds);
}

void CloudPlacer::PlaceClouds() {
    // Clearing first keeps a second call from laying a new row over the old one.
    ClearClouds();
    // The row starts at the first high template, so _upClouds must not be empty.
    float x = _upClouds.at(0)->Position().x;
    // As count is a float, a fraction rounds up: 2.5 places three clouds.
    for (int i = 0; static_cast<float>(i) < count; ++i) {
        const float y = Random::Range(bottom, upY);
        // A height of exactly middleY takes a low cloud.
        const Ref<SceneObject> cloud = Instantiate(AnyOf(y > middleY ? _upClouds : _bottomClouds), _root);
        const float size = Random::Range(kSmallestCloud, kLargestCloud);
        cloud->SetLocalScale({size, size, 1.f});
        cloud->SetEulerAngles({0.f, 0.f, Random::Range(-kLargestTilt, kLargestTilt)});
        cloud->SetPosition({x, y, 0.f});
        // Gaps run from 1 to _distance, so ten clouds at the default 5 span between 9 and 45
        // units.
        x += Random::Range(kSmallestGap, _distance);
        if (const auto picture = cloud->GetComponentInChildren<SpriteRenderer>())
            picture->flipX = Random::Range(0, 2) == 1;
        _spawnedClouds.push_back(cloud);
        cloud->SetActive(true);
    }
}

void CloudPlacer::ClearClouds() {
    for (const auto& cloud : _spawnedClouds) DestroyImmediate(cloud);
    // The destroyed objects must leave the list, or the next call would destroy them again.
    _spawnedClouds.clear();
}
