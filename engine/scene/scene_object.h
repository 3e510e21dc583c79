#pragma once

// A named place in a scene: a transform, components and children. Its scene owns it; everyone else holds a Ref.
// A template is a tree of these outside any scene, which never wakes and is only there to be copied.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class Scene;

/// What stays as it was when an object changes parent.
enum class Keep { WorldPose, LocalPose };

class SceneObject final : public Object {
public:
    /// An empty, active object under `parent`, or at the root of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Room/Sofa/Seat".
    std::string Path() const;
    std::string DebugName() const override { return Path(); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// 0 to 31, for camera and physics masks. Children do not inherit it.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    /// Empty for a template.
    Ref<Scene> GetScene() const;

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// Wakes, enables or disables the components below inside the call.
    void SetActive(bool active);

    Ref<SceneObject> Parent() const { return _parent; }
    Ref<SceneObject> Root();
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws when there is no such child.
    Ref<SceneObject> Child(int index) const;
    /// A copy, so the loop may move or destroy them.
    std::vector<Ref<SceneObject>> Children() const;
    /// "Body/Head"; finds inactive children too.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The same, starting at any depth.
    Ref<SceneObject> FindDeep(std::string_view path) const;
    /// Also true of the object itself.
    bool IsChildOf(Ref<SceneObject> ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    Vec3 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec3 position);
    Vec3 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vec3 position);
    /// These two leave z alone.
    void SetLocalPositionXY(Vec2 position) { SetLocalPosition({position, _position.z}); }
    void SetPositionXY(Vec2 position) { SetPosition({position, Position().z}); }

    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale);
    Vec3 WorldScale() const;

    Quat LocalRotation() const { return _rotation; }
    void SetLocalRotation(Quat rotation);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 LocalEulerAngles() const { return engine::EulerAngles(_rotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

    const Affine& LocalToWorld() const { return _worldIsStale ? RefreshWorld() : _world; }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().Point(local); }
    /// An axis with scale 0 comes back as 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Wakes and enables the component inside the call, if the object is active.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(&AddComponent(ClassOf<T>()));
    }
    Component& AddComponent(const ComponentClass& componentClass);

    /// T is a component class or an interface. Disabled components are found too.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        AppendComponents(found);
        return found;
    }
    /// Starts with this object, whether active or not, and goes depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found = GetComponent<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            if (inactive == Inactive::Include || (*child)->_activeSelf) {
                found = (*child)->GetComponentInChildren<T>(inactive);
            }
        }
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        AppendComponentsInChildren(found, inactive);
        return found;
    }
    template <class T>
    void AppendComponentsInChildren(std::vector<Ref<T>>& found, Inactive inactive) const {
        AppendComponents(found);
        for (const auto& child : _children) {
            if (inactive == Inactive::Include || child->_activeSelf) child->AppendComponentsInChildren(found, inactive);
        }
    }
    /// Starts with this object.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

    /// The lists themselves, for engine walks that call no game code on the way.
    const std::vector<std::unique_ptr<SceneObject>>& ChildList() const { return _children; }
    const std::vector<std::unique_ptr<Component>>& ComponentList() const { return _components; }
    /// Goes up whenever any object is made, moved in the tree, switched or destroyed, or gains or loses a component.
    static std::uint64_t HierarchyVersion();

private:
    friend class Lifecycle;
    explicit SceneObject(std::string name);

    template <class T>
    void AppendComponents(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }
    const Affine& RefreshWorld() const;
    void MarkWorldStale();

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _dying = false;
    mutable bool _worldIsStale = true;
    Vec3 _position{0.f, 0.f, 0.f};
    Vec3 _scale{1.f, 1.f, 1.f};
    Quat _rotation{1.f, 0.f, 0.f, 0.f};
    mutable Affine _world;
    SceneObject* _parent = nullptr;
    /// Set on roots only.
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

/// Copies a template or a live object, described fields only, with references inside it pointing into the copy. The
/// copy keeps the name and the local pose, and wakes inside the call.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = nullptr);
/// The same at a world position and rotation.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 position, Quat rotation = {1.f, 0.f, 0.f, 0.f},
                             Ref<SceneObject> parent = nullptr);
/// Copies a component's whole object and returns the component's twin.
template <class T, class... Placement>
requires std::is_base_of_v<Component, T> Ref<T> Instantiate(Ref<T> original, Placement... placement) {
    return Instantiate(original->Owner(), placement...)->template GetComponent<T>();
}

/// At the end of the frame, or of the frame in which `delay` game seconds have passed. Empty refs are ignored.
void Destroy(Ref<SceneObject> object, float delay = 0.f);
/// Removes one component and leaves its object.
void DestroyComponent(Ref<Component> component, float delay = 0.f);
/// Gone for every Ref at once; safe even from the object's own code, as the memory lasts out the frame.
void DestroyImmediate(Ref<SceneObject> object);

template <class T>
Ref<T> Component::GetComponent() const {
    return _owner->GetComponent<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(Inactive inactive) const {
    return _owner->GetComponentInChildren<T>(inactive);
}
template <class T>
Ref<T> Component::GetComponentInParent() const {
    return _owner->GetComponentInParent<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(Inactive inactive) const {
    return _owner->GetComponentsInChildren<T>(inactive);
}

}  // namespace engine
