/*
 * Implements the object tree: its lookups, its transforms and the copying of whole branches.
 * Changes to the tree and to what is awake go through Lifecycle, in a fixed order: attach, finish
 * loading, then Refresh to wake. Local position, rotation and scale are the stored truth, while
 * the world matrix is a cache that setters mark stale down the tree and that is rebuilt on the
 * next read. Copying makes the complete twin tree first and fills in the component fields
 * afterwards.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/fields.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 by) {
    // A flattened axis has no inverse, so it gives 0 instead of infinity or NaN: 6 by 2 is 3, 6 by
    // 0 is 0.
    for (int axis = 0; axis < 3; ++axis) value[axis] = by[axis] == 0.f ? 0.f : value[axis] / by[axis];
    return value;
}

/// Makes the twin of each object and component; their fields can only be copied once all twins exist.
class Copier {
public:
    std::unique_ptr<SceneObject> CopyTree(const SceneObject& original) {
        auto copy = Lifecycle::NewObject(original.Name(), original.IsActiveSelf());
        copy->SetTag(original.Tag());
        copy->SetLayer(original.Layer());
        copy->SetLocalPosition(original.LocalPosition());
        copy->SetLocalRotation(original.LocalRotation());
        copy->SetLocalScale(original.LocalScale());
        // Recorded under the original's key, so that CopyFields can point references at the twin.
        _twins[original.GetLifetime().Key()] = copy.get();
        for (const auto& component : original.ComponentList()) {
            // Added asleep, as its fields still hold defaults until CopyFields has run.
            Component& twin = Lifecycle::AddAsleep(*copy, component->Class());
            twin.SetEnabled(component->IsEnabled());
            _twins[component->GetLifetime().Key()] = &twin;
            _components.emplace_back(component.get(), &twin);
        }
        // Children get no scene of their own, because only roots store one.
        for (const auto& child : original.ChildList()) Lifecycle::Attach(CopyTree(*child), copy.get(), nullptr);
        return copy;
    }

    void CopyFields() const {
        // Runs after CopyTree has finished, since a field may refer to an object that comes later
        // in the tree.
        for (const auto& [original, twin] : _components) Fields::Of(*twin).CopyFrom(Fields::Of(*original), _twins);
    }

private:
    CopyMap _twins;
    std::vector<std::pair<const Component*, Component*>> _components;
};

// Leaves the copy attached but not yet woken. The caller has to call Refresh, and can set the pose
// before that.
SceneObject& CopyAsleep(const SceneObject& original, const Ref<SceneObject>& parent) {
    Copier copier;
    auto tree = copier.CopyTree(original);
    copier.CopyFields();
    SceneObject* const copy = &Lifecycle::Attach(std::move(tree), parent.Get(), SceneManager::ActiveScene().Get());
    Lifecycle::FinishLoading({&copy, 1});
    return *copy;
}

}  // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject* const object =
        &Lifecycle::Attach(Lifecycle::NewObject(std::move(name)), parent.Get(), SceneManager::ActiveScene().Get());
    Lifecycle::FinishLoading({&object, 1});
    Lifecycle::Refresh(*object);
    return object;
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

Ref<Scene> SceneObject::GetScene() const {
    // Asks the root, the only object that stores a scene. The result is empty for anything inside
    // a template.
    return _parent ? _parent->GetScene() : Ref<Scene>(_scene);
}

void SceneObject::SetActive(bool active) {
    // Only a real change causes a Refresh, so setting the same value again costs nothing.
    if (std::exchange(_activeSelf, active) != active) Lifecycle::Refresh(*this);
}

Ref<SceneObject> SceneObject::Root() {
    return _parent ? _parent->Root() : Ref<SceneObject>(this);
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    // A dying object stays where it is, and so does one that already has this parent, including a
    // root given none.
    if (parent.Get() == _parent || _dying) return;
    const Ref<Scene> scene = GetScene();
    if (!scene) throw std::logic_error("the template " + Path() + " cannot be moved; instantiate it first");
    // IsChildOf also accepts the object itself, so this covers an object made its own parent.
    if (parent && parent->IsChildOf(this)) throw std::logic_error(Path() + " cannot become its own descendant");

    if (keep == Keep::WorldPose) {
        // The world pose is read through the old parent, so all of it must be taken before any
        // local value changes.
        const Vec3 position = Position();
        const Quat rotation = Rotation();
        const Vec3 scale = WorldScale();
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1.f);
        _position = parent ? parent->InverseTransformPoint(position) : position;
        _rotation = parent ? Inverse(parent->Rotation()) * rotation : rotation;
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent scale of 2 becomes a local 3. Where the parent's
            // scale is 0 no local value could restore it, so the old one stays.
            if (parentScale[axis] != 0.f) _scale[axis] = scale[axis] / parentScale[axis];
        }
    }
    // Passing the present scene keeps an object that loses its parent in that scene, as a root.
    Lifecycle::Move(*this, parent.Get(), scene.Get());
}

Ref<SceneObject> SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return _children[index].get();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    for (const auto& child : _children) children.emplace_back(child.get());
    return children;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : _children) {
        // Siblings may share a name, so a failed search goes on to the next match: "Body/Head" is
        // found even if only the second "Body" has a "Head".
        if (child->_name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child.get();
        if (const auto found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::FindDeep(std::string_view path) const {
    Ref<SceneObject> found = Find(path);
    // The path is tried from this object first, then from each child's branch in turn until one
    // gives a result.
    for (auto child = _children.begin(); !found && child != _children.end(); ++child) found = (*child)->FindDeep(path);
    return found;
}

bool SceneObject::IsChildOf(Ref<SceneObject> ancestor) const {
    return ancestor.Get() == this || (_parent && _parent->IsChildOf(ancestor));
}

int SceneObject::SiblingIndex() const {
    // The root of a template has no sibling list and reports index 0.
    const auto* siblings = Lifecycle::SiblingsOf(*this);
    int index = 0;
    while (siblings && (*siblings)[index].get() != this) ++index;
    return index;
}

void SceneObject::SetSiblingIndex(int index) {
    auto* siblings = Lifecycle::SiblingsOf(*this);
    if (!siblings) return;
    const auto from = siblings->begin() + SiblingIndex();
    // Out-of-range indices are clamped, so a very large one means last.
    const auto to = siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    // Rotating shifts the objects in between by one and keeps their order: in [A, B, C, D], A to 2
    // gives [B, C, A, D], and D to 1 gives [A, D, B, C].
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    ++Lifecycle::hierarchyVersion;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    _position = position;
    MarkWorldStale();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetLocalScale(Vec3 scale) {
    _scale = scale;
    MarkWorldStale();
}

Vec3 SceneObject::WorldScale() const {
    // Multiplies axis by axis and ignores rotations in between. Under a rotated, unevenly scaled
    // parent, only LocalToWorld has the exact shape.
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

void SceneObject::SetLocalRotation(Quat rotation) {
    _rotation = rotation;
    MarkWorldStale();
}

Quat SceneObject::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    // Works down from the root, undoing position, rotation and scale at each level. With position
    // 10, no rotation and scale 2, world 16 becomes (16 - 10) / 2 = 3.
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return DivideOrZero(Inverse(_rotation) * (inParent - _position), _scale);
}

const Affine& SceneObject::RefreshWorld() const {
    Affine local{{_scale.x, 0.f, 0.f}, {0.f, _scale.y, 0.f}, {0.f, 0.f, _scale.z}, _position};
    // With x, y and z all zero the quaternion does not turn anything, so the three products can be
    // skipped.
    if (_rotation.x != 0.f || _rotation.y != 0.f || _rotation.z != 0.f) {
        local = {_rotation * local.x, _rotation * local.y, _rotation * local.z, _position};
    }
    if (_parent) {
        // LocalToWorld first refreshes a stale parent, so after this no ancestor is stale.
        // MarkWorldStale depends on that when it stops early.
        const Affine& above = _parent->LocalToWorld();
        // Axes are directions and take no translation; only the origin is transformed as a point.
        _world = {above.Vector(local.x), above.Vector(local.y), above.Vector(local.z), above.Point(local.origin)};
    } else {
        _world = local;
    }
    _worldIsStale = false;
    return _world;
}

// Below a stale object everything is stale already.
void SceneObject::MarkWorldStale() {
    if (std::exchange(_worldIsStale, true)) return;
    for (const auto& child : _children) child->MarkWorldStale();
}

Component& SceneObject::AddComponent(const ComponentClass& componentClass) {
    Component& component = Lifecycle::AddAsleep(*this, componentClass);
    // OnLoaded comes before the Refresh that may wake the component, and runs even if the object
    // is inactive.
    Guarded(&component, "OnLoaded", [&] { component.OnLoaded(); });
    Lifecycle::Refresh(component);
    return component;
}

std::uint64_t SceneObject::HierarchyVersion() {
    return Lifecycle::hierarchyVersion;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
    SceneObject& copy = CopyAsleep(*original, parent);
    Lifecycle::Refresh(copy);
    return &copy;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 position, Quat rotation, Ref<SceneObject> parent) {
    SceneObject& copy = CopyAsleep(*original, parent);
    // The pose is set before Refresh, so components wake at their final place. Scale stays the
    // original's local one.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    Lifecycle::Refresh(copy);
    return &copy;
}

void Destroy(Ref<SceneObject> object, float delay) {
    Lifecycle::DestroyLater(object, delay);
}

void DestroyComponent(Ref<Component> component, float delay) {
    Lifecycle::DestroyLater(component, delay);
}

void DestroyImmediate(Ref<SceneObject> object) {
    // An empty Ref does nothing.
    if (SceneObject* const root = object.Get()) Lifecycle::DestroyNow({&root, 1});
}

}  // namespace engine
