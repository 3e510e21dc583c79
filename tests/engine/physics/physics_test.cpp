/*
 * Builds small scenes from YAML and checks collider shapes, queries, trigger and collision hooks,
 * and moving bodies. Queries can be asked straight after spawning, while hooks and motion need
 * frames to run so that physics can step. The hook tests hang listening components on the objects
 * and compare their logs as strings, so both the set of calls and their order are fixed. Expected
 * numbers follow from the shapes and from a gravity of 9.81.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "engine/base/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/pictures.h"
#include "tests/support/scene_test.h"

using namespace engine;
using test::RunFrames;
using test::RunSeconds;
using test::Spawn;

namespace {

// Writes enters, exits and contacts into one string, which keeps their order, and only counts
// stays.
struct Feeler : Component {
    void OnTriggerEnter(Collider& other) override {
        log += "+" + other.Owner()->Name();
        // Runs after the log entry, so a callback that destroys things finds the enter already
        // written.
        onEnter();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { log += "-" + other.Owner()->Name(); }
    void OnCollisionEnter(const Collision& collision) override {
        // A normal pointing nearly straight up means that the object came down on top of
        // something.
        log += collision.normal.y > 0.9f ? "landed" : "bumped";
    }

    std::string log;
    int stays = 0;
    Callback onEnter;
};

// Centred half a unit down and 1 high, so its surface is at y = 0.
constexpr char kGround[] = "{name: Ground, at: [0, -0.5], BoxCollider: {size: [100, 1]}}";

TEST(Colliders, FollowScaleMirrorAndShape) {
    struct Case {
        const char* yaml;
        Vec2 inside, outside;
    };
    // The half turn mirrors the first box to x = -5 to -3. The turned square's corner reaches
    // 1.41, but (0.9, 0.9) lies 1.27 along a side's normal, past its 1. The circle's radius
    // becomes 1, short of the 1.13 to (0.8, 0.8). The capsule's round cap leaves out a corner its
    // box would hold, and the L-shape must keep its notch, which a convex hull would fill.
    const Case cases[] = {
        {"{rotation: [0, 180, 0], scale: [2, 1, 0], BoxCollider: {offset: [2, 0]}}", {-4.9f, 0.f}, {4.f, 0.f}},
        {"{rotation: 45, BoxCollider: {size: [2, 2]}}", {1.3f, 0.f}, {0.9f, 0.9f}},
        {"{scale: 2, CircleCollider: {}}", {0.f, 0.95f}, {0.8f, 0.8f}},
        {"{CapsuleCollider: {size: [1, 3]}}", {0.45f, 0.9f}, {0.45f, 1.45f}},
        {"{PolygonCollider: {points: [[0, 0], [0, 3], [1, 3], [1, 1], [3, 1], [3, 0]]}}", {2.5f, 0.5f}, {1.5f, 1.5f}},
    };
    for (const Case& shape : cases) {
        const auto object = Spawn(shape.yaml);
        EXPECT_TRUE(Physics::OverlapPoint(shape.inside)) << shape.yaml;
        EXPECT_FALSE(Physics::OverlapPoint(shape.outside)) << shape.yaml;
        // Every case stands near the origin, so a shape left behind could answer for the next one.
        DestroyImmediate(object);
    }
}

TEST(Colliders, AFittedOneFollowsItsSprite) {
    const auto object = Spawn("{SpriteRenderer: {}, BoxCollider: {fit: sprite}}");
    for (const float size : {1.f, 3.f}) {
        object->GetComponent<SpriteRenderer>()->sprite = test::PlainSprite(Color::White(), size);
        // No frame runs between the change of sprite and the question, so the fit must be brought
        // up to date on demand.
        EXPECT_NEAR(object->GetComponent<Collider>()->Bounds().width, size, 1e-4f);
    }
}

TEST(PhysicsQueries, RaysHitNearestFirstWithinTheirLengthAndLayers) {
    Spawn("{name: Floor, layer: 16, at: [0, -4.5], BoxCollider: {size: [18, 1]}}");
    Spawn("{name: Ball, at: [0.6, -2], CircleCollider: {radius: 1, trigger: true}}");
    const auto hits = Physics::RaycastAll({0.f, 3.f}, {0.f, -1.f});
    ASSERT_EQ(hits.size(), 2u);
    // The ray passes 0.6 beside the ball's centre: -2 + sqrt(1 - 0.36) = -1.2. The floor's top is
    // at -4.5 + 0.5 = -4.
    EXPECT_NEAR(hits[0].point.y, -1.2f, 1e-3f);
    EXPECT_NEAR(hits[1].point.y, -4.f, 1e-4f);
    // The mask holds only layer 16, so the ray goes through the nearer ball.
    EXPECT_EQ(Physics::Raycast({0.f, 3.f}, {0.f, -1.f}, kUnlimited, 1 << 16).collider->Owner()->Name(), "Floor");
    // From y = 3 a length of 4 ends at -1, just short of the ball at -1.2.
    EXPECT_FALSE(Physics::Raycast({0.f, 3.f}, {0.f, -1.f}, 4.f));
    EXPECT_FALSE(Physics::Raycast({0.f, 3.f}, {0.f, 1.f}));
    // With no direction the ray is a point, and it hits the collider it starts in.
    EXPECT_TRUE(Physics::Raycast({0.6f, -2.f}, {0.f, 0.f}));

    const auto swept = Physics::BoxCastAll({-2.f, 3.f}, {6.f, 0.1f}, 0.f, {0.f, -1.f});
    ASSERT_EQ(swept.size(), 2u);
    // The box spans x from -5 to 1 and meets the ball at its top, y = -1. Its lower edge starts at
    // 2.95, which makes 3.95.
    EXPECT_NEAR(swept[0].distance, 3.95f, 1e-3f);
    EXPECT_GT(swept[0].point.y, -2.f);
}

TEST(PhysicsQueries, WhatIsDrawnOnTopComesFirst) {
    for (const char* order : {"1", "9", "5"}) {
        // The quotes keep the name a string in YAML; bare, it would be a number.
        Spawn(fmt::format("{{name: '{0}', SpriteRenderer: {{order: {0}}}, BoxCollider: {{}}}}", order));
    }
    std::string found;
    // All three share one place, and neither their spawn order nor its reverse gives 951.
    for (const auto& collider : Physics::OverlapPointAll({0.f, 0.f})) found += collider->Owner()->Name();
    EXPECT_EQ(found, "951");
}

TEST(Triggers, TellBothSidesWhenMovedByHandAndEndWithTheCollider) {
    const auto seat = Spawn("{name: Seat, BoxCollider: {trigger: true}}")->AddComponent<Feeler>();
    const auto doll = Spawn("{name: Doll, at: [5, 0], CircleCollider: {}}")->AddComponent<Feeler>();
    Spawn("{name: Wall, at: [5, 0], BoxCollider: {}}");
    // At 0.8 the half widths, 0.5 + 0.5, still overlap; at 5 the doll is inside the wall, where
    // neither is a trigger, so nothing is told.
    for (const float x : {0.8f, 5.f, 0.f}) {
        doll->Owner()->SetPositionXY({x, 0.f});
        RunSeconds(0.2f);
    }
    EXPECT_EQ(doll->log, "+Seat-Seat+Seat");
    // Two visits of 0.2 s, with about nine stays in each.
    EXPECT_NEAR(seat->stays, 18, 2);

    doll->Owner()->SetActive(false);
    // No frame has run since the doll was switched off, so the exit is told at once.
    EXPECT_EQ(seat->log, "+Doll-Doll+Doll-Doll");
}

// Where a doll stands in two zones at once, the one that tells her last wins, so the order must not wander.
TEST(Triggers, StayInTheSameOrderEveryStep) {
    struct Zones : Component {
        void OnTriggerStay(Collider& zone) override { heard += zone.Owner()->Name(); }
        std::string heard;
    };
    const auto doll = Spawn("{name: Doll, CircleCollider: {radius: 0.2}}")->AddComponent<Zones>();
    for (const char* zone : {"B", "A", "C"}) Spawn(fmt::format("{{name: {}, BoxCollider: {{trigger: true}}}}", zone));
    for (int step = 0; step < 4; ++step) {
        // A small move each round makes the doll be looked at again while it stays in all three
        // zones, which is when the order could change.
        doll->Owner()->SetPositionXY({0.01f * static_cast<float>(step), 0.f});
        RunFrames(3);
    }
    // The order is that of spawning, neither by name nor by distance.
    EXPECT_EQ(doll->heard.substr(0, 12), "BACBACBACBAC");
}

TEST(Triggers, AHookMayDestroyEitherSide) {
    const auto basket = Spawn("{name: Basket, BoxCollider: {trigger: true}}")->AddComponent<Feeler>();
    const auto apple = Spawn("{name: Apple, BoxCollider: {}}");
    const auto pear = Spawn("{name: Pear, BoxCollider: {}}");
    // Both overlaps begin in the same step. The first enter destroys both objects: Apple's exit
    // follows, and Pear's enter, though due, must not be told.
    basket->onEnter = [&] {
        DestroyImmediate(apple);
        DestroyImmediate(pear);
    };
    RunSeconds(0.2f);
    EXPECT_EQ(basket->log, "+Apple-Apple");
}

// Only colliders that moved or changed are looked at again; what holds still must keep its overlaps all the same.
// Pieces move, turn, grow, switch kind and switch off at random, and after every step the overlaps told are those there
// are.
TEST(Triggers, TellWhatOverlapsAfterEveryStepWhateverMoves) {
    struct Pairs : Component {
        // A failed insert would be a second enter with no exit between; an erase that removes
        // nothing, an exit with no enter.
        void OnTriggerEnter(Collider& other) override { EXPECT_TRUE(open.insert(other.Owner()->Name()).second); }
        void OnTriggerExit(Collider& other) override { EXPECT_EQ(open.erase(other.Owner()->Name()), 1u); }
        std::set<std::string> open;
    };
    constexpr int kPieces = 24;
    // A fixed seed, so that a failure comes back at the same step.
    std::mt19937 random(7);
    const auto any = [&](float from, float to) { return std::uniform_real_distribution(from, to)(random); };
    std::vector<Ref<Pairs>> pieces;
    for (int piece = 0; piece < kPieces; ++piece) {
        // A third are circles and every other one starts as a trigger. The names must differ,
        // because the sets hold names.
        pieces.push_back(Spawn(fmt::format("{{name: P{}, at: [{}, {}], {}: {{trigger: {}}}}}", piece, any(-3, 3),
                                           any(-3, 3), piece % 3 ? "BoxCollider" : "CircleCollider", piece % 2 == 0))
                             ->AddComponent<Pairs>());
    }
    for (int step = 0; step < 150; ++step) {
        for (const Ref<Pairs>& piece : pieces) {
            SceneObject& object = *piece->Owner();
            // One roll picks at most one change: 10% move, 5% turn, 5% scale, 3% switch kind and
            // 3% switch on or off. The other 74% hold still, which puts the kept overlaps to the
            // test.
            const float roll = any(0, 1);
            if (roll < 0.1f)
                object.SetPositionXY({any(-3, 3), any(-3, 3)});
            else if (roll < 0.15f)
                object.SetEulerAngles({0.f, 0.f, any(0, 90)});
            else if (roll < 0.2f)
                object.SetLocalScale(Vec3(any(0.5f, 2.f)));
            else if (roll < 0.23f)
                object.GetComponent<Collider>()->SetIsTrigger(!object.GetComponent<Collider>()->IsTrigger());
            else if (roll < 0.26f)
                object.SetActive(!object.IsActiveSelf());
        }
        // Lets physics step before the overlaps told are compared.
        RunFrames(2);
        for (const Ref<Pairs>& piece : pieces) {
            const Ref<Collider> mine = piece->GetComponent<Collider>();
            std::set<std::string> overlapping;
            for (const Ref<Pairs>& other : pieces) {
                const Ref<Collider> theirs = other->GetComponent<Collider>();
                // The truth is worked out afresh from every pair: both switched on, at least one a
                // trigger, and shapes that overlap. For a piece that is off the set is empty, so
                // it too must have been told its exits.
                if (other != piece && mine->IsActiveAndEnabled() && theirs->IsActiveAndEnabled() &&
                    (mine->IsTrigger() || theirs->IsTrigger()) && mine->Overlaps(*theirs))
                    overlapping.insert(other->Owner()->Name());
            }
            ASSERT_EQ(piece->open, overlapping) << piece->Owner()->Name() << " at step " << step;
        }
    }
}

// Colliders on one body are one thing: their overlap ends when they come to share a body, though neither moved.
TEST(Triggers, EndWhenBothComeOntoOneBody) {
    const auto seat = Spawn("{name: Seat, BoxCollider: {trigger: true}}")->AddComponent<Feeler>();
    const auto cushion = Spawn("{name: Cushion, BoxCollider: {}}");
    const auto sofa = Spawn("{name: Sofa, Rigidbody: {type: Kinematic}}");
    RunFrames(3);
    // All three stand at the origin, so the new parent moves nothing; only the shared body can end
    // the overlap.
    seat->Owner()->SetParent(sofa);
    cushion->SetParent(sofa);
    RunFrames(3);
    EXPECT_EQ(seat->log, "+Cushion-Cushion");
}

// A stay hook may say of what it wants to hear; the enters and exits still come from everything.
TEST(Triggers, TellStaysOnlyToAHookThatHearsThem) {
    struct Mark : Component {};
    struct Seat : Component {
        // Answers for the other object, here by whether it carries a Mark.
        static bool HearsStaysOf(const SceneObject& other) { return static_cast<bool>(other.GetComponent<Mark>()); }
        void OnTriggerEnter(Collider& other) override { log += "+" + other.Owner()->Name(); }
        void OnTriggerStay(Collider& other) override { log += other.Owner()->Name(); }
        void OnTriggerExit(Collider& other) override { log += "-" + other.Owner()->Name(); }
        std::string log;
    };
    const auto seat = Spawn("{name: Seat, BoxCollider: {trigger: true}}")->AddComponent<Seat>();
    Spawn("{name: Crate, BoxCollider: {}}");
    const auto doll = Spawn("{name: Doll, BoxCollider: {}}");
    RunSeconds(2 * Time::kFixedDelta);
    // Neither object has a Mark yet, so two steps bring enters but no stays.
    EXPECT_EQ(seat->log, "+Crate+Doll");
    // The mark is added in the middle of an overlap, and the answer must change without a new
    // enter. Two steps then add "DollDoll" before the exit.
    doll->AddComponent<Mark>();
    RunSeconds(2 * Time::kFixedDelta);
    doll->SetActive(false);
    EXPECT_EQ(seat->log, "+Crate+DollDollDoll-Doll");
}

// A component may stop hearing stays for a while; switched on again, it hears those that go on, though nothing moved.
TEST(Triggers, TellStaysOnlyWhileAComponentHearsThem) {
    struct Switched : Feeler {
        void Hear(bool hears) { SetHearsStays(hears); }
    };
    const auto seat = Spawn("{name: Seat, BoxCollider: {trigger: true}}")->AddComponent<Switched>();
    seat->Hear(false);
    Spawn("{name: Crate, BoxCollider: {}}");
    // The enter uses up one of these steps; the later ones would bring stays if they were heard.
    RunSeconds(3 * Time::kFixedDelta);
    EXPECT_EQ(seat->stays, 0);
    seat->Hear(true);
    // Nothing has moved, yet each step must count again from here, one stay per step.
    RunSeconds(2 * Time::kFixedDelta);
    EXPECT_EQ(seat->stays, 2);
    seat->Hear(false);
    RunSeconds(2 * Time::kFixedDelta);
    EXPECT_EQ(seat->stays, 2);
    EXPECT_EQ(seat->log, "+Crate") << "the enter comes all the same";
}

TEST(Bodies, FallLandAndJumpAsHighAsTheirImpulseCarries) {
    Spawn(kGround);
    const auto ball =
        Spawn("{at: [0, 2], Rigidbody: {mass: 2, freezeRotation: true}, CapsuleCollider: {offset: [0, 1]}}");
    const auto feeler = ball->AddComponent<Feeler>();
    const auto body = ball->GetComponent<Rigidbody>();
    RunSeconds(2.f);
    EXPECT_EQ(feeler->log, "landed");
    // The capsule is raised by 1, so the object's own position is at its feet, on the ground at 0.
    EXPECT_NEAR(ball->Position().y, 0.f, 0.03f);
    EXPECT_EQ(body->Velocity(), Vec2(0.f));

    // 2 * 9.81 on a mass of 2 gives a speed of 9.81. After 1 s that is the top of the jump, at
    // 9.81 - 9.81 / 2.
    body->AddImpulse({0.f, 2.f * 9.81f});
    RunSeconds(1.f);
    EXPECT_NEAR(ball->Position().y, 9.81f / 2.f, 0.15f);

    // Changed at the top of the jump, before a second landing could be logged. A kinematic body
    // does not fall, and with its speed cleared it stays where it is put.
    body->SetType(BodyType::Kinematic);
    body->SetVelocity({});
    ball->SetPositionXY({7.f, 1.f});
    RunSeconds(1.f);
    EXPECT_EQ(Vec2(ball->Position()), Vec2(7.f, 1.f));
    body->SetType(BodyType::Dynamic);
    // Falling from 1 takes about 0.45 s, so the second landing is within this run.
    RunSeconds(1.f);
    EXPECT_EQ(feeler->log, "landedlanded");
    EXPECT_NEAR(ball->Position().x, 7.f, 1e-3f);
}

TEST(Bodies, GlideEvenlyFromFrameToFrameUntilGivenFriction) {
    Spawn(kGround);
    const auto sledge =
        Spawn("{at: [0, 0.51], Rigidbody: {freezeRotation: true, material: {friction: 0}}, BoxCollider: {}}");
    const auto body = sledge->GetComponent<Rigidbody>();
    body->SetVelocity({6.f, 0.f});
    // Gives the sledge time to settle from the 0.01 gap it starts with.
    RunFrames(5);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = sledge->Position().x;
        RunFrames();
        // Frames and physics steps do not line up. A position taken from the last step alone would
        // advance unevenly, so what is shown has to be smoothed between steps.
        EXPECT_NEAR(sledge->Position().x - before, 6.f * test::kFrameSeconds, 0.02f);
    }
    // The material is replaced on a body already sliding, and its friction must take hold all the
    // same.
    body->material = std::make_shared<PhysicsMaterial>();
    RunSeconds(2.f);
    EXPECT_EQ(body->Velocity().x, 0.f);
}

TEST(Bodies, ABouncyOneComesBackUp) {
    Spawn(kGround);
    const auto ball = Spawn("{at: [0, 5.4], Rigidbody: {}, CircleCollider: {material: {bounciness: 0.8}}}");
    // The ball's underside falls 4.9, which takes 1 s to a speed of 9.81. It leaves at 0.8 of that
    // and is at its top 0.8 s later, about 3.1 above where it bounced.
    RunSeconds(1.8f);
    EXPECT_GT(ball->Position().y, 3.f);
}

TEST(Bodies, ASwingKeepsToItsRopeAndSurvivesBeingSwitchedOff) {
    const auto seat = Spawn("{Rigidbody: {}, BoxCollider: {}, HingeJoint: {anchor: [0, 3]}}");
    seat->GetComponent<Rigidbody>()->AddImpulse({3.f, 0.f});
    // The rope is 3 long, so a full swing takes about 3.5 s: 0.8 s is near the right end, and 1.8
    // s more is near the left.
    RunSeconds(0.8f);
    EXPECT_GT(seat->Position().x, 1.f);
    EXPECT_GT(seat->EulerAngles().z, 20.f);
    // Switching off and on must bring the joint back with the same anchor. One measured anew from
    // the raised seat would fail the distance check below.
    seat->SetActive(false);
    seat->SetActive(true);
    RunSeconds(1.8f);
    EXPECT_LT(seat->Position().x, -1.f);
    EXPECT_NEAR(glm::distance(Vec2(seat->Position()), {0.f, 3.f}), 3.f, 0.03f);
}

}  // namespace
