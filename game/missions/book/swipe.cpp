/*
 * Reads the pointer once a frame and reports presses, swipes, releases and clicks through static
 * events. A press stores its starting point; while it is held, DirectionOf compares that with the
 * present point, and the first clear direction is sent at once, without waiting for the release.
 * Release then tells by distance whether it was a click, and by clickTimer which kind.
 */
#include "game/missions/book/swipe.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

using namespace engine;

ENGINE_COMPONENT(Vostrel::Swipe);

namespace Vostrel {
namespace {

constexpr float kSwipePixels = 10.f;
constexpr float kDiagonal = 45.f;
constexpr float kSteepest = 89.f;
constexpr float kClickWorldDistance = 0.1f;
constexpr float kDoubleClickSeconds = 0.3f;

using Report = void (*)();

/// Null while the move is too short or too upright to tell.
Report DirectionOf(Vec2 from, Vec2 to) {
    const Vec2 move = to - from;
    const float slope = std::abs(Swipe::GetAngle(from, to));
    const Report upOrDown = move.y > 0.f ? Swipe::Up : Swipe::Down;
    if (std::abs(move.x) > kSwipePixels) {
        // A move of (20, 15) slopes about 37 degrees and goes right; (20, 30) slopes about 56 and
        // goes up.
        if (slope >= kDiagonal) return upOrDown;
        return move.x > 0.f ? Swipe::Right : Swipe::Left;
    }
    // Further up or down than sideways, so steeper than the diagonal.
    if (std::abs(move.y) <= kSwipePixels || move.x == 0.f) return nullptr;
    const bool upAndRight = move.x > 0.f && move.y > 0.f;
    return upAndRight || slope < kSteepest ? upOrDown : nullptr;
}

}  // namespace

float Swipe::GetAngle(Vec2 from, Vec2 to) {
    const Vec2 move = to - from;
    // Moves to the left are mirrored, so a line has one slope whichever way it is drawn: (3, -3)
    // and (-3, 3) both give -45.
    return RadToDegree(std::atan2(move.x < 0.f ? -move.y : move.y, std::abs(move.x)));
}

void Swipe::DirectionAngleInput() {
    clickTimer += Time::Delta();
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerDown()) {
        currentPos = pointer;
        activeInput = true;
        OnSwipeMouseDown({pointer, 0.f});
    }
    if (Input::PointerHeld() && activeInput) {
        if (const Report report = DirectionOf(currentPos, pointer)) {
            report();
            activeInput = false;
        }
    }
    if (Input::PointerUp()) Release(pointer);
}

void Swipe::Release(Vec2 pointer) {
    activeInput = false;
    OnSwipeMouseUP({pointer, 0.f});
    const auto camera = Camera::Main();
    if (glm::distance(camera->ScreenToWorld(currentPos), camera->ScreenToWorld(pointer)) >= kClickWorldDistance) return;
    (clickTimer < kDoubleClickSeconds ? OnMouseDoubleClick : OnMouseClickUp)({pointer, 0.f});
    // Reset after a double click too, so a third click within 0.3 seconds counts as double again.
    clickTimer = 0.f;
}

}  // namespace Vostrel
