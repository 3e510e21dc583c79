/*
 * Two helpers for a piece in the editor: one keeps a delete button at its side, the other judges
 * its place during a drag. The drag's start and stop events switch the judging on and off. In
 * between, each relevant contact overwrites the verdict and recolours the picture. The last
 * verdict outlives the drag, so `CheckIsCrosses` can still be asked after the piece is let go.
 */
#include "game/house/editor/editor_item_parts.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/house/editor/editor_base_item.h"

using namespace engine;

ENGINE_COMPONENT(CanvasInteriorItemEditor);
ENGINE_COMPONENT(ObjectIntersectionChecker);

void CanvasInteriorItemEditor::Describe(Fields& fields) {
    Interection::Describe(fields);
    fields.Required("_item", _item);
    fields.Required("_buttonDelete", _buttonDelete);
}

void CanvasInteriorItemEditor::OnEnable() {
    const auto canvas = GetComponent<Canvas>();
    canvas->SetWorldCamera(Camera::Main());
    canvas->SetEnabled(true);
    _buttonDelete->onClick += {_item, &EditorBaseItem::Release};
    // The button's visibility follows the interaction flag, so this is what hides it at the start.
    Interact(false);
}

void CanvasInteriorItemEditor::OnDisable() {
    if (_buttonDelete && _item) _buttonDelete->onClick -= {_item, &EditorBaseItem::Release};
}

void CanvasInteriorItemEditor::LateUpdate() {
    if (!IsInteraction()) return;
    // Below the tabs and towards the middle of the view, where it can always be reached.
    constexpr float kHighest = 2.8f;
    const Rect piece = _item->Visual()->Bounds();
    // With the camera at x 0, a piece reaching from 1 to 3 has its centre at 2, on the right, so
    // the button goes to its left edge at 1. A centre at height 4 is lowered to 2.8.
    const bool isOnTheLeft = piece.Center().x <= Camera::Main()->Owner()->Position().x;
    Owner()->SetPositionXY({isOnTheLeft ? piece.Max().x : piece.Min().x, std::min(piece.Center().y, kHighest)});
}

void CanvasInteriorItemEditor::Interact(bool flag) {
    _buttonDelete->Owner()->SetActive(flag);
    Interection::Interact(flag);
}

void ObjectIntersectionChecker::Describe(Fields& fields) {
    Interection::Describe(fields);
    fields.Required("_spriteRenderer", _spriteRenderer);
    fields.Optional("_targetTypeConnector", _targetTypeConnector);
    fields.Optional("_crossedWithItems", _crossedWithItems);
    fields.Required("_drag", _drag);
    fields.Required("_owner", _owner);
}

void ObjectIntersectionChecker::OnEnable() {
    _drag->OnStartMoving += {this, &ObjectIntersectionChecker::StartChecking};
    _drag->OnStopMoving += {this, &ObjectIntersectionChecker::StopChecking};
}

void ObjectIntersectionChecker::OnDisable() {
    if (!_drag) return;
    _drag->OnStartMoving.RemoveAllOf(this);
    _drag->OnStopMoving.RemoveAllOf(this);
}

void ObjectIntersectionChecker::OnTriggerStay(Collider& other) {
    if (!IsInteraction() || !_isActive) return;
    const auto piece = other.GetComponent<EditorBaseItem>();
    // The piece's own colliders do not count against it. Where other pieces do not matter, they
    // fall through to the zone test below.
    if (_crossedWithItems && piece && piece != _owner) {
        SetCrossed(true);
    } else if (const auto zone = other.GetComponent<ConnectorArea>()) {
        // A side wall spoils the place even for a piece that targets side walls. Any other zone is
        // fine only if it matches: with the default target, a floor zone clears the verdict and a
        // different one sets it.
        SetCrossed(zone->TypeConnector() == TypeConnector::SideWall || zone->TypeConnector() != _targetTypeConnector);
    }
}

void ObjectIntersectionChecker::StartChecking() {
    HandlerActive(true);
    Interact(true);
}

void ObjectIntersectionChecker::StopChecking() {
    Interact(false);
    HandlerActive(false);
}

void ObjectIntersectionChecker::SetCrossed(bool crossed) {
    _isCrossed = crossed;
    // Divided by the piece's own tint, so that a coloured floor turns as red as anything else.
    constexpr float kLeastRed = 1.f / 255.f;
    // A tint with red at 0.5 gives 2 here, and 0.5 times 2 is full red again. The lower limit
    // avoids dividing by zero for a tint without any red and caps the factor at 255.
    const Color red{1.f / std::max(_spriteRenderer->color.r, kLeastRed), 0.f, 0.f, 1.f};
    _spriteRenderer->OwnMaterial().color = crossed ? red : Color::White();
}
