/*
 * Adds a loadable to the scene loader before the first scene and keeps it unfinished while the
 * store is asked about an update. The store's answers reach the platform listener, which passes
 * them to the loadable: a skipped update disposes of it and so ends the wait, while a download
 * only changes the progress it shows.
 */
#include "services/store/in_app_update.h"

#include "core/scenes/scene_loader_base.h"
#include "engine/scene/application.h"
#include "platform/store.h"

ENGINE_ON_LOAD(BeforeFirstScene, InAppUpdate::Init);

namespace {

class InAppUpdateAndroid : public InAppUpdate::IPlatform,
                           public platform::AppUpdateListener,
                           public std::enable_shared_from_this<InAppUpdateAndroid> {
public:
    void CheckForUpdates(std::shared_ptr<InAppUpdateLoadable> waiting) override {
        loadable = waiting.get();
        platform::AppUpdateBridge::check(shared_from_this());
    }
    void onSkippedAppUpdate() override {
        if (loadable) loadable->Dispose();
    }
    void onBeginLoadAppUpdate(std::int64_t totalBytes) override {
        if (loadable) loadable->OnBeginLoadUpdate(totalBytes);
    }
    void onLoadProgressAppUpdated(std::int64_t loadedBytes) override {
        if (loadable) loadable->OnLoadProgressChanged(loadedBytes);
    }

private:
    engine::Ref<InAppUpdateLoadable> loadable;
};

}  // namespace

void InAppUpdate::Init() {
    SceneLoaderBase::AddLoadable(std::make_shared<InAppUpdateLoadable>(std::make_shared<InAppUpdateAndroid>()));
}

engine::Routine InAppUpdateLoadable::GetEnumerator() {
    try {
        // A store that answers at once lets go of the platform from inside the call.
        if (const auto asked = platform) asked->CheckForUpdates(shared_from_this());
    } catch (const std::exception& failure) {
        // A check that throws must not hold up the game: disposing clears the flag, so the loop
        // below ends without waiting a frame.
        WEQDebugExtensions::Exception(WEQDebug::SceneLoader, "Check app version", failure);
        Dispose();
    }
    while (isUpdateInProgress) co_await engine::NextFrame();
}

void InAppUpdateLoadable::Dispose() {
    platform = nullptr;
    isUpdateInProgress = false;
}

void InAppUpdateLoadable::OnBeginLoadUpdate(std::int64_t bytes) {
    totalBytes = bytes;
    _progress = 0.f;
}

void InAppUpdateLoadable::OnLoadProgressChanged(std::int64_t loadedBytes) {
    // The total must have been set by OnBeginLoadUpdate: 50 bytes of 200 give 0.25. Float is
    // precise enough for a bar, while the text is made from doubles.
    _progress = engine::InverseLerp(0.f, static_cast<float>(totalBytes), static_cast<float>(loadedBytes));
    progressString = LoadableObject::BytesToString(static_cast<double>(loadedBytes), static_cast<double>(totalBytes));
}
