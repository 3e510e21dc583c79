#pragma once

#include "game/flow/boot/updater.h"
#include "game/flow/features/drag/drag.h"

class ICameraProvider;

namespace Game::Features::DragFeature::Service {

/// Picks up the doll or piece of furniture under a fresh press, keeps it under the finger and drops it on release.
/// It does nothing in a scene that has registered no camera.
class IDragService : public IService, public ITickable {
public:
    /// Starts a drag. One that was under way is replaced without being stopped.
    virtual void SetDragItem(engine::Ref<Drag> drag) = 0;
    virtual engine::Ref<Drag> GetCurrentDrag() const = 0;
    /// The same without `StartMove`, for a caller that starts the drag in its own way.
    virtual void SetDragItem(engine::Ref<engine::SceneObject> dragGO) = 0;
};

class DragService : public IDragService {
public:
    explicit DragService(engine::Ref<ICameraProvider> cameraProvider) : _cameraProvider(cameraProvider) {}

    void SetDragItem(engine::Ref<Drag> drag) override;
    engine::Ref<Drag> GetCurrentDrag() const override { return _currentDrag; }
    void SetDragItem(engine::Ref<engine::SceneObject> dragGO) override;
    void Tick() override;

private:
    void Release();
    void Hold();
    void Pick();

    engine::Ref<ICameraProvider> _cameraProvider;
    engine::Ref<Drag> _currentDrag;
    engine::Ref<engine::SceneObject> _currentDragGO;
};

}  // namespace Game::Features::DragFeature::Service

using Game::Features::DragFeature::Service::IDragService;
