/*
 * Passes a click on to the listeners of m_OnClick with this object as the argument, and keeps
 * track of whether it may be clicked.
 */
#include "game/missions/sorter/button_sorter.h"

#include "engine/assets/fields.h"
#include "engine/ui/button.h"

using namespace engine;

ENGINE_COMPONENT(ButtonSorter);

namespace {
constexpr Color kWrongColor{1.f, 0.f, 0.f, 1.f};
constexpr float kFlashSeconds = 0.25f;
}  // namespace

void ButtonSorter::Describe(Fields& fields) {
    ActionItemBase::Describe(fields);
    fields.Required("Index", Index);
    fields.Optional("m_OnClick", m_OnClick);
}

void ButtonSorter::Start() {
    ActionItemBase::Start();
    InitButton();
    OnStart();
}

void ButtonSorter::OnDisable() {
    if (m_ButtonUI) m_ButtonUI->onClick.Clear();
}

// With no Button on the object m_ButtonUI stays null, and clickAllowed alone decides.
void ButtonSorter::InitButton() {
    m_ButtonUI = GetComponent<Button>();
    if (!m_ButtonUI) return;
    m_ButtonUI->onClick += {this, &ButtonSorter::Action};
    m_Images = GetComponentsInChildren<Graphic>(Inactive::Include);
}

void ButtonSorter::WrongIndication() {
    // A flash takes 0.25 seconds to red and 0.25 back. One started midway would begin from a
    // reddened colour and return to that.
    if (!m_ButtonUI || m_WrongIndication) return;
    m_WrongIndication = tween::Sequence(this);
    for (const auto& image : m_Images) {
        m_WrongIndication.Insert(0.f, tween::Tint(image, kWrongColor, kFlashSeconds).SetLoops(2, LoopType::Yoyo));
    }
}

bool ButtonSorter::Interactable() const {
    return m_ButtonUI ? m_ButtonUI->IsInteractable() : clickAllowed;
}

void ButtonSorter::SetInteractable(bool interactable) {
    if (m_ButtonUI) m_ButtonUI->SetInteractable(interactable);
    clickAllowed = interactable;
}
