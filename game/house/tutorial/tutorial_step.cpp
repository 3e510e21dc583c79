/*
 * Holds the operations that tutorial steps share: pointing the finger, cutting down the item list
 * and fixing a piece in place. Prepare must come first, as the finger and the panel are used
 * without a check. A derived step sets currentPanelElement itself before it subscribes
 * DisableObjectIntersectionChecker.
 */
#include "game/house/tutorial/tutorial_step.h"

#include "engine/physics/collider.h"
#include "game/house/editor/editor_base_item.h"
#include "game/house/editor/editor_item_parts.h"
#include "game/house/editor/interior_panel_element.h"
#include "game/house/editor/item_panel.h"

using namespace engine;

void TutorialStep::Prepare(Ref<Zelvaro::Finger> finger, Ref<InteriorItemPanelUI> itemInPanel) {
    _finger = finger;
    _itemInPanel = itemInPanel;
}

void TutorialStep::ShowFinger(Vec3 position, FingerAnimation animation, float count) {
    _finger->Hide();
    _finger->Owner()->SetPosition(position);
    _finger->ShowRepeatly(animation, count);
}

// Works on the panel's own list by reference. Five icons lose the last four, while a list of one
// or none is left as it is. The pop comes last in each round, because Release and Destroy both
// reach the icon through back().
void TutorialStep::RemoveItemFromPanel(InteriorItemPanelUI& panel) {
    auto& icons = panel.PanelElements();
    for (; icons.size() > 1; icons.pop_back()) {
        icons.back()->Release();
        Destroy(icons.back()->Owner());
    }
}

void TutorialStep::DisableItemInPanelList(const std::vector<Ref<InteriorPanelElement>>& icons) {
    for (const auto& icon : icons) icon->SetEnabled(false);
}

// Good for one pull: it removes itself, so a step that waits for another pull has to subscribe it
// again.
void TutorialStep::DisableObjectIntersectionChecker(Ref<EditorBaseItem> piece) {
    piece->ObjectIntersectionChecker()->HandlerActive(false);
    currentPanelElement->OnSelectedItem -= {this, &TutorialStep::DisableObjectIntersectionChecker};
}

void TutorialStep::SetItemOnFloor(Ref<EditorBaseItem> piece, Ref<SceneObject> silhouette) {
    _finger->Hide();
    if (piece) {
        if (silhouette) piece->Owner()->SetPosition(silhouette->Position());
        // Undoes DisableObjectIntersectionChecker, and only once the piece has been moved to the
        // silhouette.
        piece->ObjectIntersectionChecker()->HandlerActive(true);
        piece->GetComponent<Collider>()->SetEnabled(false);
        piece->Canvas()->Owner()->SetActive(false);
    }
    if (silhouette) silhouette->SetActive(false);
}

// Waits for time alone and does not look at the panel. The callback is taken by value, so it
// outlives the caller's temporary while the coroutine is suspended.
Routine TutorialStep::AwaitOpenPanel(Callback action) {
    constexpr float kPauseSeconds = 1.f;
    co_await Seconds(kPauseSeconds);
    action();
}
