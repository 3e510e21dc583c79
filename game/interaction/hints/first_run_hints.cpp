/*
 * Helps a player who has been idle, with a moving hand and a spoken line for the first cue in the
 * list that is due. Update picks that cue afresh each time and lets _idleSeconds grow towards
 * _patienceSeconds. A change of cue or a held pointer starts the wait over, and a moving thing
 * holds it back. Show then speaks and chooses between a tap, a swipe and a rub.
 */
#include "game/interaction/hints/first_run_hints.h"

#include <algorithm>
#include <utility>

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "game/flow/audio/sound_service.h"
#include "game/flow/progress/tutorial_keys.h"
#include "game/interaction/hints/hint_hand.h"
#include "game/interaction/touch/interactive_object.h"

using namespace engine;

ENGINE_COMPONENT(FirstRunHints);

namespace {

constexpr float kCarrySeconds = 1.2f;
constexpr float kRestSeconds = 0.6f;
/// How soon after the thing has come to rest the hand may show.
constexpr float kSettleSeconds = 0.5f;
constexpr Vec3 kUpright{}, kUpsideDown{0.f, 0.f, 180.f};

// Judges by the thing's position alone: one whose position lies off the screen is out of view,
// even if part of it shows.
bool IsInView(Ref<SceneObject> thing) {
    const Ref<Canvas> canvas = Canvas::RootOf(thing);
    const Vec2 point =
        canvas ? canvas->WorldToScreen(thing->Position()) : Camera::Main()->WorldToScreen(thing->Position());
    if (!Rect::FromMinMax({}, Screen::Size()).Contains(point)) return false;
    // A button under a question is not the one to tap now, and "the green button" would be the question's own.
    if (!canvas) return true;
    const Ref<SceneObject> front = EventSystem::PressTarget(point).object;
    return front && front->IsChildOf(thing);
}

}  // namespace

void FirstRunHints::Cue::Describe(Fields& fields) {
    fields.Optional("_thing", _thing);
    fields.Optional("_places", _places);
    fields.Optional("_rubRadius", _rubRadius);
    fields.Optional("_fromAbove", _fromAbove);
    fields.Optional("_voice", _voice);
}

bool FirstRunHints::Cue::IsDue() const {
    // A cue that never had a thing is due at once and serves for its voice alone; as it stays due,
    // cues listed after it are not reached. A cue whose thing was set but is gone is not due.
    if (!_thing) return !_thing.WasSet();
    const auto touchable = _thing->GetComponent<InteractiveObject>();
    // With nowhere left to carry it, the thing's work is done.
    const bool hasPlace = _places.empty() || std::ranges::any_of(_places, &SceneObject::IsActiveInHierarchy);
    return hasPlace && _thing->IsActiveInHierarchy() && (!touchable || touchable->isInteractive()) && IsInView(_thing);
}

void FirstRunHints::Describe(Fields& fields) {
    fields.Required("_cues", _cues);
    fields.Optional("_finger", _finger);
    fields.Optional("_patienceSeconds", _patienceSeconds);
    fields.Inject(this, &FirstRunHints::Construct);
}

void FirstRunHints::Start() {
    // Progress is read once, here; with the tutorial complete, Update is switched off.
    SetEnabled(!TutorialKeys::IsComplete());
}

void FirstRunHints::Update() {
    // The order of the list is the priority. When nothing is due the index equals the size of the
    // list, which the lines below test for.
    const auto due = static_cast<std::size_t>(std::ranges::find_if(_cues, &Cue::IsDue) - _cues.begin());
    const bool isNewTurn = std::exchange(_due, due) != due;
    if (isNewTurn || Input::PointerHeld()) StartOver();
    const Ref<SceneObject> thing = due < _cues.size() ? _cues[due]._thing : nullptr;
    const std::optional<Vec3> at = thing ? std::optional(thing->Position()) : std::nullopt;
    // On a new turn the remembered position belongs to the previous cue's thing, so it is not
    // compared.
    if (!isNewTurn && at && _dueWasAt != at) {
        // A hand is no use on a thing that is still moving: it comes once the thing has been at rest a moment.
        if (_isShown) StartOver();
        // With a patience of 5 seconds, 4.8 idle seconds are cut to 4.5, so the hand waits about
        // half a second after the movement ends. A count of 2 stays 2, and the remaining 3 seconds
        // run as usual.
        _idleSeconds = std::min(_idleSeconds, _patienceSeconds - kSettleSeconds);
    }
    _dueWasAt = at;
    // Once shown, a hint is not started again until StartOver clears the flag.
    if (_isShown || due == _cues.size()) return;
    _idleSeconds += Time::Delta();
    if (_idleSeconds >= _patienceSeconds) Show(_cues[due]);
}

void FirstRunHints::StartOver() {
    _idleSeconds = 0.f;
    // The flag is cleared and tested in one step, so Hide is called once and not on every update
    // of a held pointer.
    if (std::exchange(_isShown, false) && _finger) _finger->Hide();
}

void FirstRunHints::Show(Cue& cue) {
    _isShown = true;
    if (!cue._voice.empty()) {
        _speech.Stop();
        // The line is taken out of the cue as it is played, so it is spoken once; later showings
        // of this cue bring only the hand.
        _speech = _soundService->PlayVoice(std::exchange(cue._voice, {}));
    }
    // Comes after the voice, so a cue without a thing, or a scene without a hand, still speaks.
    if (!_finger || !cue._thing) return;

    const Vec3 start = cue._thing->Position();
    // Takes the first place still active. IsDue has just found one if the cue has places, so the
    // hand has somewhere to go.
    const auto place = std::ranges::find_if(cue._places, [](const auto& one) { return one->IsActiveInHierarchy(); });
    _finger->Owner()->SetPosition(start);
    _finger->Owner()->SetEulerAngles(cue._fromAbove ? kUpsideDown : kUpright);
    if (cue._places.empty()) {
        _finger->Show(FingerAnimation::Tap, Zelvaro::Finger::kNoWaiting);
    } else if (place != cue._places.end() && cue._rubRadius != Vec2()) {
        _finger->SwipeAndRub(start, (*place)->Position(), cue._rubRadius, kCarrySeconds, kRestSeconds);
    } else if (place != cue._places.end()) {
        _finger->SwipeFinger(start, (*place)->Position(), kCarrySeconds, kRestSeconds);
    }
}
