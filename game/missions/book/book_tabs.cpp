/*
 * Passes the changes of a tab's toggle on to the book. Awake notes the canvas order,
 * ToggleValueChanged raises or lowers the tab from there, and a tab that comes on calls its own
 * Select, which leads into ContentBook. The book in turn sets the toggles through the small
 * accessors here.
 */
#include "game/missions/book/book_tabs.h"

#include "engine/assets/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

using namespace engine;

ENGINE_COMPONENT(ToggleCharacter);
ENGINE_COMPONENT(ToggleCategory);

namespace {
constexpr float kOpenScale = 1.2f;
constexpr float kScaleSeconds = 0.25f;
}  // namespace

void BookTab::Describe(Fields& fields) {
    fields.Required("m_Character", m_Character);
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_Toggle", m_Toggle);
    fields.Method("ToggleValueChanged", this, &BookTab::ToggleValueChanged);
}

void BookTab::Awake() {
    m_StartOrderInLayer = m_Canvas->sortingOrder;
}

void BookTab::ToggleValueChanged(bool value) {
    // Counted from the order kept in Awake, not the present one, so repeated calls can't add up: 5
    // gives 6 when on and 5 when off.
    m_Canvas->sortingOrder = m_StartOrderInLayer + (value ? 1 : 0);
    // Unscaled, as the game is paused while the book is open.
    tween::Scale(Owner(), value ? kOpenScale : 1.f, kScaleSeconds).SetUnscaled();
    if (value) Select();
}

bool BookTab::ToggleIsOn() const {
    return m_Toggle->IsOn();
}

void BookTab::SetToggleIsOn(bool isOn) {
    m_Toggle->SetIsOn(isOn);
}

bool BookTab::ToggleInteractable() const {
    return m_Toggle->IsInteractable();
}

void BookTab::SetToggleInteractable(bool interactable) {
    m_Toggle->SetInteractable(interactable);
}

void ToggleCategory::Describe(Fields& fields) {
    BookTab::Describe(fields);
    fields.Required("m_Content", m_Content);
    fields.Optional("m_Position", m_Position);
}
