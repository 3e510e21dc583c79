/*
 * Runs the physics solver on a copy of the game's bodies, solid colliders and hinges. Step copies
 * poses, fixtures, hinges, mass and velocities into Box2D, advances it, then writes velocities and
 * poses back and lists the contacts. Everything is kept in one shared Simulation, where the pose
 * last written to an object tells a move by game code from the module's own. ShowBetweenSteps puts
 * objects at blended poses, and ShowTruePoses has to undo that before game code and the next step
 * read them.
 */
#include "engine/physics/dynamics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/time.h"
#include "engine/physics/geometry.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8, kPositionIterations = 3;
/// Slower than this is the solver's noise, which game code would take for rising or falling.
constexpr float kRestingSpeed = 1e-3f;
/// Shapes that differ by less are the same shape, seen through rounding errors.
constexpr float kSameShape = 5e-3f;
/// Box2D refuses anything smaller.
constexpr float kLeastLength = 0.02f, kLeastArea = 1e-3f;

b2Vec2 ToBox(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromBox(b2Vec2 v) {
    return {v.x, v.y};
}

struct Pose {
    Vec2 position;
    float degrees = 0.f;
    bool operator==(const Pose&) const = default;
};

/// An object turned about y runs its z angle the other way round.
float Handedness(Vec3 angles) {
    return std::cos(angles.y * kDegToRad) < 0.f ? -1.f : 1.f;
}

// An object at y = 180 and z = 30 reads as -30 degrees; Place multiplies by the same sign, so
// reading and writing undo each other.
Pose PoseOf(const SceneObject& object) {
    const Vec3 angles = object.EulerAngles();
    return {object.Position(), angles.z * Handedness(angles)};
}

struct Body {
    Ref<Rigidbody> component;
    b2Body* body = nullptr;
    Pose previous, current;
    /// As the object had it when it was last placed. If it differs now, the game has moved the object.
    Pose placed;
    bool shownBetween = false;

    void Place(Pose pose) {
        SceneObject& object = *component->Owner();
        object.SetPositionXY(pose.position);
        if (!component->freezeRotation) {
            const Vec3 angles = object.EulerAngles();
            object.SetEulerAngles({angles.x, angles.y, pose.degrees * Handedness(angles)});
        }
        // Read back instead of copied from `pose`: 370 degrees may return as 10, and
        // WasMovedByHand compares exactly.
        placed = PoseOf(object);
    }
    bool WasMovedByHand() const { return PoseOf(*component->Owner()) != placed; }
};

/// The fixtures of one solid collider. One without a Rigidbody is part of the ground.
struct Solid {
    Ref<Collider> collider;
    b2Body* body = nullptr;
    std::vector<b2Fixture*> fixtures;
    /// In the body's frame.
    std::vector<ConvexShape> shapes;
    std::uint32_t version = 0;
    bool wanted = true;
};

struct Hinge {
    Ref<HingeJoint> component;
    b2Joint* joint = nullptr;
};

struct Simulation {
    b2World world{{0.f, 0.f}};
    // Must stay declared after `world`, which its initializer uses. A new body is static, as the
    // ground remains.
    b2Body* ground = NewBody();
    std::vector<Body> bodies;
    /// By the collider's serial, which the fixtures carry too.
    std::map<std::uint64_t, Solid> solids;
    std::vector<Hinge> hinges;
    /// Game time that has passed since the last step.
    float unsimulated = 0.f;

    b2Body* NewBody() {
        b2BodyDef definition;
        // There are few bodies, and one that sleeps would miss the ground being moved from under it.
        definition.allowSleep = false;
        return world.CreateBody(&definition);
    }
    b2Body* BodyOf(Ref<Rigidbody> component) {
        // A collider without a Rigidbody passes an empty reference, finds nothing and so lands on
        // the ground body.
        const auto found = std::ranges::find(bodies, component, &Body::component);
        return found == bodies.end() ? ground : found->body;
    }
};

Simulation& TheSimulation() {
    // Never destroyed, so that components removed while the program exits still find it.
    static Simulation& simulation = *new Simulation;
    return simulation;
}

void AddFixtures(Solid& solid, const ConvexShape& shape) {
    const auto add = [&](const b2Shape& piece) {
        b2FixtureDef definition;
        definition.shape = &piece;
        // Any equal density will do, since MirrorMass rescales the total.
        definition.density = 1.f;
        definition.userData.pointer = PhysicsWorld::SerialOf(*solid.collider);
        solid.fixtures.push_back(solid.body->CreateFixture(&definition));
    };
    const auto addPolygon = [&](std::span<const Vec2> points) {
        const Vec2 size = geometry::BoundsOf(points).Size();
        // SignedArea gives twice the area, so a polygon is dropped below 0.0005 square units.
        if (std::abs(geometry::SignedArea(points)) < kLeastArea || std::min(size.x, size.y) < kLeastLength) return;
        std::array<b2Vec2, b2_maxPolygonVertices> corners;
        std::ranges::transform(points, corners.begin(), ToBox);
        b2PolygonShape polygon;
        polygon.Set(corners.data(), static_cast<int>(points.size()));
        add(polygon);
    };

    const std::vector<Vec2>& points = shape.points;
    if (shape.radius > 0.f) {
        for (const Vec2& center : points) {
            b2CircleShape circle;
            circle.m_p = ToBox(center);
            circle.m_radius = shape.radius;
            add(circle);
        }
        const Vec2 a = points.front(), b = points.back(), along = Normalized(b - a);
        // Box2D surrounds polygons with a skin of b2_polygonRadius; the slab is narrower by that
        // much to lie flush with the end circles.
        const Vec2 side = Vec2(-along.y, along.x) * (shape.radius - b2_polygonRadius);
        addPolygon(std::array{a - side, b - side, b + side, a + side});
    } else if (points.size() == 2) {
        b2EdgeShape edge;
        edge.SetTwoSided(ToBox(points[0]), ToBox(points[1]));
        if (glm::distance(points[0], points[1]) >= kLeastLength) add(edge);
    } else {
        // A fan of polygons, each within Box2D's limit.
        for (std::size_t first = 1; first + 1 < points.size(); first += b2_maxPolygonVertices - 2) {
            // Each fan piece starts at point 0 and shares an edge with the one before. With a
            // limit of eight, ten points give 0 to 7 and then 0, 7, 8, 9.
            std::vector<Vec2> piece{points[0]};
            piece.insert(piece.end(), &points[first],
                         points.data() + std::min(first + b2_maxPolygonVertices - 1, points.size()));
            addPolygon(piece);
        }
    }
}

void DropFixtures(Solid& solid) {
    for (b2Fixture* fixture : solid.fixtures) solid.body->DestroyFixture(fixture);
    solid.fixtures.clear();
}

bool HasShapes(const Solid& solid, const std::vector<ConvexShape>& inWorld) {
    // Compares through the body's present transform, so a collider that moved along with its body
    // counts as unchanged. The bodies must therefore have their poses by now.
    return std::ranges::equal(solid.shapes, inWorld, [&](const ConvexShape& had, const ConvexShape& now) {
        return std::abs(had.radius - now.radius) < kSameShape &&
               std::ranges::equal(had.points, now.points, [&](Vec2 local, Vec2 world) {
                   return glm::distance(FromBox(solid.body->GetWorldPoint(ToBox(local))), world) < kSameShape;
               });
    });
}

void MirrorCollider(Simulation& simulation, Collider& collider) {
    Solid& solid = simulation.solids[PhysicsWorld::SerialOf(collider)];
    solid.collider = &collider;
    solid.wanted = true;
    b2Body* const body = simulation.BodyOf(collider.AttachedRigidbody());
    // Has to run before VersionOf, because it is the call that rebuilds the shapes and raises the
    // version.
    const std::vector<ConvexShape>& shapes = collider.WorldShapes();
    const bool changed =
        std::exchange(solid.version, PhysicsWorld::VersionOf(collider)) != PhysicsWorld::VersionOf(collider);
    // The version also rises when the solver itself moved the object, so HasShapes has the last
    // word. Rebuilding fixtures needlessly would throw away their contacts and the solver's stored
    // impulses.
    if (solid.body != body || (changed && !HasShapes(solid, shapes))) {
        DropFixtures(solid);
        solid.body = body;
        solid.shapes = shapes;
        for (ConvexShape& shape : solid.shapes) {
            for (Vec2& point : shape.points) point = FromBox(body->GetLocalPoint(ToBox(point)));
            AddFixtures(solid, shape);
        }
    }

    static const PhysicsMaterial& plain = *new PhysicsMaterial;
    const auto material = collider.GetMaterial();
    // Set at every mirroring, since a material can change without the shapes' version rising.
    for (b2Fixture* fixture : solid.fixtures) {
        fixture->SetFriction((material ? *material : plain).friction);
        fixture->SetRestitution((material ? *material : plain).bounciness);
    }
}

void MirrorColliders(Simulation& simulation) {
    for (auto& [serial, solid] : simulation.solids) solid.wanted = false;
    for (const Ref<Collider>& collider : PhysicsWorld::Colliders()) {
        if (!collider->IsTrigger()) MirrorCollider(simulation, *collider);
    }
    for (auto& [serial, solid] : simulation.solids) {
        // Fixtures have to go before their entry: ListContacts looks up the serials of touching
        // fixtures with at(), which throws when one is missing.
        if (!solid.wanted) DropFixtures(solid);
    }
    std::erase_if(simulation.solids, [](const auto& entry) { return !entry.second.wanted; });
    // A Box2D contact keeps the friction and restitution mixed when it began; the resets make it
    // take the fixtures' present values.
    for (b2Contact* contact = simulation.world.GetContactList(); contact; contact = contact->GetNext()) {
        contact->ResetFriction();
        contact->ResetRestitution();
    }
}

void MirrorPose(Body& entry) {
    const Rigidbody& component = *entry.component;
    b2Body& body = *entry.body;
    body.SetType(component.Type() == BodyType::Dynamic ? b2_dynamicBody
                 : component.IsKinematic()             ? b2_kinematicBody
                                                       : b2_staticBody);
    body.SetFixedRotation(component.freezeRotation);
    body.SetGravityScale(component.gravityScale);
    body.SetLinearDamping(component.linearDrag);
    body.SetAngularDamping(component.angularDrag);
    if (entry.WasMovedByHand()) {
        // If the turn so far is 370 degrees and the object now reads 20, `current` becomes 380.
        entry.placed = PoseOf(*component.Owner());
        // Keeps count of whole turns, which a hinge's limits go by.
        entry.current = {entry.placed.position,
                         entry.current.degrees + DeltaAngle(entry.current.degrees, entry.placed.degrees)};
        body.SetTransform(ToBox(entry.current.position), entry.current.degrees * kDegToRad);
    }
    entry.previous = entry.current;
}

/// The mass is the component's; the shapes only say how it is spread.
void MirrorMass(b2Body& body, float mass) {
    // Goes back to the mass of the fixtures, undoing the values set in the last step; the fixtures
    // must be in place by now.
    body.ResetMassData();
    b2MassData data;
    body.GetMassData(&data);
    // Inertia grows with mass: 8 at a shape mass of 4 becomes 4 for a component mass of 2. Without
    // fixtures the mass itself stands in, so the body can still turn.
    data.I = data.mass > 0.f ? data.I * mass / data.mass : mass;
    data.mass = mass;
    body.SetMassData(&data);
}

void MirrorHinge(Simulation& simulation, Hinge& hinge) {
    const HingeJoint& component = *hinge.component;
    b2Body* const swinging = simulation.BodyOf(component.GetComponent<Rigidbody>());
    b2Body* const holder = simulation.BodyOf(component.connected);
    // The joint is made once. While the object has no body, or both ends are the same body, it is
    // tried again at the next step.
    if (hinge.joint || swinging == simulation.ground || swinging == holder) return;
    b2RevoluteJointDef definition;
    // Initialize takes the present angle between the bodies as zero, so the limits count from the
    // pose at this moment.
    definition.Initialize(holder, swinging, ToBox(component.Owner()->TransformPoint({component.anchor, 0.f})));
    // The ground is every collider that has no body: hanging from it must not mean passing through them all.
    definition.collideConnected = holder == simulation.ground;
    if (component.limits) {
        definition.enableLimit = true;
        definition.lowerAngle = component.limits->x * kDegToRad;
        definition.upperAngle = component.limits->y * kDegToRad;
    }
    hinge.joint = simulation.world.CreateJoint(&definition);
}

void ListContacts(Simulation& simulation, std::vector<Touching>& touching) {
    for (b2Contact* contact = simulation.world.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        const std::uint64_t a = contact->GetFixtureA()->GetUserData().pointer,
                            b = contact->GetFixtureB()->GetUserData().pointer;
        // The lower serial goes first. Box2D's normal points from A to B, so it is turned round
        // when A has the higher serial and thus runs from the first collider to the second.
        touching.push_back({simulation.solids.at(std::min(a, b)).collider,
                            simulation.solids.at(std::max(a, b)).collider, FromBox(manifold.points[0]),
                            FromBox(manifold.normal) * (a < b ? 1.f : -1.f)});
    }
}

bool CanMove(const Body& entry) {
    const Rigidbody& body = *entry.component;
    return body.Type() == BodyType::Dynamic ||
           (body.IsKinematic() && (body.Velocity() != Vec2(0.f) || body.AngularVelocity() != 0.f));
}

}  // namespace

ENGINE_FRAME_STEP(Input, Dynamics::ShowTruePoses);
ENGINE_FRAME_STEP(Animation, Dynamics::ShowBetweenSteps);

void Dynamics::Add(Rigidbody& body) {
    // The poses start at zero, so an object anywhere else counts as moved by hand, and MirrorPose
    // adopts its place at the first step.
    TheSimulation().bodies.push_back({&body, TheSimulation().NewBody()});
}

void Dynamics::Remove(Rigidbody& body) {
    Simulation& simulation = TheSimulation();
    b2Body* const leaving = simulation.BodyOf(&body);
    if (leaving == simulation.ground) return;
    // Its fixtures and joints go with it.
    std::erase_if(simulation.solids, [&](const auto& entry) { return entry.second.body == leaving; });
    for (Hinge& hinge : simulation.hinges) {
        if (hinge.joint && (hinge.joint->GetBodyA() == leaving || hinge.joint->GetBodyB() == leaving))
            hinge.joint = nullptr;
    }
    std::erase_if(simulation.bodies, [&](const Body& entry) { return entry.body == leaving; });
    // Comes last, because the loop above still reads the joints that die with the body.
    simulation.world.DestroyBody(leaving);
}

void Dynamics::Add(HingeJoint& hinge) {
    TheSimulation().hinges.push_back({&hinge});
}

void Dynamics::Remove(HingeJoint& hinge) {
    Simulation& simulation = TheSimulation();
    const auto found = std::ranges::find(simulation.hinges, Ref(&hinge), &Hinge::component);
    if (found == simulation.hinges.end()) return;
    if (found->joint) simulation.world.DestroyJoint(found->joint);
    simulation.hinges.erase(found);
}

void Dynamics::Step(std::vector<Touching>& touching) {
    Simulation& simulation = TheSimulation();
    // May go below zero until ShowBetweenSteps adds the frame's time: with steps of 0.02 and a
    // frame of 0.05, two steps leave -0.04 and then 0.01, a share of one half.
    simulation.unsimulated -= Time::kFixedDelta;
    if (std::ranges::none_of(simulation.bodies, CanMove)) {
        // Ends a blend still in progress. Nothing is added to `touching` in this case.
        for (Body& entry : simulation.bodies) entry.previous = entry.current;
        return;
    }

    // The order matters: fixtures and hinge anchors are converted with the bodies' transforms, and
    // the mass is spread by the fixtures.
    for (Body& entry : simulation.bodies) MirrorPose(entry);
    MirrorColliders(simulation);
    for (Hinge& hinge : simulation.hinges) MirrorHinge(simulation, hinge);
    for (Body& entry : simulation.bodies) {
        Rigidbody& component = *entry.component;
        MirrorMass(*entry.body, component.mass);
        entry.body->SetLinearVelocity(ToBox(component._velocity));
        entry.body->SetAngularVelocity(component.freezeRotation ? 0.f : component._angularVelocity * kDegToRad);
        // Forces gathered since the last simulated step act for one step and are then cleared.
        entry.body->ApplyForceToCenter(ToBox(std::exchange(component._force, Vec2(0.f))), true);
    }

    simulation.world.SetGravity(ToBox(Physics::gravity));
    simulation.world.Step(Time::kFixedDelta, kVelocityIterations, kPositionIterations);

    for (Body& entry : simulation.bodies) {
        if (!CanMove(entry)) continue;
        const Vec2 velocity = FromBox(entry.body->GetLinearVelocity());
        // Each axis by itself: (0.0004, -3) becomes (0, -3).
        entry.component->_velocity = velocity * glm::step(kRestingSpeed, glm::abs(velocity));
        entry.component->_angularVelocity = entry.body->GetAngularVelocity() * kRadToDeg;
        entry.current = {FromBox(entry.body->GetPosition()), entry.body->GetAngle() * kRadToDeg};
        entry.Place(entry.current);
    }
    ListContacts(simulation, touching);
}

void Dynamics::ShowBetweenSteps() {
    Simulation& simulation = TheSimulation();
    simulation.unsimulated = Clamp(simulation.unsimulated + Time::Delta(), 0.f, Time::kFixedDelta);
    const float share = simulation.unsimulated / Time::kFixedDelta;
    for (Body& entry : simulation.bodies) {
        // An object the game has moved since the step stays where it was put.
        entry.shownBetween = entry.previous != entry.current && !entry.WasMovedByHand();
        if (!entry.shownBetween) continue;
        entry.Place({Lerp(entry.previous.position, entry.current.position, share),
                     Lerp(entry.previous.degrees, entry.current.degrees, share)});
    }
}

void Dynamics::ShowTruePoses() {
    for (Body& entry : TheSimulation().bodies) {
        // The flag is cleared even when the game has moved the object, whose new place then
        // stands.
        if (std::exchange(entry.shownBetween, false) && !entry.WasMovedByHand()) entry.Place(entry.current);
    }
}

}  // namespace engine
