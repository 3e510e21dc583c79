/*
 * Shows an amount as a limited number of pictures that scatter from one place and then fly to
 * another, on a single timeline. Each picture is borrowed from the factory and hidden on arrival.
 * The timeline raises an event at each departure and arrival, and the sound player on the same
 * object turns those into sounds, so neither has to know the other's workings.
 */
#include "game/house/diamonds/animated_state.h"

#include "core/audio/audio_stream_container.h"
#include "engine/assets/fields.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "game/flow/audio/audio_controller.h"
#include "game/house/diamonds/resource_item.h"

using namespace engine;
using namespace GameResources::AnimatedAccrualConsumption;

ENGINE_COMPONENT(Accrual);
ENGINE_COMPONENT(Consumption);
ENGINE_COMPONENT(SoundPlayer);

namespace {

void PlayUnlessCrowded(const std::string& sound) {
    // Counts everything playing in the effects group, not just these sounds. With 11 playing one
    // more starts; with 12 it is dropped, not queued.
    const auto playing = AudioController::GetGroup(StreamGroup::FX)->GetAllPlaying();
    if (std::ssize(playing) < SoundPlayer::MAX_NUMBER_OF_PLAYABLE_SOUNDS) AudioController::PlaySound(sound);
}

}  // namespace

// With a limit of 10, a count of 25 gives 10 pictures worth 2.5 each, and a count of 3 gives 3
// worth 1 each. The second member is computed from the first, so their order of declaration
// matters.
AnimatedState::StateHelper::StateHelper(int count, int maxItemsNumber)
    : IterationsNumber(std::max(0, std::min(count, maxItemsNumber))),
      CountPerAnimation(IterationsNumber > 0 ? static_cast<float>(count) / static_cast<float>(IterationsNumber) : 0.f) {
}

void AnimatedState::Describe(Fields& fields) {
    fields.Required("_spawnPosition", _spawnPosition);
    fields.Optional("_maxItemsNumber", _maxItemsNumber);
    fields.Optional("_delayBetweenItems", _delayBetweenItems);
    fields.Optional("_pathDuration", _pathDuration);
    fields.Optional("_dropDuration", _dropDuration);
    fields.Optional("_dropRadius", _dropRadius);
}

void AnimatedState::Awake() {
    _factory = GetComponent<ResourceItemFactory>();
}

void AnimatedState::ActivateAnimation(int count, Vec3 place, AnimationType type) {
    const int pictures = StateHelper(count, _maxItemsNumber).IterationsNumber;
    // Raised before the check for zero, so that listeners get a start and a completion even when
    // nothing flies.
    OnAnimationStart();
    if (pictures == 0) return OnAnimationComplete();

    Vec3 start = _spawnPosition->Position(), finish = place;
    // The counter is the start by default; accruing turns the flight round.
    if (type == AnimationType::Accrue) std::swap(start, finish);

    const Tween flight = tween::Sequence(this).OnComplete([this] { OnAnimationComplete(); });
    for (int i = 0; i < pictures; ++i) {
        const Ref<SceneObject> picture = _factory->GetItem()->Owner();
        picture->SetPosition(start);
        // Each picture first drops to a random point around the start, so that they spread out
        // instead of flying as one.
        const Vec3 drop = start + Vec3(Random::InsideUnitCircle() * _dropRadius, 0.f);
        // With the default timings the tenth picture leaves at 0.9 s, starts for the finish at 1.2
        // s and arrives at 2.2 s.
        const float departure = static_cast<float>(i) * _delayBetweenItems;
        flight.InsertCallback(departure, [this] { OnResourceSpawn(); })
            .Insert(departure, tween::Move(picture, drop, _dropDuration))
            .Insert(departure + _dropDuration,
                    tween::Path(picture, {finish}, _pathDuration, PathType::CatmullRom).SetEase(Ease::InSine))
            .InsertCallback(departure + _dropDuration + _pathDuration, [this, picture] {
                OnResourceCollected();
                // The picture may be gone by the time it arrives. Hiding it undoes the activation
                // made in GetItem.
                if (picture) picture->SetActive(false);
            });
    }
}

void SoundPlayer::Awake() {
    _soundCallers = Owner()->GetComponents<ISoundCaller>();
}

void SoundPlayer::OnEnable() {
    // The callers were gathered in Awake. Disabling removes the same handlers, so enabling again
    // does not double the sounds.
    for (const auto& caller : _soundCallers) {
        caller->OnResourceSpawn += {this, &SoundPlayer::PlayDeparture};
        caller->OnResourceCollected += {this, &SoundPlayer::PlayArrival};
    }
}

void SoundPlayer::OnDisable() {
    for (const auto& caller : _soundCallers) {
        caller->OnResourceSpawn -= {this, &SoundPlayer::PlayDeparture};
        caller->OnResourceCollected -= {this, &SoundPlayer::PlayArrival};
    }
}

void SoundPlayer::PlayDeparture() {
    PlayUnlessCrowded("counter0");
}

void SoundPlayer::PlayArrival() {
    PlayUnlessCrowded("Collect");
}
