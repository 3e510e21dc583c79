#include "engine/physics/physics_world.h"

#include <box2d/b2_dynamic_tree.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/physics/dynamics.h"
#include "engine/physics/geometry.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

enum class Moment { Enter, Stay, Exit };

/// Wider than the tolerance within which geometry::Touch takes bounds to touch.
constexpr float kTouchingMargin = 1e-3f;

/// Calls the components of a collider's object, and of its body's object if that is another; with `staysOnly`, those
/// with a stay hook of their own.
template <class Hook>
void Tell(Ref<Collider> collider, Ref<Collider> other, Hook hook, bool staysOnly = false) {
    if (!collider) return;
    const Ref<SceneObject> own = collider->Owner();
    const Ref<Rigidbody> body = collider->AttachedRigidbody();
    for (const Ref<SceneObject>& object : {own, body && body->Owner() != own ? body->Owner() : nullptr}) {
        for (std::size_t i = 0; object && other && i < object->ComponentList().size(); ++i) {
            Component& component = *object->ComponentList()[i];
            if (staysOnly && !(component.Class().hasTriggerStay && component.HearsStays())) continue;
            if (component.HasWoken()) Guarded(&component, "a contact", [&] { hook(component, *other); });
        }
    }
}

void TellOverlap(const Touching& touching, Moment moment) {
    const auto hook = moment == Moment::Enter  ? &Component::OnTriggerEnter
                      : moment == Moment::Stay ? &Component::OnTriggerStay
                                               : &Component::OnTriggerExit;
    const auto call = [hook](Component& component, Collider& other) { (component.*hook)(other); };
    Tell(touching.first, touching.second, call, moment == Moment::Stay);
    Tell(touching.second, touching.first, call, moment == Moment::Stay);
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

using Key = std::pair<std::uint64_t, std::uint64_t>;

Key KeyOf(const Collider& first, const Collider& second) {
    return {PhysicsWorld::SerialOf(first), PhysicsWorld::SerialOf(second)};
}

using StayFilter = bool (*)(const SceneObject&);

/// The tests of the classes that hear only some stays, each a bit of Hearing's masks, in the order they were seen.
std::vector<StayFilter>& StayFilters() {
    static std::vector<StayFilter>& filters = *new std::vector<StayFilter>;
    return filters;
}

/// Who would hear of a collider's overlaps going on: its stay hooks, and the tests of others' stay hooks its object
/// passes. Two overlapping colliders are told that they go on when either hears all of that, or the one's test is
/// passed by the other.
struct Hearing {
    bool all = false;
    std::uint64_t filters = 0, passes = 0;
    bool operator==(const Hearing&) const = default;
};

/// Turns the pairs found touching into enters, stays and exits. Every enter gets exactly one exit, whatever the hooks
/// switch off or destroy. A pile of overlapping things makes many pairs, so nothing here walks them all each step, nor
/// them all for each pair or each collider: a pair that goes on is looked at only when one of its colliders changed,
/// and told that it goes on only when something listens for that.
class ContactBook {
public:
    /// Without `listens`, no pair is told that it goes on.
    ContactBook(void (*tell)(const Touching&, Moment), Hearing (*listens)(const Collider&))
        : _tell(tell), _listens(listens) {}

    /// The open pairs with that collider on either side.
    void AppendPairsOf(std::uint64_t serial, std::vector<Key>& keys) {
        FileNewSeconds();
        for (auto key = _open.lower_bound({serial, 0}); key != _open.end() && key->first.first == serial; ++key) {
            keys.push_back(key->first);
        }
        for (auto key = _bySecond.lower_bound({serial, 0}); key != _bySecond.end() && key->first == serial; ++key) {
            keys.push_back({key->second, key->first});
        }
    }
    const Touching& Open(Key key) const { return _open.at(key); }

    /// `now` holds the pairs that touch, of those with a side among the sorted serials `changed`; every other open pair
    /// with such a side has ended, and the rest go on. Without `changed`, `now` holds every pair that touches.
    void Update(const std::vector<Touching>& now, const std::vector<std::uint64_t>* changed) {
        _found.clear();
        for (std::size_t i = 0; i < now.size(); ++i) _found.push_back({KeyOf(*now[i].first, *now[i].second), i});
        std::ranges::sort(_found, {}, &Contact::key);
        _found.erase(std::ranges::unique(_found, {}, &Contact::key).begin(), _found.end());

        _ended.clear();
        if (changed) {
            for (const std::uint64_t serial : *changed) AppendPairsOf(serial, _ended);
            std::ranges::sort(_ended);
            _ended.erase(std::ranges::unique(_ended).begin(), _ended.end());
        } else {
            for (const auto& [key, touching] : _open) _ended.push_back(key);
        }
        std::erase_if(_ended,
                      [&](const Key& key) { return std::ranges::binary_search(_found, key, {}, &Contact::key); });
        for (const Key& key : _ended) End(key);

        // The new pairs and those that go on, together in the order of their keys, as they have always been told. The
        // next of those that listen is looked up afresh each time, as a hook may end pairs or change who listens.
        Key last{0, 0};
        auto found = _found.begin();
        for (;;) {
            if (_listens && (SceneObject::HierarchyVersion() != _seenVersion ||
                             Component::HearingVersion() != _seenHearing || StayFilters().size() != _seenFilters)) {
                Relisten();
            }
            while (found != _found.end() && found->key <= last) ++found;
            const auto listening = _listening.upper_bound(last);
            if (found == _found.end() && listening == _listening.end()) break;
            const bool isFound = found != _found.end() && (listening == _listening.end() || found->key <= *listening);
            last = isFound ? found->key : *listening;
            const auto open = _open.lower_bound(last);
            if (open != _open.end() && open->first == last) {
                if (_listening.contains(last) && IsUnchanged(open->second, last)) _tell(open->second, Moment::Stay);
            } else if (const Touching& touching = now[found->index]; IsUnchanged(touching, last)) {
                _open.emplace_hint(open, last, touching);
                _newSeconds.push_back({last.second, last.first});
                if (PairListens(touching)) _listening.insert(last);
                _tell(touching, Moment::Enter);
            }
        }
    }

    void EndAllOf(const Collider& collider) {
        const std::uint64_t serial = PhysicsWorld::SerialOf(collider);
        std::vector<Key> ending;
        AppendPairsOf(serial, ending);
        // In the order of the keys, as the hooks have always been told; a hook may end others meanwhile.
        std::ranges::sort(ending);
        for (const Key& key : ending) End(key);
        _listeners.erase(serial);
    }

private:
    struct Contact {
        Key key;
        /// In the list of those found.
        std::size_t index;
    };
    struct Listener {
        Ref<Collider> collider;
        Hearing hearing;
    };

    /// Both still there as they were found, neither switched off nor enabled again since.
    static bool IsUnchanged(const Touching& touching, Key key) {
        const auto& [first, second, point, normal] = touching;
        return first && second && first->IsActiveAndEnabled() && second->IsActiveAndEnabled() &&
               KeyOf(*first, *second) == key;
    }

    const Hearing& HearingOf(const Ref<Collider>& collider) {
        const auto [listener, isNew] = _listeners.try_emplace(PhysicsWorld::SerialOf(*collider), collider);
        if (isNew) listener->second.hearing = _listens(*collider);
        return listener->second.hearing;
    }
    bool PairListens(const Touching& touching) {
        if (!_listens) return false;
        const Hearing first = HearingOf(touching.first);
        const Hearing& second = HearingOf(touching.second);
        return first.all || second.all || (first.filters & second.passes) != 0 || (second.filters & first.passes) != 0;
    }

    /// Components and objects have come or gone, a component started or stopped hearing stays, or a class with a test
    /// of its own was first seen: asks each collider again, and changes only the pairs of those whose answer changed.
    void Relisten() {
        _seenVersion = SceneObject::HierarchyVersion();
        _seenHearing = Component::HearingVersion();
        _seenFilters = StayFilters().size();
        std::vector<Key> pairs;
        for (auto& [serial, listener] : _listeners) {
            const Hearing hearing = listener.collider ? _listens(*listener.collider) : Hearing{};
            if (std::exchange(listener.hearing, hearing) != hearing) AppendPairsOf(serial, pairs);
        }
        for (const Key& key : pairs) {
            if (PairListens(_open.at(key))) {
                _listening.insert(key);
            } else {
                _listening.erase(key);
            }
        }
    }

    /// A step may open pairs by the million, whose keys the other way round are put in order together rather than one
    /// by one, and before anything looks for them.
    void FileNewSeconds() {
        if (_newSeconds.empty()) return;
        std::ranges::sort(_newSeconds);
        auto next = _bySecond.end();
        for (const Key& key : _newSeconds) next = std::next(_bySecond.insert(next, key));
        _newSeconds.clear();
    }

    void End(Key key) {
        FileNewSeconds();
        const auto found = _open.find(key);
        if (found == _open.end()) return;
        const Touching touching = found->second;
        _open.erase(found);
        _bySecond.erase({key.second, key.first});
        _listening.erase(key);
        _tell(touching, Moment::Exit);
    }

    void (*_tell)(const Touching&, Moment);
    Hearing (*_listens)(const Collider&);
    /// Open contacts by (first, second) serial, and their keys again the other way round, of which those opened since
    /// they were last looked at are still to be filed.
    std::map<Key, Touching> _open;
    std::set<Key> _bySecond;
    std::vector<Key> _newSeconds;
    /// The open contacts that something listens to as they go on.
    std::set<Key> _listening;
    /// Each collider's answer, asked again when the hierarchy changes.
    std::unordered_map<std::uint64_t, Listener> _listeners;
    std::uint64_t _seenVersion = ~std::uint64_t{0}, _seenHearing = ~std::uint64_t{0};
    std::size_t _seenFilters = 0;
    std::vector<Contact> _found;
    std::vector<Key> _ended;
};

Hearing HearingOf(const Collider& collider) {
    Hearing hearing;
    std::vector<StayFilter>& filters = StayFilters();
    const Ref<SceneObject> own = collider.Owner();
    const Ref<Rigidbody> body = collider.AttachedRigidbody();
    for (const Ref<SceneObject>& object : {own, body && body->Owner() != own ? body->Owner() : nullptr}) {
        for (std::size_t i = 0; object && i < object->ComponentList().size(); ++i) {
            const Component& component = *object->ComponentList()[i];
            const ComponentClass& heard = component.Class();
            if (!heard.hasTriggerStay || !component.HearsStays()) continue;
            auto filter = std::ranges::find(filters, heard.hearsStaysOf);
            if (heard.hearsStaysOf && filter == filters.end()) filter = filters.insert(filter, heard.hearsStaysOf);
            const auto bit = filter - filters.begin();
            if (!heard.hearsStaysOf || bit >= 64) {
                hearing.all = true;
            } else {
                hearing.filters |= std::uint64_t{1} << bit;
            }
        }
    }
    for (std::size_t bit = 0; bit < std::min<std::size_t>(filters.size(), 64); ++bit) {
        // One that fails is heard, as it was before it could say.
        bool passes = true;
        Guarded(own.Get(), "a test of stays", [&] { passes = filters[bit](*own); });
        if (passes) hearing.passes |= std::uint64_t{1} << bit;
    }
    return hearing;
}

/// What is known of an enabled collider as of the last step.
struct Entry {
    Ref<Collider> collider;
    /// In the tree of its kind, which holds each collider's bounds grown a little so that small moves need not change
    /// it.
    int proxy = b2_nullNode;
    bool inTriggers = false;
    Rect bounds;
    std::uint32_t version = 0;
    bool trigger = false;
    /// Colliders on one body never touch each other.
    Lifetime body;
    /// Since the last step: its shapes or its kind, or only its body.
    bool changed = true, rebodied = false;
};

struct World {
    std::vector<Ref<Collider>> colliders;
    /// By serial, which is the order of enabling.
    std::map<std::uint64_t, Entry> entries;
    /// Triggers and solid colliders apart, as two solid ones are no pair.
    b2DynamicTree triggers, solids;
    std::vector<std::uint64_t> changed;
    std::vector<Touching> touching;
    std::vector<Key> pairs;
    ContactBook overlaps{TellOverlap, HearingOf}, collisions{TellCollision, nullptr};
    std::uint64_t lastSerial = 0;
};

b2DynamicTree& TreeOf(World& world, bool triggers) {
    return triggers ? world.triggers : world.solids;
}

World& TheWorld() {
    static World& world = *new World;
    return world;
}

Lifetime BodyOf(const Collider& collider) {
    const Ref<Rigidbody> body = collider.AttachedRigidbody();
    return body ? body.GetLifetime() : Lifetime{};
}

bool AreOneThing(const Collider& a, const Collider& b) {
    return a.Owner() == b.Owner() || (a.AttachedRigidbody() && a.AttachedRigidbody() == b.AttachedRigidbody());
}

bool IsFinite(const Rect& bounds) {
    return std::isfinite(bounds.x) && std::isfinite(bounds.y) && std::isfinite(bounds.width) &&
           std::isfinite(bounds.height);
}

/// A margin beyond any that geometry::Touch allows.
b2AABB BoxOf(const Rect& bounds, float margin = 0.f) {
    if (!IsFinite(bounds)) return {{0.f, 0.f}, {0.f, 0.f}};
    return {{bounds.x - margin, bounds.y - margin},
            {bounds.x + bounds.width + margin, bounds.y + bounds.height + margin}};
}

/// Overlaps have always been looked for by sweeping from left to right, which passes by bounds that touch only within
/// geometry::Touch's tolerance at the side of the one further left.
bool MeetInSweep(const Rect& a, const Rect& b) {
    const Rect& left = a.x <= b.x ? a : b;
    const Rect& right = a.x <= b.x ? b : a;
    return right.x <= left.x + left.width;
}

/// Tests the pair anew.
bool AreTouching(const Entry& a, const Entry& b) {
    if (!(a.trigger || b.trigger) || !MeetInSweep(a.bounds, b.bounds) || !geometry::Touch(a.bounds, b.bounds)) {
        return false;
    }
    const Collider& first = *a.collider;
    const Collider& second = *b.collider;
    return !AreOneThing(first, second) && first.Overlaps(second);
}

/// Lists, of the pairs with a collider that changed since the last step, those that overlap now. Two colliders that
/// have not changed are not looked at again.
void FindOverlaps(World& world) {
    world.changed.clear();
    for (auto& [serial, entry] : world.entries) {
        const Collider& collider = *entry.collider;
        const Rect bounds = collider.Bounds();
        const std::uint32_t version = PhysicsWorld::VersionOf(collider);
        entry.changed = std::exchange(entry.version, version) != version;
        entry.changed |= std::exchange(entry.trigger, collider.IsTrigger()) != collider.IsTrigger();
        entry.rebodied = std::exchange(entry.body, BodyOf(collider)) != entry.body;
        if (entry.changed) {
            entry.bounds = bounds;
            if (entry.inTriggers == entry.trigger) {
                TreeOf(world, entry.trigger).MoveProxy(entry.proxy, BoxOf(bounds), {0.f, 0.f});
            } else {
                TreeOf(world, entry.inTriggers).DestroyProxy(entry.proxy);
                entry.inTriggers = entry.trigger;
                entry.proxy = TreeOf(world, entry.trigger).CreateProxy(BoxOf(bounds), &entry);
            }
        }
        if (entry.changed || entry.rebodied) world.changed.push_back(serial);
    }

    for (const std::uint64_t serial : world.changed) {
        const Entry& entry = world.entries.at(serial);
        if (entry.changed) {
            if (!IsFinite(entry.bounds)) continue;
            struct Query {
                const Entry& entry;
                World& world;
                const b2DynamicTree& tree;
                bool QueryCallback(int proxy) {
                    const Entry& other = *static_cast<const Entry*>(tree.GetUserData(proxy));
                    const std::uint64_t otherSerial = PhysicsWorld::SerialOf(*other.collider);
                    const std::uint64_t serial = PhysicsWorld::SerialOf(*entry.collider);
                    // A pair of two that changed is tested once, from the earlier.
                    if (otherSerial == serial || (other.changed && otherSerial < serial)) return true;
                    const Entry& first = serial < otherSerial ? entry : other;
                    const Entry& second = serial < otherSerial ? other : entry;
                    if (AreTouching(first, second)) world.touching.push_back({first.collider, second.collider, {}, {}});
                    return true;
                }
            };
            for (const b2DynamicTree* tree : {&world.triggers, entry.trigger ? &world.solids : nullptr}) {
                if (!tree) continue;
                Query query{entry, world, *tree};
                tree->Query(&query, BoxOf(entry.bounds, kTouchingMargin));
            }
        } else {
            // Only its body changed: an overlap goes on unless the two are now one thing, and none begins.
            world.pairs.clear();
            world.overlaps.AppendPairsOf(serial, world.pairs);
            for (const Key& key : world.pairs) {
                const Touching& open = world.overlaps.Open(key);
                const Entry& other = world.entries.at(key.first == serial ? key.second : key.first);
                if (!other.changed && !AreOneThing(*open.first, *open.second)) world.touching.push_back(open);
            }
        }
    }
}

}  // namespace

ENGINE_FRAME_STEP(Physics, PhysicsWorld::Step);

void PhysicsWorld::Add(Collider& collider) {
    World& world = TheWorld();
    collider._serial = ++world.lastSerial;
    world.colliders.emplace_back(&collider);
    Entry& entry = world.entries.try_emplace(collider._serial, Entry{&collider}).first->second;
    entry.body = BodyOf(collider);
    entry.proxy = world.solids.CreateProxy(BoxOf({}), &entry);
}

void PhysicsWorld::Remove(Collider& collider) {
    World& world = TheWorld();
    const Ref<Collider> leaving = &collider;
    std::erase(world.colliders, leaving);
    if (const auto entry = world.entries.find(collider._serial); entry != world.entries.end()) {
        TreeOf(world, entry->second.inTriggers).DestroyProxy(entry->second.proxy);
        world.entries.erase(entry);
    }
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
    world.collisions.Update(world.touching, nullptr);

    world.touching.clear();
    FindOverlaps(world);
    world.overlaps.Update(world.touching, &world.changed);
}

}  // namespace engine
