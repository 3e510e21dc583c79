#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/flow/progress/progress.h"
#include "game/flow/progress/saved_progress.h"

/// Holds the progress while the game runs.
class IPersistentProgressService : public IService {
public:
    /// Throws until the boot has loaded it.
    virtual ::Progress& Progress() = 0;
    virtual void SetProgress(::Progress progress) = 0;
};

class PersistentProgressService : public IPersistentProgressService {
public:
    ::Progress& Progress() override { return _progress.value(); }
    void SetProgress(::Progress progress) override { _progress = std::move(progress); }

private:
    std::optional<::Progress> _progress;
};

/// Reads and writes the four progress files. `T` is the type of one of the members of `Progress`.
class ISaveLoadService : public IService {
public:
    /// The most a progress file is read at. A new town's largest is some 25 KB, and one made only of the smallest
    /// values takes some 80 times its size in memory once read: this much comes to some 350 MB.
    static constexpr std::size_t kLargestFile = 4u << 20;

    /// Together with the settings, if they changed, and so inside a `Prefs::OneWrite` at its end. A failed write is
    /// logged and leaves the old files as they were.
    template <class T>
    void SaveProgress(const T& record);
    /// Nothing when there is no file, one that cannot be opened (which this run then leaves alone), or one that
    /// makes no sense; that one is kept under another name.
    template <class T>
    std::optional<T> LoadProgress();

    /// The four files as one step, in this order, and then the settings if they changed, since the tutorial keeps its
    /// steps there: a later start finds all of them new or all of them old.
    void SaveTogether(const PlayerProgress& player, const PurchasesProgress& purchases,
                      const InteriorProgress& interior, const CharactersProgress& characters);

    /// For authoring: a whole progress as one packaged text.
    virtual void SaveDefaultConfig(const Progress& progress) = 0;
    virtual Progress GetDefaultConfig() = 0;
    virtual void SaveAllProgress() = 0;
};

class SaveLoadService : public ISaveLoadService {
public:
    explicit SaveLoadService(engine::Ref<IPersistentProgressService> progress) : _progress(progress) {}

    void SaveDefaultConfig(const Progress& progress) override;
    Progress GetDefaultConfig() override;
    void SaveAllProgress() override;

private:
    engine::Ref<IPersistentProgressService> _progress;
};

/// The components of the current scene that read or write the progress.
class IContentProgressService : public IService {
public:
    virtual const std::vector<engine::Ref<ISavedProgressReader>>& ProgressReaders() const = 0;
    virtual const std::vector<engine::Ref<ISavedProgress>>& ProgressWriters() const = 0;
    virtual void Cleanup() = 0;
    /// A reader that is also a writer goes into both lists.
    virtual void Add(engine::Ref<ISavedProgressReader> reader) = 0;
};

class ContentProgressService : public IContentProgressService {
public:
    const std::vector<engine::Ref<ISavedProgressReader>>& ProgressReaders() const override { return _readers; }
    const std::vector<engine::Ref<ISavedProgress>>& ProgressWriters() const override { return _writers; }
    void Cleanup() override;
    void Add(engine::Ref<ISavedProgressReader> reader) override;

private:
    std::vector<engine::Ref<ISavedProgressReader>> _readers;
    std::vector<engine::Ref<ISavedProgress>> _writers;
};
