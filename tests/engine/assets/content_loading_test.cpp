/*
 * Checks how described types are filled from YAML and JSON: components in spawned objects and
 * templates, and plain records. Each type lists its fields once in Describe, and that one list
 * serves reading, writing, required fields and methods an event can call by name. The tests then
 * look at the values that arrive, or at the error and the line it names when the text is wrong.
 */
#include <gtest/gtest.h>

#include "engine/assets/fields.h"
#include "engine/scene/scene_event.h"
#include "tests/support/scene_test.h"

using namespace engine;

namespace {

// YAML gives a value by its name, while JSON writes its number, so Bright becomes 5.
ENGINE_ENUM(Glow, Dim, Bright = 5);

class TestLamp : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("watts", watts);
        fields.Optional("glow", glow);
        fields.Optional("shade", shade);
        fields.Optional("onLit", onLit);
        // Makes Add callable by name from an event in the data; a name not registered like this is
        // reported as a mistake.
        fields.Method("Add", this, &TestLamp::Add);
    }
    void Add(int more) { watts += more; }

    int watts = 0;
    Glow glow = Glow::Dim;
    Ref<SceneObject> shade;
    SceneEvent<int> onLit;
};

struct Record {
    // The order of these calls is the order of the members in the JSON.
    void Describe(Fields& fields) {
        fields.Required("name", name);
        fields.Optional("glow", glow);
        fields.Optional("sizes", sizes);
    }
    std::string name = "default";
    Glow glow = Glow::Bright;
    std::vector<float> sizes;
};

struct Purse {
    void Describe(Fields& fields) {
        fields.Optional("level", level);
        // Count clamps a whole number that does not fit an int, where Optional throws.
        fields.Count("coins", coins);
    }
    int level = 0;
    int coins = 0;
};

}  // namespace

ENGINE_COMPONENT(TestLamp);

TEST(ContentLoading, ACopyPointsAtItsOwnParts) {
    const auto original = test::Spawn(R"(
TestLamp: {watts: 1, shade: Shade, onLit: [{to: Shade, call: Add}, {call: TestLamp.Add, args: [10]}]}
children: [{name: Shade, TestLamp: {watts: 0}}])");
    const auto copy = Instantiate(original->GetComponent<TestLamp>());
    // The first listener passes on the 3 to Shade, the second ignores it and adds its own 10 to
    // the lamp: 0 + 3 and 1 + 10. The original's Shade stays at 0, since the copy's event was
    // bound to the copy's child.
    copy->onLit(3);
    EXPECT_EQ(copy->shade, copy->Owner()->Child(0));
    EXPECT_EQ(copy->watts, 11);
    EXPECT_EQ(copy->shade->GetComponent<TestLamp>()->watts, 3);
    EXPECT_EQ(original->Child(0)->GetComponent<TestLamp>()->watts, 0);
}

TEST(ContentLoading, TemplatesExtendTemplates) {
    // Parameters also work inside names: Top$part becomes TopShade.
    Content::AddResource("Base", R"(
params: {power: 1, part: Shade}
TestLamp: {watts: $power, glow: Bright}
children: [{name: Top$part, children: [{name: Bulb}]}, {name: Cord}])");
    Content::AddResource("Derived", "{from: Base, children: [{name: Cord, remove: true}, {name: Foot}]}");
    // Power passes through Derived to Base, where 40 replaces the default 1. Bulb is found by name
    // at any depth, both as the value of shade and as the target of the edit.
    const auto lamp =
        test::Spawn("{from: Derived, with: {power: 40}, TestLamp: {shade: Bulb}, edit: {Bulb: {at: [1, 2]}}}");
    EXPECT_EQ(lamp->GetComponent<TestLamp>()->watts, 40);
    EXPECT_EQ(lamp->GetComponent<TestLamp>()->glow, Glow::Bright);
    EXPECT_EQ(lamp->GetComponent<TestLamp>()->shade, lamp->Find("TopShade/Bulb"));
    EXPECT_EQ(lamp->Find("TopShade/Bulb")->LocalPosition(), Vec3(1.f, 2.f, 0.f));
    EXPECT_FALSE(lamp->Find("Cord"));
    EXPECT_TRUE(lamp->Find("Foot"));
}

TEST(ContentLoading, EveryMistakeNamesItsFileAndLine) {
    // Each pair is a faulty line and a part of the message it must cause.
    const std::pair<const char*, const char*> cases[] = {
        {"NoSuchClass: {}", "no component class 'NoSuchClass'"},
        {"TestLamp: {watts: 1, volts: 2}", "no such field (volts)"},
        {"TestLamp: {}", "required field is missing (watts)"},
        {"TestLamp: {watts: many}", "whole number"},
        {"TestLamp: {watts: 1, glow: Blue}", "'Blue' is not one of"},
        {"TestLamp: {watts: 1, shade: Nowhere}", "no object 'Nowhere'"},
        {"TestLamp: {watts: 1, onLit: {call: Explode}}", "method 'Explode'"},
        {"SpriteRenderer: {sprite: no/such}", "no Sprite 'no/such'"},
        {"children: [{children: [{name: A}], edit: {A: [1]}}]", "a change is a map"},
        {"params: [a]", "'params' is a map"},
        {"from: Nothing", "no template 'Nothing'"},
        {"from: Broken", "contains itself"}};
    for (const auto& [line, problem] : cases) {
        const test::LogCapture log;
        Content::AddResource("Broken", std::string("name: X\n") + line);
        Resources::LoadTemplate("Broken");
        // Exactly one report: a mistake must neither pass silently nor set off further messages.
        EXPECT_EQ(log.Count("Broken:2: "), 1) << line;
        EXPECT_EQ(log.Count(problem), 1) << line;
    }
}

TEST(Records, JsonKeepsTheOrderAndForgivesOnlyMissingAndUnknownMembers) {
    // A float is written in its short form, 0.1, and a whole one keeps its ".0".
    EXPECT_EQ(ToJson(Record{"a", Glow::Bright, {0.1f, 2.f}}), R"({"name":"a","glow":5,"sizes":[0.1,2.0]})");
    const auto read = FromJson<Record>(R"({"sizes": [3], "extra": 1})");
    // A missing member leaves the default in place, and the unknown "extra" is skipped.
    EXPECT_EQ(read.name, "default");
    EXPECT_EQ(read.sizes, std::vector<float>{3.f});
    // Empty, cut short, of the wrong type, and 5000 arrays deep: the last must end in an error
    // too, not in a stack overflow.
    for (const std::string& bad :
         {std::string(), std::string(R"({"sizes": [)"), std::string(R"({"sizes": "x"})"), std::string(5000, '[')}) {
        EXPECT_THROW(FromJson<Record>(bad), ContentError);
    }
}

TEST(Records, ACountStopsAtTheEndsOfAnIntWhereAnyOtherWholeNumberMustFit) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // These lie beyond an int, at the top of an unsigned 64-bit number, and beyond any 64-bit
    // number on both sides, so clamping must also work where the parser cannot hold the value as
    // an integer.
    const std::pair<std::string, int> counts[] = {{"3000000000", kMost},
                                                  {"18446744073709551615", kMost},
                                                  {"1e30", kMost},
                                                  {"-99999999999999999999", std::numeric_limits<int>::min()},
                                                  {"-12", -12}};
    for (const auto& [number, count] : counts) {
        EXPECT_EQ(FromJson<Purse>(R"({"coins": )" + number + "}").coins, count) << number;
        // -12 fits an int, so the plain field would accept it.
        if (count != -12) {
            EXPECT_THROW(FromJson<Purse>(R"({"level": )" + number + "}"), ContentError) << number;
        }
    }
    // Clamping forgives size only: text, a fraction or a list is still an error.
    for (const char* notACount : {R"("many")", "2.5", "[1]"})
        EXPECT_THROW(FromJson<Purse>(std::string(R"({"coins": )") + notACount + "}"), ContentError) << notACount;
}
