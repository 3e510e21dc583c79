/*
 * Runs a tool's cycle of press, work, release and flight home. A press starts `Action`; a release
 * sends the tool to the local position recorded in `Start` and calls `StopAction`. When the
 * instrument panel moves back, `LetGo` plays the same release, whether or not the tool is held.
 */
#include "game/interaction/drag/items_base.h"

#include "engine/assets/fields.h"
#include "engine/tween/tween.h"
#include "game/interaction/stages/stage_base.h"

using namespace engine;

ENGINE_COMPONENT(ItemsBase);

namespace {
constexpr float kFlightSeconds = 0.2f;
constexpr Vec3 kWobble{0.f, 0.f, 20.f};
constexpr float kWobbleSeconds = 0.2f;
constexpr int kWobbleVibrato = 10;
constexpr float kWobbleElasticity = 5.f;
}  // namespace

void ItemsBase::FlyHome(DragItem& tool, Vec3 home, bool isInteractiveThere, Callback onArrival) {
    // Off for the whole flight, so it cannot be picked up midway; arrival sets the state the
    // caller asked for.
    tool.SetInteractiveFalse();
    const auto object = tool.Owner();
    // Turning upright takes as long as the move below, so the wobble starts about when the tool
    // lands.
    tween::Rotate(object, Vec3(0.f), kFlightSeconds).OnComplete([object] {
        tween::PunchRotation(object, kWobble, kWobbleSeconds, kWobbleVibrato, kWobbleElasticity);
    });
    tween::LocalMove(object, home, kFlightSeconds).OnComplete({&tool, [&tool, isInteractiveThere, onArrival] {
                                                                   tool.SetInteractive(isInteractiveThere);
                                                                   onArrival();
                                                               }});
}

void ItemsBase::Describe(Fields& fields) {
    DragItem::Describe(fields);
    fields.Optional("_moveBackToPanel", _moveBackToPanel);
}

void ItemsBase::OnEnable() {
    DragItem::OnEnable();
    StageWithInstrumentPanel::OnMovePanelBack += {this, &ItemsBase::LetGo};
}

void ItemsBase::Start() {
    // Local, so home moves along with the parent.
    _startLocalPosition = Owner()->LocalPosition();
}

void ItemsBase::OnDisable() {
    DragItem::OnDisable();
    StageWithInstrumentPanel::OnMovePanelBack -= {this, &ItemsBase::LetGo};
}

void ItemsBase::OnPointerDown(PointerEvent& event) {
    if (!_isInteractive) return;
    DragItem::OnPointerDown(event);
    Action();
}

void ItemsBase::OnPointerUp(PointerEvent& event) {
    // A tool already flying home is off, so a second release neither restarts the flight nor stops
    // the action again.
    if (!_isInteractive) return;
    DragItem::OnPointerUp(event);
    MoveBackToPanel(true);
    StopAction();
}

void ItemsBase::MoveBackToPanel(bool isActiveteOnCompleteMove) {
    if (_moveBackToPanel) FlyHome(*this, _startLocalPosition, isActiveteOnCompleteMove, [this] { OnMoveToPanel(); });
}

void ItemsBase::LetGo() {
    // A tool that was never touched has no stored event, so a blank one carries it through the
    // release.
    const auto press = _eventData ? _eventData : std::make_shared<PointerEvent>();
    OnPointerUp(*press);
    // Cleared only where the event still names this tool; by now the pointer may belong to another
    // object.
    if (press->pointerPress == Owner()) press->pointerPress = nullptr;
    if (press->pointerDrag == Owner()) press->pointerDrag = nullptr;
}
