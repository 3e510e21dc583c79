#pragma once

// Plays the whole game as a finger would: headless, on a simulated clock, through the real hit tests. Whatever cannot
// be done throws PlayFailure, which fails a test with its message. Points are pixels from the bottom left, as in the
// engine.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace test {

class PlayFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Something to touch: a screen point, the path of an active object (its last names are enough), an object or a
/// component.
struct Target {
    Target(engine::Vec2 screenPoint) : point(screenPoint) {}
    Target(std::string objectPath) : path(std::move(objectPath)) {}
    Target(const char* objectPath) : path(objectPath) {}
    Target(engine::Ref<engine::SceneObject> sceneObject);
    template <class T>
    requires std::is_base_of_v<engine::Component, T> Target(engine::Ref<T> component) : Target(component->Owner()) {}

    engine::Vec2 point{};
    std::string path;
    engine::Ref<engine::SceneObject> object;
};

struct PlayOptions {
    /// Left empty, the process's own: each test has a fresh one.
    std::filesystem::path dataFolder;
    std::uint32_t seed = 1;
    int width = 1280;
    int height = 720;
};

/// How a child who only follows the hint hand got on.
struct FollowReport {
    /// Into free play: the tutorial stored as complete, and the town map up.
    bool finished = false;
    float seconds = 0;
    std::string scene;
    /// The longest stretch with no hand shown, nobody speaking and neither the camera nor a fade moving.
    float longestWait = 0;
    std::string longestWaitIn;
    /// From the start of the following.
    float longestWaitAt = 0;

    /// "first run finished in N s" or "first run stuck in SCENE after N s", then "longest wait: ...".
    std::string Summary() const;
};

class PlayDriver : public engine::Object {
public:
    static constexpr float kFrameSeconds = 1.f / 60.f;
    static constexpr float kPatience = 30.f;

    explicit PlayDriver(const PlayOptions& options = {});
    PlayDriver(const PlayDriver&) = delete;
    ~PlayDriver() override;

    /// Boots as the game does and waits for its first scene; with a name, goes on to Enter it.
    void Start(const std::string& scene = "");
    /// Goes to a scene through the level-loading state, and waits until it is uncovered.
    void Enter(const std::string& scene);
    /// Ends as the player would, so that everything is saved.
    void Quit();

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Runs after every frame that the driver steps, whatever gesture or wait steps it.
    std::function<void()> afterEachFrame;
    /// Runs until the condition holds; false when it still does not after so many seconds.
    bool RunUntil(const std::function<bool()>& condition, float seconds = kPatience);
    /// The same, but failing with "waited in vain for `what`".
    void Await(const std::string& what, const std::function<bool()>& condition, float seconds = kPatience);
    /// Until that scene is up and uncovered.
    void UntilScene(const std::string& scene, float seconds = kPatience);
    /// Until the target is there, on the screen and not covered.
    void UntilReachable(const Target& target, float seconds = kPatience);

    void Tap(const Target& target);
    /// Follows `to` if it moves meanwhile. Only `from` has to be reachable.
    void Drag(const Target& from, const Target& to, float seconds = 0.4f);
    /// Presses the target and scrubs all over it.
    void Rub(const Target& target, float seconds);
    void Press(const Target& target);
    void MoveTo(const Target& target, float seconds = 0.3f);
    /// With the finger already down, scrubs all over the target: for rubbing with a tool.
    void Scrub(const Target& target, float seconds);
    void Release();
    /// Two fingers either side of the target, whose distance grows by `factor` while they turn anticlockwise.
    void Pinch(const Target& target, float factor, float degrees = 0.f, float seconds = 0.5f);
    void Back();
    void Type(const std::string& text);
    /// Sends the game to the background and brings it back.
    void SwitchAway();
    /// A toddler: taps, drags, holds, second fingers, back keys and pauses.
    void Monkey(float seconds);
    /// A child who cannot read: she looks only at the hint hand as it is drawn, and makes each gesture it shows
    /// once it has shown it whole, then waits for the game's answer. Ends in free play (or once `until` holds), or
    /// after so many seconds.
    FollowReport Follow(float seconds, const std::function<bool()>& until = {});

    std::string Scene() const;
    bool IsCovered() const;
    /// Fails when there is no such active object.
    engine::Ref<engine::SceneObject> Find(const std::string& path) const;
    bool Exists(const std::string& path) const;
    /// The first active component of a class, or a failure. For all of them there is engine::FindAll.
    template <class T>
    engine::Ref<T> Find() const {
        if (const engine::Ref<T> found = engine::FindFirst<T>()) return found;
        throw PlayFailure("there is no active " + engine::TypeName(typeid(T)) + " in " + Scene());
    }
    /// The middle of the target's rectangle, colliders or pictures, even when off the screen.
    engine::Vec2 PointOf(const Target& target) const;
    /// The screen point of a place in the world.
    engine::Vec2 AtWorld(engine::Vec2 world) const;
    /// A screen point by shares of the width and height, from the bottom left.
    engine::Vec2 AtShare(float x, float y) const;
    bool CanReach(const Target& target) const;
    /// The active controls that a finger could use but that reach past the screen's edge or are under a tenth of its
    /// height, as " path is why;" each. Those parked wholly beyond the edge or shrunk to nothing are put away, and
    /// those in a scroll view can be brought into view, so neither counts.
    std::string ControlsOutOfShape() const;
    /// The target's rectangle on the screen, from its colliders or pictures; it may reach past the edges.
    engine::Rect AreaOf(const Target& target) const;
    /// The screen is uncovered and a finger can set something going now: press, click or pick up a thing that is
    /// switched on. A scroll alone goes nowhere, so it does not count.
    bool CanTouchSomething() const;

    /// The names of the clips started so far, oldest first.
    const std::vector<std::string>& Sounds() const { return _sounds; }
    /// Ignores case.
    int TimesHeard(const std::string& sound) const;
    bool Heard(const std::string& sound) const { return TimesHeard(sound) > 0; }
    void ForgetSounds() { _sounds.clear(); }
    /// Faults and missing content so far.
    int Faults() const { return _faults; }

    void Shot(const std::filesystem::path& file) const;
    /// The active objects, a line each, with their places in pixels from the top left.
    std::string Tree() const;

private:
    engine::Ref<engine::SceneObject> ObjectOf(const Target& target) const;
    engine::Vec2 Reach(const Target& target) const;
    void PutFinger(engine::Vec2 point);

    std::uint32_t _seed;
    int _logListener = 0;
    int _faults = 0;
    std::vector<std::string> _sounds;
    engine::Vec2 _finger{};
};

}  // namespace test
