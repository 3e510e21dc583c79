/*
 * Keeps the table of services, keyed by type, and hands them to components. Binding goes through
 * `Store`, and injection looks each service up through `Find`. The `Instantiate` overloads make
 * the copy first and then inject into its components. The table is static to this file rather than
 * a member, so it can be cleared when the application stops.
 */
#include "game/flow/container/di_container.h"

#include <ranges>
#include <stdexcept>
#include <typeindex>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/scene/application.h"

using namespace engine;

namespace {

// `object` is what lookups return. `owned` keeps the service alive, and is null when someone else
// owns it.
struct Entry {
    std::type_index key;
    Ref<Object> object;
    std::shared_ptr<Object> owned;
};

/// A list rather than a hash table: there are a few dozen, and disposing must go in a stable order.
std::vector<Entry>& TypesMap() {
    static std::vector<Entry> entries;
    return entries;
}

// The pointer holds only until the table next grows or shrinks.
Entry* EntryOf(std::type_index key) {
    const auto found = std::ranges::find(TypesMap(), key, &Entry::key);
    return found == TypesMap().end() ? nullptr : &*found;
}

void Unbind(std::type_index key) {
    std::erase_if(TypesMap(), [key](const Entry& entry) { return entry.key == key; });
}

Ref<SceneObject> InjectRoot(Ref<SceneObject> copy) {
    for (const auto& component : copy->GetComponents<Component>()) DiContainer::Container().TryInjectInto(component);
    return copy;
}

}  // namespace

// Services hold sprites, which must go while the window is still there.
ENGINE_REGISTER(Application::stopped += [] { TypesMap().clear(); });

DiContainer& DiContainer::Container() {
    static DiContainer Instance;
    return Instance;
}

Ref<SceneObject> DiContainer::Instantiate(Ref<SceneObject> original) {
    return InjectRoot(engine::Instantiate(original));
}

Ref<SceneObject> DiContainer::Instantiate(Ref<SceneObject> original, Vec3 position, Quat rotation) {
    return InjectRoot(engine::Instantiate(original, position, rotation));
}

Ref<SceneObject> DiContainer::Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
    return InjectRoot(engine::Instantiate(original, parent));
}

Ref<SceneObject> DiContainer::Instantiate(Ref<SceneObject> original, Vec3 position, Ref<SceneObject> parent,
                                          Quat rotation) {
    const Ref<SceneObject> copy = engine::Instantiate(original, position, rotation, parent);
    for (const auto& component : copy->GetComponentsInChildren<Component>(Inactive::Include)) TryInjectInto(component);
    return copy;
}

bool DiContainer::TryInjectInto(Ref<Component> entity) {
    if (!entity) return false;
    const Fields fields = Fields::Of(*entity);
    const Fields::ServiceLookup lookup = [this](const std::type_info& key) -> Object* {
        // The container is not in its own table, so a request for it is answered here.
        return key == typeid(DiContainer) ? this : Find(key);
    };
    // A derived class's injection method therefore cannot count on what its base's method sets.
    for (const auto& InjectInto : fields.Injections() | std::views::reverse) {
        Guarded(entity.Get(), "Construct", [&] { InjectInto(lookup); });
    }
    return true;
}

void DiContainer::DisposeAll() {
    // Walks a copy because `Unbind` erases from the table. The copy also shares ownership, so a
    // service outlives its own unbinding until the loop is done.
    const std::vector<Entry> entries = TypesMap();
    for (const Entry& entry : entries) {
        if (const auto disposable = entry.object.As<IDispose>()) {
            IDispose& service = *disposable;
            service.Dispose();
            // On a reference, `typeid` gives the concrete class, so the entry under that class
            // goes and one under an interface remains.
            Unbind(typeid(service));
        }
    }
}

void DiContainer::Store(const std::type_info& key, Ref<Object> object, std::shared_ptr<Object> owned) {
    Entry entry{key, object, std::move(owned)};
    // Replacing in place keeps the entry's position, and so the order of disposal.
    if (Entry* existing = EntryOf(key)) {
        *existing = std::move(entry);
    } else {
        TypesMap().push_back(std::move(entry));
    }
}

void DiContainer::Alias(const std::type_info& key, const std::type_info& storedKey) {
    // `storedKey` must already be bound; `Bind` sees to that by resolving the instance first. Both
    // entries then share ownership.
    const Entry stored = *EntryOf(storedKey);
    Store(key, stored.object, stored.owned);
}

bool DiContainer::Holds(const std::type_info& key) const {
    const Entry* entry = EntryOf(key);
    // An entry with a null object counts as unbound, which lets `Resolve` build a concrete service
    // again.
    return entry && entry->object;
}

Object* DiContainer::Find(const std::type_info& key) const {
    const Entry* entry = EntryOf(key);
    if (!entry) throw std::out_of_range("no service is bound as " + TypeName(key));
    return entry->object.Get();
}

void DiContainer::Dispose(const std::type_info& key) {
    // Tested first because `Find` throws for an unbound type, whereas disposing one does nothing.
    if (!Holds(key)) return;
    if (auto* disposable = dynamic_cast<IDispose*>(Find(key))) disposable->Dispose();
    Unbind(key);
}
