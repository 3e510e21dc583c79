#include "engine/physics/physics_world.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/physics/dynamics.h"
#include "engine/physics/geometry.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

enum class Moment { Enter, Stay, Exit };

/// Calls the components of a collider's object, and of its body's object if that is another.
template <class Hook>
void Tell(Ref<Collider> collider, Ref<Collider> other, Hook hook) {
    if (!collider) return;
    const Ref<SceneObject> own = collider->Owner();
    const Ref<Rigidbody> body = collider->AttachedRigidbody();
    for (const Ref<SceneObject>& object : {own, body && body->Owner() != own ? body->Owner() : nullptr}) {
        for (std::size_t i = 0; object && other && i < object->ComponentList().size(); ++i) {
            Component& component = *object->ComponentList()[i];
            if (component.HasWoken()) Guarded(&component, "a contact", [&] { hook(component, *other); });
        }
    }
}

void TellOverlap(const Touching& touching, Moment moment) {
    const auto hook = moment == Moment::Enter  ? &Component::OnTriggerEnter
                      : moment == Moment::Stay ? &Component::OnTriggerStay
                                               : &Component::OnTriggerExit;
    const auto call = [hook](Component& component, Collider& other) { (component.*hook)(other); };
    Tell(touching.first, touching.second, call);
    Tell(touching.second, touching.first, call);
}

void TellCollision(const Touching& touching, Moment moment) {
    if (moment == Moment::Stay) return;
    const auto hook = moment == Moment::Enter ? &Component::OnCollisionEnter : &Component::OnCollisionExit;
    const auto seenWith = [&](Vec2 normal) {
        return [&, normal](Component& component, Collider& other) {
            (component.*hook)({&other, touching.point, normal});
        };
    };
    Tell(touching.first, touching.second, seenWith(-touching.normal));
    Tell(touching.second, touching.first, seenWith(touching.normal));
}

/// Turns each step's list of touching pairs into enters, stays and exits. Every enter gets exactly one exit, whatever
/// the hooks switch off or destroy. A pile of overlapping things makes many pairs, so no step here walks them all for
/// each pair or each collider.
class ContactBook {
public:
    explicit ContactBook(void (*tell)(const Touching&, Moment)) : _tell(tell) {}

    bool Has(const Collider& first, const Collider& second) const { return _open.contains(KeyOf(first, second)); }

    void Update(const std::vector<Touching>& now) {
        _found.clear();
        for (const Touching& touching : now) _found.push_back({KeyOf(*touching.first, *touching.second), touching});
        std::ranges::sort(_found, {}, &Contact::key);
        _found.erase(std::ranges::unique(_found, {}, &Contact::key).begin(), _found.end());

        _ended.clear();
        for (const auto& [key, touching] : _open) {
            if (!std::ranges::binary_search(_found, key, {}, &Contact::key)) _ended.push_back(key);
        }
        for (const Key& key : _ended) End(key);

        for (const Contact& contact : _found) {
            const auto& [first, second, point, normal] = contact.touching;
            const bool unchanged = first && second && first->IsActiveAndEnabled() && second->IsActiveAndEnabled() &&
                                   KeyOf(*first, *second) == contact.key;
            if (!unchanged) continue;
            const bool isNew = _open.try_emplace(contact.key, contact.touching).second;
            if (isNew) _bySecond.insert({contact.key.second, contact.key.first});
            _tell(contact.touching, isNew ? Moment::Enter : Moment::Stay);
        }
    }

    void EndAllOf(const Collider& collider) {
        const std::uint64_t serial = PhysicsWorld::SerialOf(collider);
        std::vector<Key> ending;
        for (auto key = _open.lower_bound({serial, 0}); key != _open.end() && key->first.first == serial; ++key) {
            ending.push_back(key->first);
        }
        for (auto key = _bySecond.lower_bound({serial, 0}); key != _bySecond.end() && key->first == serial; ++key) {
            ending.push_back({key->second, key->first});
        }
        // In the order of the keys, as the hooks have always been told; a hook may end others meanwhile.
        std::ranges::sort(ending);
        for (const Key& key : ending) End(key);
    }

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct Contact {
        Key key;
        Touching touching;
    };

    static Key KeyOf(const Collider& first, const Collider& second) {
        return {PhysicsWorld::SerialOf(first), PhysicsWorld::SerialOf(second)};
    }

    void End(Key key) {
        const auto found = _open.find(key);
        if (found == _open.end()) return;
        const Touching touching = found->second;
        _open.erase(found);
        _bySecond.erase({key.second, key.first});
        _tell(touching, Moment::Exit);
    }

    void (*_tell)(const Touching&, Moment);
    /// Open contacts by (first, second) serial, and their keys again the other way round.
    std::map<Key, Touching> _open;
    std::set<Key> _bySecond;
    std::vector<Contact> _found;
    std::vector<Key> _ended;
};

/// A collider in the list that is swept from left to right in search of overlaps.
struct Swept {
    Ref<Collider> collider;
    Rect bounds;
    std::uint32_t version = 0;
    bool trigger = false;
    /// Since the last step. Two colliders that have not changed need not be tested again.
    bool changed = true;
};

struct World {
    std::vector<Ref<Collider>> colliders;
    std::vector<Swept> swept;
    std::vector<Touching> touching;
    ContactBook overlaps{TellOverlap}, collisions{TellCollision};
    std::uint64_t lastSerial = 0;
};

World& TheWorld() {
    static World& world = *new World;
    return world;
}

bool AreOneThing(const Collider& a, const Collider& b) {
    return a.Owner() == b.Owner() || (a.AttachedRigidbody() && a.AttachedRigidbody() == b.AttachedRigidbody());
}

void FindOverlaps(World& world) {
    for (Swept& entry : world.swept) {
        const Collider& collider = *entry.collider;
        entry.bounds = collider.Bounds();
        entry.changed = entry.version != PhysicsWorld::VersionOf(collider) || entry.trigger != collider.IsTrigger();
        entry.version = PhysicsWorld::VersionOf(collider);
        entry.trigger = collider.IsTrigger();
    }
    const auto leftEdge = [](const Swept& entry) { return entry.bounds.x; };
    if (!std::ranges::is_sorted(world.swept, {}, leftEdge)) std::ranges::sort(world.swept, {}, leftEdge);

    const Swept* const end = world.swept.data() + world.swept.size();
    for (const Swept* a = world.swept.data(); a != end; ++a) {
        for (const Swept* b = a + 1; b != end && b->bounds.x <= a->bounds.x + a->bounds.width; ++b) {
            if (!(a->trigger || b->trigger) || !geometry::Touch(a->bounds, b->bounds)) {
                continue;
            }
            Ref<Collider> first = a->collider, second = b->collider;
            if (PhysicsWorld::SerialOf(*first) > PhysicsWorld::SerialOf(*second)) std::swap(first, second);
            if (AreOneThing(*first, *second)) continue;
            if (a->changed || b->changed ? first->Overlaps(*second) : world.overlaps.Has(*first, *second)) {
                world.touching.push_back({first, second, {}, {}});
            }
        }
    }
}

}  // namespace

ENGINE_FRAME_STEP(Physics, PhysicsWorld::Step);

void PhysicsWorld::Add(Collider& collider) {
    collider._serial = ++TheWorld().lastSerial;
    TheWorld().colliders.emplace_back(&collider);
    TheWorld().swept.push_back({&collider});
}

void PhysicsWorld::Remove(Collider& collider) {
    World& world = TheWorld();
    const Ref<Collider> leaving = &collider;
    std::erase(world.colliders, leaving);
    std::erase_if(world.swept, [&](const Swept& entry) { return entry.collider == leaving; });
    world.overlaps.EndAllOf(collider);
    world.collisions.EndAllOf(collider);
}

const std::vector<Ref<Collider>>& PhysicsWorld::Colliders() {
    return TheWorld().colliders;
}

void PhysicsWorld::Step() {
    World& world = TheWorld();
    world.touching.clear();
    Dynamics::Step(world.touching);
    world.collisions.Update(world.touching);

    world.touching.clear();
    FindOverlaps(world);
    world.overlaps.Update(world.touching);
}

}  // namespace engine
