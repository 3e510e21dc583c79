/*
 * Tracks each load with two flags: loadPrepared says that it has begun, _isDone that it is over.
 * LoadAsync starts the work at once, while the other entry points hand the object to
 * SceneLoaderBase, as a loadable or as an offer that turns into one in TryShow. GetEnumerator then
 * either runs the work or waits for a run already under way. LoadableAsyncOperation wraps an
 * engine operation that is already running and so only waits.
 */
#include "core/scenes/loadable.h"

#include <cmath>

#include "core/runtime/coroutine_handler.h"
#include "core/scenes/scene_loader_base.h"
#include "engine/base/time.h"

using engine::Routine;

LoadableObject& LoadableObject::LoadAsync() {
    if (!_isDone && !loadPrepared) {
        loadMode = LoadMode::modeLoadAsync;
        CoroutineHandler::Start(Load(shared_from_this()));
    }
    return *this;
}

LoadableObject& LoadableObject::LoadForNextScene() {
    if (_isDone) engine::Log::Error("LoadableObject already loaded, but you try call LoadForNextScene().");
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
    if (_isDone) engine::Log::Error("LoadableObject already loaded, but you try call LoadOnZeroScene().");
    if (SceneLoaderBase::GetCurrentSceneName() != SceneLoaderBase::zero_scene) LoadAsync();
    // Queued even if the load has just been started: GetEnumerator then waits for that run instead
    // of starting another.
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

LoadableObject& LoadableObject::SetNecessaryFor(SceneNames necessary_for_scenes) {
    if (_isDone) return *this;
    // If the current transition already heads for one of the scenes, the load joins it directly
    // instead of registering an offer.
    const bool isTargetNow =
        SceneLoaderBase::IsLoadingLevel() && necessary_for_scenes.contains(SceneLoaderBase::GetTargetSceneName());
    if (isTargetNow || necessary_for_scenes.empty()) {
        SceneLoaderBase::AddLoadable(shared_from_this());
        if (dependent_scenes) SceneLoaderBase::RemoveOffer(this);
    } else if (!dependent_scenes) {
        SceneLoaderBase::AddOffer(shared_from_this());
    }
    // Replacing the set is enough for an offer registered earlier, since TryShow reads the scenes
    // anew at each call.
    dependent_scenes = std::move(necessary_for_scenes);
    return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll() {
    if (_isDone) return *this;
    // The removals may drop the other owners, and the members must stay valid for the reset that
    // follows.
    const auto keptAlive = shared_from_this();
    SceneLoaderBase::RemoveOffer(this);
    SceneLoaderBase::RemoveLoadable(this);
    dependent_scenes.reset();
    return *this;
}

std::string LoadableObject::GetProgressBytesString() const {
    const auto total = static_cast<double>(content_length);
    return content_length == 0 ? "" : BytesToString(progress() * total, total);
}

Routine LoadableObject::GetEnumerator() {
    loadMode = LoadMode::modeLoadForNextScene;
    // A second Load would call GetInstruction again, which LoadableEnumerator can't serve because
    // its routine has been moved out.
    return loadPrepared ? WaitUntilDone(shared_from_this()) : Load(shared_from_this());
}

OfferReply LoadableObject::TryShow(const std::string& current_scene, const std::string& target_scene) {
    const SceneNames scenes = ScenesList();
    // An empty set matches any target, but reloading the current scene doesn't count. The reply is
    // Skipped either way, as this offer only queues work and shows nothing itself.
    if (target_scene != current_scene && (scenes.empty() || scenes.contains(target_scene)))
        SceneLoaderBase::AddLoadable(shared_from_this());
    return OfferReply::Skipped;
}

bool LoadableObject::IsValidURL() const {
    constexpr std::string_view kScheme = "https://";
    return _identifier.starts_with(kScheme) && _identifier.size() > kScheme.size() &&
           _identifier[kScheme.size()] != '/' && _identifier.find_first_of(" \t\r\n\"<>\\") == std::string::npos;
}

std::string LoadableObject::BytesToString(double current, double total) {
    constexpr double kKilo = 1024.0;
    constexpr const char* kSuffixes[] = {"b", "Kb", "Mb", "Gb"};
    std::size_t unit = 0;
    // The total alone picks the unit, so both numbers share it: 1572864 of 3407872 bytes takes two
    // rounds and gives "1.5/3.25 Mb". An infinite total would never shrink, hence the second
    // condition.
    for (; total >= kKilo && std::isfinite(total); ++unit) {
        total /= kKilo;
        current /= kKilo;
    }
    const auto rounded = [](double value) { return std::nearbyint(value * 100.0) / 100.0; };
    return fmt::format("{}/{} {}", rounded(current), rounded(total), kSuffixes[unit < std::size(kSuffixes) ? unit : 0]);
}

// Takes the pointer by value so that the suspended routine owns a share of what it polls.
Routine LoadableObject::WaitUntilDone(std::shared_ptr<const ILoadable> loadable) {
    while (!loadable->isDone()) co_await engine::NextFrame();
}

Routine LoadableObject::Load(std::shared_ptr<LoadableObject> self) {
    // A load that fails or is stopped half way is over too: a transition may be waiting for it.
    struct DoneAtTheEnd {
        LoadableObject& loadable;
        ~DoneAtTheEnd() {
            // If a subclass clears loadPrepared during its work, the load isn't marked as over and
            // LoadAsync can start it again.
            if (loadable.loadPrepared) loadable._isDone = true;
        }
    } const done{*self};
    // GetEnumerator may start a load that Dispose has already marked as done.
    self->_isDone = false;
    self->loadPrepared = true;
    co_await self->GetInstruction();
}

float LoadableObject::LoadableEnumerator::progress() const {
    constexpr float kRoundsPerSecond = 0.3f;
    // One round takes about 3.3 seconds; at 5 seconds the product is 1.5 and the bar stands at
    // 0.5.
    return engine::Repeat(engine::Time::Now() * kRoundsPerSecond, 1.f);
}

// A null operation counts as disposed from the start, which keeps isDone from dereferencing it.
LoadableAsyncOperation::LoadableAsyncOperation(Operation operation)
    : operation(operation),
      disposed(!operation),
      hashCode(operation ? std::to_string(std::hash<Operation>()(operation)) : "") {}

LoadableAsyncOperation& LoadableAsyncOperation::LoadForNextScene() {
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

LoadableAsyncOperation& LoadableAsyncOperation::OnComplete(engine::Action<Operation> onComplete) {
    if (onComplete == nullptr) throw std::invalid_argument("onComplete");
    if (isDone()) {
        onComplete(operation);
    } else {
        // The handler is stored in the operation itself, so a shared pointer here would make the
        // operation keep itself alive.
        operation->completed += [onComplete, weak = std::weak_ptr(operation)] { onComplete(weak.lock()); };
    }
    return *this;
}

std::shared_ptr<LoadableAsyncOperation> LoadableExtensions::OnComplete(
    LoadableAsyncOperation::Operation operation, engine::Action<LoadableAsyncOperation::Operation> callback) {
    // The caller may drop the returned loadable without losing the callback, which doesn't refer
    // to it.
    auto loadable = std::make_shared<LoadableAsyncOperation>(std::move(operation));
    loadable->OnComplete(std::move(callback));
    return loadable;
}
