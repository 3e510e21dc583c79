#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "game/flow/container/service.h"
#include "game/house/interior/interior_progress.h"

/// Makes objects from templates, with the services injected into every component of the copy.
class IAssetProvider : public IService {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    /// At the world's origin.
    virtual ObjectRef Instantiate(std::string_view path, ObjectRef parent = nullptr) = 0;
    virtual ObjectRef Instantiate(std::string_view path, engine::Vec3 at, ObjectRef parent = nullptr) = 0;
    virtual ObjectRef Instantiate(ObjectRef original, engine::Vec3 at, ObjectRef parent = nullptr) = 0;
};

class AssetProvider : public IAssetProvider {
public:
    ObjectRef Instantiate(std::string_view path, ObjectRef parent = nullptr) override;
    ObjectRef Instantiate(std::string_view path, engine::Vec3 at, ObjectRef parent = nullptr) override;
    ObjectRef Instantiate(ObjectRef original, engine::Vec3 at, ObjectRef parent = nullptr) override;
};

class AssetAddress {
public:
    /// The template that the furniture editor uses for a kind of furniture. Throws for kinds without one of their own.
    static std::string GetPathByType(TypeInteriorItem typeInteriorItem);
};
