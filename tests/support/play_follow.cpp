// A child who cannot read, and does only what the hint hand shows. It looks at the screen and nothing else: where the
// hand is drawn, whether its fingertip is pressed (a touch mark under it, or the hand drawn smaller as it pushes), and
// how it moves.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <unordered_map>

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "game/flow/progress/tutorial_keys.h"
#include "tests/support/play_driver.h"
#include "tests/support/play_game.h"

using namespace engine;

namespace test {
namespace {

constexpr const char* kHandSheet = "common/hands/";
constexpr float kLeastHandAlpha = 0.3f, kLeastMarkAlpha = 0.5f;
/// Drawn this much smaller than it was, the hand is pushing.
constexpr float kPushedScale = 0.93f;
/// Gone for longer than this, the hand has finished showing.
constexpr float kGoneSeconds = 0.25f;
/// In units of the hand's own size: a press that travels further is a drag, a swing this wide is a rub stroke, and a
/// step this long in one frame is a jump back to the start.
constexpr float kDragReach = 0.8f, kRubSwing = 0.4f, kJump = 0.5f;
constexpr int kRubTurns = 3;
constexpr float kLeastPressSeconds = 0.1f, kLongestTap = 1.f, kEndlessPress = 2.5f;
constexpr float kRubSeconds = 2.f, kLeastRubReach = 30.f;
/// After a gesture, time for the game to answer before the hand is watched again.
constexpr float kAnswerSeconds = 0.6f;
/// In shares of the screen's shorter side: a picture drawn at least this big across that goes at least this far in
/// a straight line within the time is travelling. From one frame to the next it steps no further than the longest
/// step, and it stands still while it steps no further than the still step.
constexpr float kLeastTravellerSize = 0.05f, kLeastTravel = 0.1f, kTravelSeconds = 0.5f, kLongestStep = 0.05f,
                kStillStep = 0.001f;
/// Its way from where it was is nearly as long as the path it took there: no wiggle, no circling.
constexpr float kLeastStraightness = 0.9f;
/// A picture set off by the game is watched for this long at most; one seen always on the move (a car driving by) is
/// scenery.
constexpr float kLongestShow = 3.f;

/// One frame of the hand, as drawn.
struct Sample {
    float time = 0;
    Vec2 tip{};
    /// Pixels to one unit of the hand.
    float size = 0;
    /// Fingertips marked as touching.
    std::vector<Vec2> marks;
    /// Every hand's fingertip; `tip` is the first.
    std::vector<Vec2> tips;

    /// Where a finger would be: the touch mark when there is one.
    Vec2 Touch() const { return marks.size() == 1 ? marks.front() : tip; }
};

std::optional<Sample> LookAtTheHand() {
    Sample sample;
    sample.time = Time::UnscaledNow();
    const Rect screen = Rect::FromMinMax({}, Screen::Size());
    for (const SeenSprite& seen : ScenePainter::Shared().SeeScreen()) {
        const std::string& path = seen.sprite->Path();
        if (!path.starts_with(kHandSheet) || !screen.Contains(seen.pivot)) continue;
        if (seen.sprite->Name() == "ripple") {
            if (seen.alpha >= kLeastMarkAlpha) sample.marks.push_back(seen.pivot);
        } else if (seen.alpha >= kLeastHandAlpha) {
            if (sample.tips.empty()) {
                sample.tip = seen.pivot;
                sample.size = seen.scale;
            }
            // Two gloves one over the other look like one hand.
            const auto isSame = [&](Vec2 tip) { return glm::distance(tip, seen.pivot) < kJump * sample.size; };
            if (sample.tips.empty() || std::ranges::none_of(sample.tips, isSame)) sample.tips.push_back(seen.pivot);
        }
    }
    if (sample.tips.empty()) return std::nullopt;
    return sample;
}

struct Gesture {
    enum Kind { kTap, kHold, kDrag, kRub, kPinch } kind = kTap;
    /// A tap's or a hold's place, a drag's path (a point a frame), a rub's middle, or a pinch's two fingers at
    /// the start and at the end.
    std::vector<Vec2> points;
    float seconds = 0;
    /// How far a rub reaches from its middle.
    Vec2 reach{};
};

/// Reads the hand's showing frame by frame, and says what it shows once it has shown it whole.
class HandReader {
public:
    /// With the hand in view, what it shows is taken up only once it has started again.
    void Forget(bool isHandInView) {
        *this = {};
        _isMidway = isHandInView;
    }

    std::optional<Gesture> Read(const std::optional<Sample>& sample) {
        if (!sample) {
            if (_samples.empty() || Time::UnscaledNow() - _samples.back().time < kGoneSeconds) return std::nullopt;
            auto gesture = EndShowing();
            if (_isMidway) gesture.reset();
            Forget(false);
            return gesture;
        }
        // A jump is the hand going back to show it all again.
        if (!_samples.empty() && glm::distance(sample->tip, _samples.back().tip) > kJump * sample->size) {
            auto gesture = EndShowing();
            if (_isMidway) gesture.reset();
            _isMidway = false;
            _samples.clear();
            if (gesture) return gesture;
        }
        _samples.push_back(*sample);
        _largest = std::max(_largest, sample->size);
        if (sample->marks.size() >= 2 || sample->tips.size() >= 2) {
            _pinch.push_back(*sample);
            return std::nullopt;
        }
        if (auto pinch = EndPinch()) return pinch;
        if (IsPressed(*sample)) {
            _press.push_back(*sample);
            if (auto endless = EndlessPress()) return endless;
            return std::nullopt;
        }
        if (auto press = EndPress(); press && !std::exchange(_isMidway, false)) return press;
        _isMidway = false;
        if (!_hasPressed) return Rub();
        return std::nullopt;
    }

private:
    bool IsPressed(const Sample& sample) const {
        return !sample.marks.empty() || sample.size < _largest * kPushedScale;
    }

    std::optional<Gesture> EndShowing() {
        if (auto pinch = EndPinch()) return pinch;
        if (auto press = EndPress()) return press;
        return Glide();
    }

    std::optional<Gesture> EndPinch() {
        if (_pinch.empty()) return std::nullopt;
        const auto fingers = [](const Sample& sample) {
            const std::vector<Vec2>& two = sample.marks.size() >= 2 ? sample.marks : sample.tips;
            return std::pair(two[0], two[1]);
        };
        const auto [a0, b0] = fingers(_pinch.front());
        const auto [a1, b1] = fingers(_pinch.back());
        const float seconds = _pinch.back().time - _pinch.front().time;
        _pinch.clear();
        _hasPressed = true;
        if (seconds < 0.1f || a0 == b0) return std::nullopt;
        return Gesture{Gesture::kPinch, {a0, b0, a1, b1}, seconds};
    }

    std::optional<Gesture> EndPress() {
        if (_press.empty()) return std::nullopt;
        std::vector<Sample> press = std::exchange(_press, {});
        const float seconds = press.back().time - press.front().time;
        // A frame or two is no press: the hand still showing its last gesture where it was, or shrinking as it goes.
        if (seconds < kLeastPressSeconds) return std::nullopt;
        _hasPressed = true;
        const Vec2 start = press.front().Touch();
        float reach = 0;
        for (const Sample& sample : press) reach = std::max(reach, glm::distance(sample.Touch(), start) / sample.size);
        if (reach > kDragReach) {
            Gesture drag{Gesture::kDrag, {}, seconds};
            for (const Sample& sample : press) drag.points.push_back(sample.Touch());
            return drag;
        }
        // Where it pushes deepest, or where it leaves its mark.
        const auto deepest = std::ranges::min_element(
            press, {}, [](const Sample& sample) { return sample.marks.empty() ? sample.size : 0.f; });
        if (seconds <= kLongestTap) return Gesture{Gesture::kTap, {deepest->Touch()}, seconds};
        return Gesture{Gesture::kHold, {deepest->Touch()}, seconds};
    }

    /// A press that never lets go is shown for as long as the child waits: she presses there too.
    std::optional<Gesture> EndlessPress() {
        if (_press.back().time - _press.front().time < kEndlessPress) return std::nullopt;
        // A press that has travelled is a drag, and is taken whole once the hand lets go.
        const Vec2 start = _press.front().Touch();
        for (const Sample& sample : _press)
            if (glm::distance(sample.Touch(), start) / sample.size > kDragReach) return std::nullopt;
        auto press = EndPress();
        press->kind = Gesture::kHold;
        press->seconds = kLongestTap;
        return press;
    }

    /// A hand that never pressed but went a long way, from one thing to another, shows where to carry the first.
    std::optional<Gesture> Glide() const {
        if (_hasPressed || _samples.size() < 2) return std::nullopt;
        const Vec2 start = _samples.front().tip;
        float reach = 0;
        for (const Sample& sample : _samples) reach = std::max(reach, glm::distance(sample.tip, start) / sample.size);
        if (reach <= kDragReach) return std::nullopt;
        Gesture drag{Gesture::kDrag, {}, _samples.back().time - _samples.front().time};
        for (const Sample& sample : _samples) drag.points.push_back(sample.tip);
        return drag;
    }

    /// To and fro over one place, without pressing.
    std::optional<Gesture> Rub() const {
        int turns = 0;
        Rect area = Rect::FromCenter(_samples.front().tip, {});
        for (int axis = 0; axis < 2; ++axis) {
            float extreme = _samples.front().tip[axis];
            int heading = 0;
            for (std::size_t i = 1; i < _samples.size(); ++i) {
                const Sample& now = _samples[i];
                const float step = now.tip[axis] - _samples[i - 1].tip[axis];
                if (glm::distance(now.tip, _samples[i - 1].tip) > kJump * now.size) {
                    heading = 0;
                    extreme = now.tip[axis];
                    continue;
                }
                const float swing = now.tip[axis] - extreme;
                if (std::abs(swing) < kRubSwing * now.size) continue;
                const int way = swing > 0 ? 1 : -1;
                if (step * static_cast<float>(way) < 0) continue;
                turns += heading != 0 && way != heading;
                heading = way;
                extreme = now.tip[axis];
            }
        }
        if (turns < kRubTurns) return std::nullopt;
        for (const Sample& sample : _samples)
            area = Rect::FromMinMax(glm::min(area.Min(), sample.tip), glm::max(area.Max(), sample.tip));
        return Gesture{Gesture::kRub, {area.Center()}, kRubSeconds, glm::max(area.Extents(), Vec2(kLeastRubReach))};
    }

    std::vector<Sample> _samples, _press, _pinch;
    float _largest = 0;
    bool _hasPressed = false;
    /// It was watched from the middle of a showing, which is not yet over.
    bool _isMidway = false;
};

/// Sees the game carry a picture across the screen: one that stood still, then went far in a straight line by itself
/// (no wiggle, blink or spark, no car that was driving when it came into view, and no move the art makes again from
/// where it set off before, as a doll's swing or a looping tween does). A picture is known again from one frame to the
/// next by being the same art drawn close to where it was.
class TravelWatch {
public:
    /// Whether such a picture has travelled in the last stretch, up to this frame.
    bool Look(float now) {
        const float side = glm::min(Screen::Size().x, Screen::Size().y);
        const Rect screen = Rect::FromMinMax({}, Screen::Size());
        std::unordered_map<const Sprite*, std::vector<Track>> was = std::move(_tracks);
        _tracks.clear();
        bool isTravelling = false;
        for (const SeenSprite& seen : ScenePainter::Shared().SeeScreen()) {
            const Vec2 drawn = seen.sprite->Size() * seen.scale;
            if (seen.alpha < kLeastHandAlpha || !screen.Contains(seen.pivot) ||
                seen.sprite->Path().starts_with(kHandSheet) || glm::max(drawn.x, drawn.y) < kLeastTravellerSize * side)
                continue;
            Track track;
            if (auto found = was.find(seen.sprite.get()); found != was.end()) {
                const auto nearest = std::ranges::min_element(found->second, {}, [&](const Track& old) {
                    return glm::distance(old.path.back().second, seen.pivot);
                });
                if (nearest != found->second.end() &&
                    glm::distance(nearest->path.back().second, seen.pivot) <= kLongestStep * side) {
                    track = std::move(*nearest);
                    found->second.erase(nearest);
                }
            }
            if (!track.path.empty() && glm::distance(track.path.back().second, seen.pivot) <= kStillStep * side) {
                track.stoodStill = now;
            } else if (track.stoodStill && *track.stoodStill == track.path.back().first) {
                // It sets off: from a place it set off from before, it is going round again, and no show.
                std::vector<Vec2>& setOffs = _setOffs[seen.sprite.get()];
                const Vec2 from = track.path.back().second;
                track.isRepeat = std::ranges::any_of(
                    setOffs, [&](Vec2 before) { return glm::distance(before, from) <= kLongestStep * side; });
                setOffs.push_back(from);
            }
            track.path.emplace_back(now, seen.pivot);
            while (track.path.size() > 2 && track.path[1].first <= now - kTravelSeconds) track.path.pop_front();
            if (track.stoodStill && !track.isRepeat && now - *track.stoodStill <= kLongestShow &&
                track.path.front().first >= *track.stoodStill && track.path.front().first <= now - kTravelSeconds &&
                IsTravelling(track, side))
                isTravelling = true;
            _tracks[seen.sprite.get()].push_back(std::move(track));
        }
        return isTravelling;
    }

    /// While the camera moves, everything in the world moves on the screen: what was seen is not known again.
    void Forget() { _tracks.clear(); }

private:
    struct Track {
        /// The time and the place of each frame in the last stretch.
        std::deque<std::pair<float, Vec2>> path;
        /// When it last stood still.
        std::optional<float> stoodStill;
        /// Whether it set off last from where its art set off before: a swing, a walk to and fro, a loop of the same
        /// move.
        bool isRepeat = false;
    };

    static bool IsTravelling(const Track& track, float side) {
        float length = 0;
        for (std::size_t i = 1; i < track.path.size(); ++i)
            length += glm::distance(track.path[i].second, track.path[i - 1].second);
        const float way = glm::distance(track.path.back().second, track.path.front().second);
        return way >= kLeastTravel * side && way >= kLeastStraightness * length;
    }

    std::unordered_map<const Sprite*, std::vector<Track>> _tracks;
    /// Where on the screen each art has set off from, all along.
    std::unordered_map<const Sprite*, std::vector<Vec2>> _setOffs;
};

/// The stretches in which the child is left with nothing to go by.
class WaitClock {
public:
    void Tick(bool isLeftAlone, float now, const std::string& scene) {
        if (!isLeftAlone) {
            _since.reset();
            return;
        }
        if (!_since) {
            _since = now;
            _scene = scene;
        }
        if (now - *_since > longest) {
            longest = now - *_since;
            longestAt = *_since;
            longestIn = _scene;
        }
    }

    float longest = 0, longestAt = 0;
    std::string longestIn;

private:
    std::optional<float> _since;
    std::string _scene;
};

Vec2 OnScreen(Vec2 point) {
    return glm::clamp(point, Vec2(1.f), Screen::Size() - 1.f);
}

/// A point of the picture as a script names it: in the window, bars and all, from the top left.
std::string InWindow(Vec2 point) {
    const Vec2 window = Screen::ToWindow(point);
    return fmt::format("{:.0f},{:.0f}", window.x, Screen::WindowSize().y - window.y);
}

}  // namespace

std::string FollowReport::Summary() const {
    return fmt::format("{}\nlongest wait: {:.1f} s in {} at {:.1f} s",
                       finished ? fmt::format("first run finished in {:.0f} s", seconds)
                                : fmt::format("first run stuck in {} after {:.0f} s", scene, seconds),
                       longestWait, longestWaitIn.empty() ? scene : longestWaitIn, longestWaitAt);
}

FollowReport PlayDriver::Follow(float seconds, const std::function<bool()>& until) {
    const float start = Time::UnscaledNow();
    const auto isFree = [&] {
        return until ? until() : TutorialKeys::IsComplete() && Scene() == "Map" && !IsCovered();
    };
    HandReader reader;
    TravelWatch travel;
    WaitClock waits;
    std::optional<Vec3> cameraWas;
    float answerUntil = 0;

    const auto perform = [&](const Gesture& gesture) {
        switch (gesture.kind) {
            case Gesture::kTap:
                Tap(OnScreen(gesture.points.front()));
                break;
            case Gesture::kHold:
                Press(OnScreen(gesture.points.front()));
                Wait(gesture.seconds);
                Release();
                break;
            case Gesture::kDrag:
                Press(OnScreen(gesture.points.front()));
                for (const Vec2& point : gesture.points) MoveTo(OnScreen(point), kFrameSeconds);
                Step(2);
                Release();
                break;
            case Gesture::kRub: {
                constexpr float kAcrossRate = 13.f, kDownRate = 2.3f;
                const Vec2 middle = gesture.points.front();
                Press(OnScreen(middle));
                for (int frame = 0; frame * kFrameSeconds < gesture.seconds; ++frame) {
                    const float time = static_cast<float>(frame) * kFrameSeconds;
                    MoveTo(OnScreen(middle +
                                    gesture.reach * Vec2(std::sin(time * kAcrossRate), std::sin(time * kDownRate))),
                           kFrameSeconds);
                }
                Release();
                break;
            }
            case Gesture::kPinch: {
                const auto& p = gesture.points;
                const Vec2 middle = (p[0] + p[1]) * 0.5f;
                const Vec2 from = p[1] - p[0], to = p[3] - p[2];
                const float degrees = (std::atan2(to.y, to.x) - std::atan2(from.y, from.x)) / kDegToRad;
                Pinch(OnScreen(middle), glm::length(to) / glm::length(from), std::remainder(degrees, 360.f),
                      gesture.seconds);
                break;
            }
        }
    };

    while (!isFree() && Time::UnscaledNow() - start < seconds) {
        Step();
        const float now = Time::UnscaledNow();
        const std::optional<Sample> hand = LookAtTheHand();
        const Ref<Camera> camera = Camera::Main();
        const std::optional<Vec3> cameraIs =
            camera ? std::optional(Vec3(Vec2(camera->Owner()->Position()), camera->OrthographicSize())) : std::nullopt;
        const bool cameraMoves = cameraIs != std::exchange(cameraWas, cameraIs);
        if (cameraMoves) travel.Forget();
        const bool isShown = travel.Look(now);
        waits.Tick(!hand && !cameraMoves && !isShown && !IsCovered() && !game::IsSpeaking(), now - start, Scene());

        if (now < answerUntil) {
            // Whatever the hand is showing as the wait ends is taken up only when it starts again.
            reader.Forget(hand.has_value());
            continue;
        }
        if (const std::optional<Gesture> gesture = reader.Read(hand)) {
            static constexpr const char* kNames[] = {"tap", "hold", "drag", "rub", "pinch"};
            // A pinch is told by its middle.
            const Vec2 at = gesture->kind == Gesture::kPinch ? (gesture->points[0] + gesture->points[1]) * 0.5f
                                                             : gesture->points.front(),
                       to = gesture->points.back();
            Log::Info(fmt::format("[{:.2f}] the hand shows a {} at {}{}", now, kNames[gesture->kind], InWindow(at),
                                  gesture->kind == Gesture::kDrag ? " to " + InWindow(to) : ""));
            perform(*gesture);
            waits.Tick(false, 0, "");
            answerUntil = Time::UnscaledNow() + kAnswerSeconds;
        }
    }
    return {isFree(), Time::UnscaledNow() - start, Scene(), waits.longest, waits.longestIn, waits.longestAt};
}

}  // namespace test
