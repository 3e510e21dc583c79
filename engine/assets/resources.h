#pragma once

// Templates, data assets and texts by name. Each is loaded on first use and then shared, so treat it as read-only.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/registration.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Fields;

/// A described record that lives in a content file. Put ENGINE_DATA(Class) in its .cpp, outside any namespace.
class DataAsset : public virtual Object {
public:
    virtual void Describe(Fields&) {}
    /// The fields have been read.
    virtual void OnLoaded() {}

    /// The last part of its resource name.
    std::string Name() const;
    const std::string& ResourceName() const { return _resourceName; }
    void SetResourceName(std::string name) { _resourceName = std::move(name); }

    using Factory = std::shared_ptr<DataAsset> (*)();
    static void Register(const std::type_info& type, Factory factory);
    /// Null for an unknown class.
    static std::shared_ptr<DataAsset> Create(std::string_view className);

private:
    std::string _resourceName;
};

/// An unknown name gives nothing, quietly, since some resources are optional. Broken content is logged as missing.
class Resources {
public:
    static bool Exists(std::string_view name);
    /// Every resource in a folder and below, by file name and then in the order written.
    static std::vector<std::string> List(std::string_view folder);

    static Ref<SceneObject> LoadTemplate(std::string_view name);
    /// A component on the root of a template.
    template <class T>
    static Ref<T> LoadTemplate(std::string_view name) {
        const Ref<SceneObject> root = LoadTemplate(name);
        return root ? root->GetComponent<T>() : nullptr;
    }

    static std::shared_ptr<DataAsset> LoadData(std::string_view name);
    template <class T>
    static std::shared_ptr<T> Load(std::string_view name) {
        return std::dynamic_pointer_cast<T>(LoadData(name));
    }
    /// The data assets of one class in a folder and below, in the order of List.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& name : List(folder)) {
            if (auto asset = Load<T>(name)) assets.push_back(std::move(asset));
        }
        return assets;
    }

    /// Any resource file that is not YAML, named without its ending.
    static std::optional<std::string> LoadText(std::string_view name);
};

/// Where content comes from.
class Content {
public:
    /// The folder of YAML sources and the folder that the baker filled. Found without being told: where the build left
    /// them for a program in the build folder; for an installed one, beside it or where it was installed to. Throws a
    /// sentence for the player when there are none.
    static const std::filesystem::path& SourceFolder();
    static const std::filesystem::path& BakedFolder();

    /// Content from memory, for tests. It replaces any of the same name.
    static void AddScene(const std::string& name, const std::string& yaml);
    static void AddResource(const std::string& name, const std::string& yaml);

    static std::vector<std::string> SceneNames();
    /// Builds every scene and resource without waking anything, and returns what is wrong with them.
    static std::vector<std::string> Check();
};

}  // namespace engine

#define ENGINE_DATA(...)                                                                                              \
    ENGINE_REGISTER(::engine::DataAsset::Register(typeid(__VA_ARGS__), []() -> std::shared_ptr<::engine::DataAsset> { \
        return std::make_shared<__VA_ARGS__>();                                                                       \
    }))
