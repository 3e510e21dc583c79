/*
 * Shows one picture at a time out of groups of scene objects, and drives the bubble's own animator
 * by triggers. The group and index shown last are remembered, so that ShowElement can switch the
 * old picture off and ShowNextElement can step on from it. Both look pictures up through Picture,
 * which turns an index out of range into an empty reference.
 */
#include "game/interaction/family/wish_cloud.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/audio/audio_controller.h"

using namespace engine;

ENGINE_COMPONENT(WishCloud);

void WishCloud::GroupsContainer::Describe(Fields& fields) {
    fields.Optional("items", items);
}

void WishCloud::Describe(Fields& fields) {
    fields.Optional("groupsContainer", groupsContainer);
    fields.Required("m_Animator", m_Animator);
    fields.Optional("m_SoundShowCloud", m_SoundShowCloud);
    fields.Method("Show", this, &WishCloud::Show);
    fields.Method("Hide", this, &WishCloud::Hide);
    fields.Method("ShowElement", this, &WishCloud::ShowElement);
    fields.Method("ShowNextElement", this, &WishCloud::ShowNextElement);
}

void WishCloud::Awake() {
    // Set before the object goes inactive, so that callers can reach the hidden cloud and show it.
    instance = this;
    Owner()->SetActive(false);
}

void WishCloud::Show() {
    if (!m_SoundShowCloud.empty()) AudioController::PlaySound(m_SoundShowCloud);
    Owner()->SetActive(true);
    m_Animator->SetTrigger("PopUpCloud");
    m_IsActive = true;
}

// Only starts the closing animation: the object itself stays active here, while IsActive turns
// false at once.
void WishCloud::Hide() {
    m_Animator->SetTrigger("HideCloudEmpty");
    m_IsActive = false;
}

void WishCloud::ShowElement(int group, int element) {
    // The old picture goes off before the new one comes on, so asking for the same picture twice
    // leaves it visible.
    if (const auto last = Picture(m_LastGroupIndex, m_IndexCurrentShowElement)) last->SetActive(false);
    Picture(group, element)->SetActive(true);
    m_LastGroupIndex = group;
    m_IndexCurrentShowElement = element;
}

void WishCloud::ShowNextElement(int group) {
    if (const auto current = Picture(group, m_IndexCurrentShowElement)) current->SetActive(false);
    m_LastGroupIndex = group;
    if (const auto next = Picture(group, m_IndexCurrentShowElement + 1)) {
        ++m_IndexCurrentShowElement;
        next->SetActive(true);
    } else {
        // With three pictures and index 2, there is no picture 3, so the index is set to 3 - 1 = 2
        // and the cloud closes. An empty group gives -1, from which the next step would try
        // picture 0.
        m_IndexCurrentShowElement = static_cast<int>(groupsContainer.at(group).items.size()) - 1;
        Hide();
    }
}

void WishCloud::SetNewImageForElement(SpritePtr sprite, int group, int element) {
    Picture(group, element)->GetComponent<SpriteRenderer>()->sprite = std::move(sprite);
}

void WishCloud::SetSpeed(float speed) {
    m_Animator->SetFloat("Speed", speed);
}

void WishCloud::SetShowHideSpeed(float speed) {
    m_Animator->SetFloat("ShowHideSpeed", speed);
}

Ref<SceneObject> WishCloud::Picture(int group, int element) const {
    if (group < 0 || group >= std::ssize(groupsContainer)) return nullptr;
    const auto& items = groupsContainer[group].items;
    return element >= 0 && element < std::ssize(items) ? items[element] : nullptr;
}
