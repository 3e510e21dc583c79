/*
 * Plays the game as a finger would, frame by frame at a fixed step. Input methods first turn a
 * `Target` (an object, a path or a bare point) into a screen point, feed that to `InputFeed` and
 * then call `Step`, since the game sees input only when a frame runs. `Reach` decides whether a
 * press at a target would arrive there, and throws a `PlayFailure` that says why not. `_finger`
 * carries the finger's last position from one call to the next, so `MoveTo` goes on from where
 * `Press` left it.
 */
#include "tests/support/play_driver.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/net/network.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/application.h"
#include "engine/storage/files.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "game/house/collection/carousel.h"
#include "game/interaction/touch/interactive_object.h"
#include "tests/support/play_game.h"

using namespace engine;

namespace test {
namespace {

constexpr int kTapFrames = 4;
/// How many points across an object are tried when its middle is covered.
constexpr int kProbesAcross = 9;

int FramesIn(float seconds) {
    // At least one frame, so that a wait of no length still moves the game on and a movement never
    // divides by zero frames.
    return std::max(1, RoundToInt(seconds / PlayDriver::kFrameSeconds));
}

Rect WholeScreen() {
    return Rect::FromMinMax({}, Screen::Size());
}

Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromMinMax(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

template <class Part, class BoundsOf>
std::optional<Rect> BoundsOfAll(const std::vector<Ref<Part>>& parts, BoundsOf boundsOf) {
    // Stays empty when no part is enabled, which lets the caller try its next source of bounds.
    std::optional<Rect> all;
    for (const Ref<Part>& part : parts) {
        if (part->IsEnabled()) all = all ? Union(*all, std::invoke(boundsOf, *part)) : std::invoke(boundsOf, *part);
    }
    return all;
}

// The first source that has something wins: the object's own colliders, its rectangle, colliders
// below it, then pictures. An object with none of these is a point at its position.
Rect WorldAreaOf(const SceneObject& object) {
    if (const auto own = BoundsOfAll(object.GetComponents<Collider>(), &Collider::Bounds)) return *own;
    if (const auto rect = object.GetComponent<RectTransform>()) return rect->WorldBounds();
    if (const auto below = BoundsOfAll(object.GetComponentsInChildren<Collider>(), &Collider::Bounds)) return *below;
    const auto pictures = BoundsOfAll(object.GetComponentsInChildren<Renderer>(), &Renderer::Bounds);
    return pictures.value_or(Rect::FromCenter(object.Position(), {}));
}

/// The middle first, then outwards, over the part that is on the screen.
std::vector<Vec2> ProbePoints(const Rect& area) {
    const Rect seen = Rect::FromMinMax(glm::max(area.Min(), Vec2(0.f)), glm::min(area.Max(), Screen::Size()));
    // A negative size means that the area lies wholly off the screen. A size of zero is let
    // through, as a mere point can still be probed.
    if (seen.width < 0.f || seen.height < 0.f) return {};
    std::vector<Vec2> points;
    // 81 points at the middles of a nine by nine grid. Point 40 is in column 4 and row 4, and (4 +
    // 0.5) / 9 is 0.5, the exact middle.
    for (int i = 0; i < kProbesAcross * kProbesAcross; ++i)
        points.push_back(seen.Min() +
                         seen.Size() * (Vec2(i % kProbesAcross, i / kProbesAcross) + 0.5f) / float{kProbesAcross});
    std::ranges::stable_sort(points, {}, [&](Vec2 point) { return glm::distance(point, seen.Center()); });
    return points;
}

// An object without a collider or a touchable graphic, on itself or below, is a mere marker for
// `Reach`.
bool HasSurface(const SceneObject& object) {
    const auto graphics = object.GetComponentsInChildren<Graphic>();
    return object.GetComponentInChildren<Collider>() ||
           std::ranges::any_of(graphics, [](const auto& graphic) { return graphic->raycastTarget; });
}

/// Off by its own switch or the scene-wide lock, it ignores fingers whatever its component says; so does a greyed
/// button, or one in a group that takes no touches.
bool IsSwitchedOff(const Ref<Component>& handler) {
    if (const Ref<Selectable> selectable = handler.As<Selectable>()) return !selectable->IsInteractable();
    const Ref<InteractiveObject> interactive = handler.As<InteractiveObject>();
    return interactive && !interactive->isInteractive();
}

template <class Handler>
bool CanTouchAny(const PlayDriver& driver) {
    return std::ranges::any_of(FindAll<Handler>(), [&](const Ref<Handler>& handler) {
        const auto component = handler.template As<Component>();
        // Scrolling areas are passed over, so a screen on which one can do no more than scroll
        // counts as having nothing to touch.
        return component->IsActiveAndEnabled() && !IsSwitchedOff(component) && !component.template As<ScrollView>() &&
               !component.template As<ScrollSnapping>() && driver.CanReach(component);
    });
}

void AppendTree(const PlayDriver& driver, SceneObject& object, int depth, std::string& text) {
    // An inactive object is left out together with all that is below it.
    if (!object.IsActiveSelf()) return;
    // The height is counted from the top in the printed text: in a window 600 high, a point at 150
    // is printed as 450.
    const Vec2 point = driver.PointOf(Ref(&object)), inWindow = Screen::ToWindow(point);
    text += fmt::format("{:{}}{}  {:.0f},{:.0f}{}\n", "", depth * 2, object.Name(), inWindow.x,
                        Screen::WindowSize().y - inWindow.y, WholeScreen().Contains(point) ? "" : " (off screen)");
    for (const auto& child : object.ChildList()) AppendTree(driver, *child, depth + 1, text);
}

}  // namespace

Target::Target(Ref<SceneObject> sceneObject) : object(sceneObject) {
    // Fails where the target is made, so a lookup that found nothing is reported before any finger
    // moves.
    if (!object) throw PlayFailure("the object to touch is not there");
}

PlayDriver::PlayDriver(const PlayOptions& options) : _seed(options.seed) {
    using namespace std::chrono;
    // Many runs share the machine, and each would start a drawing thread for every core.
    setenv("LP_NUM_THREADS", "2", 0);
    // The folder, the seed and the calendar are set here, ahead of `Start`, so that the boot
    // already runs with them. With all three fixed, a run can be repeated.
    if (!options.dataFolder.empty()) Folders::SetData(options.dataFolder);
    Screen::SetSize(options.width, options.height);
    Random::Seed(options.seed);
    Time::SimulateCalendar(sys_days(2025y / June / 1) + 10h);
    // A test that has chosen its own network state before making the driver keeps it.
    if (!Network::simulated) Network::simulated = NetworkReachability::NotReachable;

    Audio::soundStarted += {this, [this](const AudioClip& clip) { _sounds.push_back(clip.Name()); }};
    // The comparison adds 1 for a message of level `Fault` or above and 0 for others.
    _logListener = Log::AddListener([this](LogLevel level, std::string_view) { _faults += level >= LogLevel::Fault; });
}

PlayDriver::~PlayDriver() {
    // The listener holds `this`, so it must not outlive the driver.
    Log::RemoveListener(_logListener);
}

void PlayDriver::Start(const std::string& scene) {
    Application::Start(game::kFirstScene);
    // Having booted is not enough: while the loading screen still covers the game, touches would
    // not get through.
    Await("the game to boot", [] { return game::HasBooted() && !game::IsCovered(); });
    if (!scene.empty() && scene != Scene()) Enter(scene);
}

void PlayDriver::Enter(const std::string& scene) {
    Await("the screen to be uncovered", [] { return !game::IsCovered(); });
    if (!SceneManager::Exists(scene) || !game::EnterScene(scene)) throw PlayFailure("there is no scene " + scene);
    // One frame has to pass before the wait. On entering the scene that is already active, the
    // wait's condition could otherwise hold at once, before anything had been loaded.
    Step();
    UntilScene(scene);
}

void PlayDriver::Quit() {
    Application::Shutdown();
}

void PlayDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Application::RunFrame(kFrameSeconds);
        if (afterEachFrame) afterEachFrame();
    }
}

void PlayDriver::Wait(float seconds) {
    Step(FramesIn(seconds));
}

bool PlayDriver::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last, so a limit of 10
    // frames allows 11 tests, and a condition that holds already costs no frame.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

void PlayDriver::Await(const std::string& what, const std::function<bool()>& condition, float seconds) {
    if (RunUntil(condition, seconds)) return;
    throw PlayFailure(
        fmt::format("waited {} s in vain for {} (in {}{})", seconds, what, Scene(), IsCovered() ? ", covered" : ""));
}

void PlayDriver::UntilScene(const std::string& scene, float seconds) {
    Await(
        "the scene " + scene, [&] { return Scene() == scene && !IsCovered(); }, seconds);
}

void PlayDriver::UntilReachable(const Target& target, float seconds) {
    // When the time is up, `Reach` is asked once more for its exception, which tells what is in
    // the way. Should the target have come free by then, nothing is thrown.
    if (!RunUntil([&] { return CanReach(target); }, seconds)) Reach(target);
}

void PlayDriver::Press(const Target& target) {
    // `Reach` throws before anything is fed in, so a failed press leaves no finger down.
    _finger = Reach(target);
    InputFeed::Press(_finger);
    Step();
}

void PlayDriver::PutFinger(Vec2 point) {
    // Kept on the screen, so a target beyond the edge draws the finger to the edge and no further.
    _finger = glm::clamp(point, Vec2(0.f), Screen::Size());
    InputFeed::Move(_finger);
    Step();
}

void PlayDriver::MoveTo(const Target& target, float seconds) {
    const Vec2 from = _finger;
    const int frames = FramesIn(seconds);
    Vec2 to = PointOf(target);
    // Counted from 1 so that the last step has a share of exactly 1 and ends on the target: four
    // frames go to 0.25, 0.5, 0.75 and 1.
    for (int frame = 1; frame <= frames; ++frame) {
        // A target may vanish as the finger gets near, which is often the point.
        if (target.object || (!target.path.empty() && Exists(target.path))) to = PointOf(target);
        PutFinger(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
}

void PlayDriver::Release() {
    InputFeed::Release();
    Step(2);
}

void PlayDriver::Tap(const Target& target) {
    // One frame for the press, `kTapFrames` more of holding and two after the release make a tap
    // of seven frames.
    Press(target);
    Step(kTapFrames);
    Release();
}

void PlayDriver::Drag(const Target& from, const Target& to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    // Long enough for triggers to notice the arrival, and short enough for a swipe to keep its speed.
    Step(2);
    Release();
}

void PlayDriver::Scrub(const Target& target, float seconds) {
    // Two rates that never fall into step, so that the strokes end up everywhere.
    constexpr float kAcrossRate = 13.f, kDownRate = 2.3f, kLeastReach = 30.f;
    // Measured once, so the strokes stay where the target was at the start, even if it moves or
    // vanishes under them.
    const Rect area = AreaOf(target);
    // A target without a size would keep the finger still, so it gets a fixed reach. Others are
    // rubbed over nine tenths of their extents, a little short of the edge.
    const Vec2 reach = area.Size() == Vec2() ? Vec2(kLeastReach) : area.Extents() * 0.9f;
    for (int frame = 0; frame < FramesIn(seconds); ++frame) {
        const float time = static_cast<float>(frame) * kFrameSeconds;
        PutFinger(area.Center() + reach * Vec2(std::sin(time * kAcrossRate), std::sin(time * kDownRate)));
    }
}

void PlayDriver::Rub(const Target& target, float seconds) {
    // `Scrub` only moves the finger, and it is this press that makes the movement a rub.
    Press(target);
    Scrub(target, seconds);
    Release();
}

void PlayDriver::Pinch(const Target& target, float factor, float degrees, float seconds) {
    const Vec2 middle = PointOf(target);
    // Where a finger is from the middle at a given progress. On a screen 1000 high the arm starts
    // at 120; with a factor of 2 it is 180 half-way and 240 at the end, turning evenly all the
    // while.
    const auto arm = [&](float progress) {
        const float angle = degrees * progress * kDegToRad;
        return Vec2(std::cos(angle), std::sin(angle)) * Screen::Size().y * 0.12f * Lerp(1.f, factor, progress);
    };
    InputFeed::Press(middle - arm(0.f), 0);
    InputFeed::Press(middle + arm(0.f), 1);
    Step();
    const int frames = FramesIn(seconds);
    for (int frame = 1; frame <= frames; ++frame) {
        const Vec2 offset = arm(static_cast<float>(frame) / static_cast<float>(frames));
        // The second finger is moved first because `PutFinger` runs the frame. The other way
        // round, the game would see it one frame late.
        InputFeed::Move(middle + offset, 1);
        PutFinger(middle - offset);
    }
    // Let go without a frame in between, so both fingers leave in the same frame.
    InputFeed::Release(1);
    Release();
}

void PlayDriver::Back() {
    InputFeed::PressKey(Key::Escape);
    // The key is held over a frame of its own, so that going down and coming up are not fed into
    // the same one.
    Step();
    InputFeed::ReleaseKey(Key::Escape);
    Step();
}

void PlayDriver::Type(const std::string& text) {
    InputFeed::Type(text);
    Step();
}

void PlayDriver::SwitchAway() {
    // The fingers are cancelled before the focus goes, so no press is carried over the break.
    // Pausing lies inside the loss of focus, and no frame runs until both are undone.
    InputFeed::CancelAll();
    Application::SetFocused(false);
    Application::SetPaused(true);
    Application::SetPaused(false);
    Application::SetFocused(true);
    Step();
}

std::string PlayDriver::Scene() const {
    return SceneManager::ActiveScene()->Name();
}
bool PlayDriver::IsCovered() const {
    return game::IsCovered();
}
bool PlayDriver::Exists(const std::string& path) const {
    return static_cast<bool>(SceneManager::FindObject(path));
}

Ref<SceneObject> PlayDriver::Find(const std::string& path) const {
    if (const Ref<SceneObject> found = SceneManager::FindObject(path)) return found;
    throw PlayFailure("there is no active object " + path + " in " + Scene());
}

Ref<SceneObject> PlayDriver::ObjectOf(const Target& target) const {
    // Tells a target whose object has since been destroyed from one that never had an object and
    // goes by path or point.
    if (target.object.WasSet() && !target.object) throw PlayFailure("the object to touch has been destroyed");
    // A path is looked up anew at each call, so a target given by path follows an object that was
    // made again under the same name.
    return target.path.empty() ? target.object : Find(target.path);
}

Rect PlayDriver::AreaOf(const Target& target) const {
    const Ref<SceneObject> object = ObjectOf(target);
    if (!object) return Rect::FromCenter(target.point, {});
    const Rect world = WorldAreaOf(*object);
    const Ref<Canvas> canvas = Canvas::RootOf(object);
    // What is on a canvas is placed by its root canvas, anything else by the main camera.
    const auto toScreen = [&](Vec2 point) { return canvas ? canvas->WorldToScreen({point, 0.f}) : AtWorld(point); };
    return Rect::FromMinMax(toScreen(world.Min()), toScreen(world.Max()));
}

std::string PlayDriver::ControlsOutOfShape() const {
    const auto inAScrollView = [](const SceneObject& object) {
        // Starts at the object itself, so a scroll view's own control is passed over too. What
        // scrolls may rightly be cut by the edge.
        for (const SceneObject* at = &object; at; at = at->Parent().Get())
            if (at->GetComponent<ScrollView>()) return true;
        return false;
    };
    const Vec2 view = Screen::Size();
    // One pixel wider on each side, so that rounding does not count as being cut off.
    const Rect screen = Rect::FromMinMax(Vec2(-1.f), view + 1.f);
    std::string faults;
    for (const Ref<Selectable>& control : FindAll<Selectable>()) {
        if (!control->IsActiveAndEnabled() || !control->IsInteractable() || inAScrollView(*control->Owner())) continue;
        const Rect area = AreaOf(control);
        // Controls that are wholly off the screen or have no size are not on show and are not
        // judged.
        if (!area.Overlaps(screen) || area.width * area.height == 0.f) continue;
        // One fault for each control, the cut edge before the size. The shorter side must be a
        // tenth of the screen's height, less half a pixel: at 720 high, 71.5 is enough.
        if (!screen.Contains(area.Min()) || !screen.Contains(area.Max()))
            faults += fmt::format(" {} is cut by the edge;", control->Owner()->Path());
        else if (std::min(area.width, area.height) < view.y / 10.f - 0.5f)
            faults += fmt::format(" {} is {:.0f} px;", control->Owner()->Path(), std::min(area.width, area.height));
    }
    return faults;
}

Vec2 PlayDriver::PointOf(const Target& target) const {
    return AreaOf(target).Center();
}
Vec2 PlayDriver::AtWorld(Vec2 world) const {
    // Without a main camera, the point is taken to be on the screen already.
    return Camera::Main() ? Camera::Main()->WorldToScreen(world) : world;
}
Vec2 PlayDriver::AtShare(float x, float y) const {
    return Screen::Size() * Vec2(x, y);
}

Vec2 PlayDriver::Reach(const Target& target) const {
    const Ref<SceneObject> object = ObjectOf(target);
    // A bare point is taken as it is, with no test of what lies there.
    if (!object) return target.point;
    if (!object->IsActiveInHierarchy()) throw PlayFailure(object->Path() + " is not active");
    const std::vector<Vec2> points = ProbePoints(AreaOf(target));
    if (points.empty()) throw PlayFailure(object->Path() + " is off the screen");

    // A mere marker is reached through whatever it lies on, unless that is somebody else's UI.
    const bool isMarker = !HasSurface(*object);
    std::optional<Vec2> secondBest;
    Ref<SceneObject> cover;
    for (const Vec2& point : points) {
        const std::vector<PointerHit> hits = EventSystem::RaycastAll(point);
        // A part below the target counts as the target. For a marker, so does an object that it
        // lies in.
        const auto isOwn = [&](const PointerHit& hit) {
            return hit.object->IsChildOf(object) || (isMarker && object->IsChildOf(hit.object));
        };
        // Finds the first hit that settles the matter, either one of the target's own or one that
        // stands in its way. Hits that let presses through are skipped.
        const auto first = std::ranges::find_if(hits, [&](const PointerHit& hit) {
            return isOwn(hit) || (isMarker ? hit.isUi : EventSystem::StopsPresses(hit));
        });
        if (first == hits.end()) {
            // Nothing here belongs to the marker and no UI lies over it, so the point will do.
            if (isMarker) return point;
        } else if (!isOwn(*first)) {
            // The points run from the middle outwards, so the cover named in the failure is the
            // one found nearest the middle.
            if (!cover) cover = first->object;
        } else if (first == hits.begin()) {
            return point;
        } else if (!secondBest) {
            // The target can be touched here, but something that does not stop presses lies above
            // it. It is kept in case no later point has the target on top.
            secondBest = point;
        }
    }
    if (secondBest) return *secondBest;
    throw PlayFailure(object->Path() + (cover ? " is covered by " + cover->Path() : " takes no touches"));
}

// Only a `PlayFailure` means out of reach; any other exception goes on to the caller. A bare point
// can be reached in all cases.
bool PlayDriver::CanReach(const Target& target) const {
    try {
        Reach(target);
        return true;
    } catch (const PlayFailure&) {
        return false;
    }
}

bool PlayDriver::CanTouchSomething() const {
    // Asked first, as it is cheap and spares the search through all handlers while the screen is
    // covered.
    return !IsCovered() &&
           (CanTouchAny<IPointerClick>(*this) || CanTouchAny<IPointerDown>(*this) || CanTouchAny<IBeginDrag>(*this));
}

int PlayDriver::TimesHeard(const std::string& sound) const {
    // Counts from the making of the driver, with capitals and small letters taken as the same.
    return static_cast<int>(
        std::ranges::count_if(_sounds, [&](const std::string& name) { return EqualsIgnoreCase(name, sound); }));
}

void PlayDriver::Shot(const std::filesystem::path& file) const {
    if (!Files::Write(std::filesystem::absolute(file), Screen::Capture()->EncodePng()))
        throw PlayFailure("cannot write " + file.string());
}

std::string PlayDriver::Tree() const {
    std::string text;
    for (const auto& scene : SceneManager::AllScenes()) {
        // All loaded scenes are listed one after another, and not just the active one, with their
        // roots at depth 0.
        for (const auto& root : scene->RootList()) AppendTree(*this, *root, 0, text);
    }
    return text;
}

}  // namespace test
