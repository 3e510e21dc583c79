#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "game/flow/container/service.h"
#include "game/house/interior/interior_progress.h"

class BaseInteriorItem;
class EditorBaseItem;
class Floor;
class IAssetProvider;
class IContentProgressService;
class IStaticDataService;
class Wall;

/// Makes furniture from the catalogue, to play with or to arrange, and has it saved with the scene. An empty id gets
/// a new one. A row that the catalogue lacks, as in a save from another version, makes and changes nothing.
class IInteriorItemFactory : public IService {
public:
    /// A plain copy: not injected and not saved.
    virtual engine::Ref<engine::SceneObject> CreateItem(engine::Ref<engine::SceneObject> original) = 0;
    virtual engine::Ref<BaseInteriorItem> CreatePlayInteriorItem(std::string uniqueID, TypeInteriorItem type, int index,
                                                                 engine::Vec3 at) = 0;
    virtual engine::Ref<EditorBaseItem> CreateEditorInteriorItem(std::string uniqueID, TypeInteriorItem type, int index,
                                                                 engine::Vec3 at) = 0;
    engine::Ref<EditorBaseItem> CreateEditorInteriorItem(TypeInteriorItem type, int index, engine::Vec3 at) {
        return CreateEditorInteriorItem("", type, index, at);
    }
    virtual void CreateWall(int wallIndex, engine::Ref<Wall> wall) = 0;
    virtual void CreateFloor(int floorIndex, engine::Ref<Floor> floor) = 0;
};

class InteriorItemFactory : public IInteriorItemFactory {
public:
    InteriorItemFactory(engine::Ref<IAssetProvider> assets, engine::Ref<IStaticDataService> staticData,
                        engine::Ref<IContentProgressService> contentProgress)
        : _assets(assets), _staticData(staticData), _contentProgress(contentProgress) {}

    using IInteriorItemFactory::CreateEditorInteriorItem;
    engine::Ref<engine::SceneObject> CreateItem(engine::Ref<engine::SceneObject> original) override;
    engine::Ref<BaseInteriorItem> CreatePlayInteriorItem(std::string uniqueID, TypeInteriorItem type, int index,
                                                         engine::Vec3 at) override;
    engine::Ref<EditorBaseItem> CreateEditorInteriorItem(std::string uniqueID, TypeInteriorItem type, int index,
                                                         engine::Vec3 at) override;
    void CreateWall(int wallIndex, engine::Ref<Wall> wall) override;
    void CreateFloor(int floorIndex, engine::Ref<Floor> floor) override;

private:
    engine::Ref<engine::SceneObject> CreateRegistered(std::string_view path, engine::Vec3 at);

    engine::Ref<IAssetProvider> _assets;
    engine::Ref<IStaticDataService> _staticData;
    engine::Ref<IContentProgressService> _contentProgress;
};
