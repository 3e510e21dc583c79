/*
 * Declares the update check as a loading step, with the store behind a small interface so that the
 * step depends on no particular platform.
 */
#pragma once

#include <atomic>
#include <memory>

#include "core/scenes/loadable.h"

class InAppUpdateLoadable;

/// Has the first transition wait until the store has said that no update is to be installed.
class InAppUpdate {
public:
    struct IPlatform {
        virtual ~IPlatform() = default;
        virtual void CheckForUpdates(std::shared_ptr<InAppUpdateLoadable> loadable) = 0;
    };

    static void Init();
};

// It must be owned by a shared_ptr, as Init makes it, because GetEnumerator hands out
// shared_from_this.
class InAppUpdateLoadable : public ILoadable, public std::enable_shared_from_this<InAppUpdateLoadable> {
public:
    explicit InAppUpdateLoadable(std::shared_ptr<InAppUpdate::IPlatform> platform) : platform(std::move(platform)) {}

    std::string identifier() const override { return "Update application version"; }
    bool isDone() const override { return !isUpdateInProgress; }
    float progress() const override { return _progress; }
    std::string GetProgressBytesString() const override { return progressString; }
    engine::Routine GetEnumerator() override;
    void Dispose() override;

    void OnBeginLoadUpdate(std::int64_t bytes);
    void OnLoadProgressChanged(std::int64_t loadedBytes);

private:
    // True from construction, so the step counts as unfinished even before the store is asked;
    // only Dispose clears it.
    std::atomic<bool> isUpdateInProgress = true;
    std::int64_t totalBytes = 0;
    std::string progressString = "...";
    // Null once disposed of.
    std::shared_ptr<InAppUpdate::IPlatform> platform;
    float _progress = 0.f;
};
