/*
 * Shows a runner's points and health as plain numbers; both texts are required fields, so the
 * setters use them unchecked, and both setters are registered by name as well.
 */
#include "game/missions/runner/ui_manager.h"

#include "engine/assets/fields.h"
#include "engine/ui/text.h"

ENGINE_COMPONENT(UIManager);

void UIManager::Describe(engine::Fields& fields) {
    fields.Required("m_CountPointText", m_CountPointText);
    fields.Required("m_CountHealthText", m_CountHealthText);
    fields.Method("SetHealth", this, &UIManager::SetHealth);
    fields.Method("SetPoint", this, &UIManager::SetPoint);
}

void UIManager::SetHealth(int health) {
    m_CountHealthText->SetText(std::to_string(health));
}

void UIManager::SetPoint(int points) {
    m_CountPointText->SetText(std::to_string(points));
}
