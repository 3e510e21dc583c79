#pragma once

// Loadables: what a transition waits for behind the covered screen. The loader shares ownership of them, so make them
// with std::make_shared.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/scenes/scene_offer.h"
#include "engine/scene/scene.h"

class ILoadable : public virtual engine::Object {
public:
    virtual std::string identifier() const = 0;
    virtual bool isDone() const = 0;
    /// From 0 to 1.
    virtual float progress() const = 0;
    /// Such as "1.5/3.25 Mb"; empty when there is nothing to tell.
    virtual std::string GetProgressBytesString() const = 0;
    /// The routine that loads it, or waits for the load.
    virtual engine::Routine GetEnumerator() = 0;
    virtual void Dispose() = 0;
};

/// A load that can run in the background, before the next scene, or before certain scenes.
class LoadableObject : public ILoadable, public ISceneOffer, public std::enable_shared_from_this<LoadableObject> {
public:
    class LoadableEnumerator;
    enum class LoadMode { modeNotLoad, modeLoadAsync, modeLoadForNextScene };

    explicit LoadableObject(std::string identifier) : _identifier(std::move(identifier)) {}

    LoadableObject& LoadAsync();
    LoadableObject& LoadForNextScene();
    LoadableObject& Preload() { return LoadForNextScene(); }
    LoadableObject& SetNecessaryAll() { return LoadForNextScene(); }
    /// In the start-up scene the first transition does the load; anywhere else it starts now.
    LoadableObject& LoadOnZeroScene();
    /// No scenes means every scene.
    LoadableObject& SetNecessaryFor(SceneNames necessary_for_scenes);
    LoadableObject& ClearNecessaryAll();

    std::string identifier() const override { return _identifier; }
    bool isDone() const override { return _isDone; }
    std::string GetProgressBytesString() const override;
    engine::Routine GetEnumerator() override;
    void Dispose() override { _isDone = true; }

    bool IsEmpty() override { return false; }
    bool IsValid() override { return !_isDone && dependent_scenes; }
    int priority() const override { return 40; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    bool CanBeShown(const std::string&, const std::string&) override { return false; }
    SceneNames ScenesList() override { return dependent_scenes.value_or(SceneNames{}); }
    std::string OfferScene() override { return {}; }
    bool type() const override { return false; }

    /// Whether the identifier is a well-formed https address.
    bool IsValidURL() const;
    static std::string BytesToString(double current, double total);
    static engine::Routine WaitUntilDone(std::shared_ptr<const ILoadable> loadable);

protected:
    /// The work itself. The loadable is kept alive while it runs.
    virtual engine::Routine GetInstruction() = 0;

    std::string _identifier;
    bool _isDone = false;
    LoadMode loadMode = LoadMode::modeNotLoad;
    bool loadPrepared = false;
    std::optional<SceneNames> dependent_scenes;
    std::int64_t content_length = 0;

private:
    static engine::Routine Load(std::shared_ptr<LoadableObject> self);
};

/// Any routine as a loadable. Having no measure of its progress, it shows a bar that goes round.
class LoadableObject::LoadableEnumerator : public LoadableObject {
public:
    LoadableEnumerator(engine::Routine routine, std::string identifier)
        : LoadableObject(std::move(identifier)), _routine(std::move(routine)) {}
    float progress() const override;

protected:
    engine::Routine GetInstruction() override { return std::move(_routine); }

private:
    engine::Routine _routine;
};

/// One of the engine's scene operations as a loadable.
class LoadableAsyncOperation : public ILoadable, public std::enable_shared_from_this<LoadableAsyncOperation> {
public:
    using Operation = std::shared_ptr<engine::SceneOperation>;

    explicit LoadableAsyncOperation(Operation operation);

    std::string identifier() const override { return hashCode; }
    bool isDone() const override { return disposed || operation->isDone; }
    float progress() const override { return operation ? operation->progress : 0.f; }
    std::string GetProgressBytesString() const override { return {}; }
    engine::Routine GetEnumerator() override { return LoadableObject::WaitUntilDone(shared_from_this()); }
    void Dispose() override { disposed = true; }
    void Reset() { disposed = !operation; }

    LoadableAsyncOperation& LoadForNextScene();
    LoadableAsyncOperation& OnComplete(engine::Action<Operation> onComplete);

private:
    Operation operation;
    bool disposed;
    std::string hashCode;
};

class LoadableExtensions {
public:
    static std::shared_ptr<LoadableAsyncOperation> OnComplete(
        LoadableAsyncOperation::Operation operation, engine::Action<LoadableAsyncOperation::Operation> callback);
};
