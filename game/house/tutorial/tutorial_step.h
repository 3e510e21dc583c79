#pragma once

#include <vector>

#include "game/interaction/hints/hint_hand.h"

class EditorBaseItem;
class InteriorItemPanelUI;
class InteriorPanelElement;

/// One step of the house tutorial, and the things that steps do to the editor.
class TutorialStep : public engine::Component {
public:
    engine::Event<> Finished;

    void Prepare(engine::Ref<Zelvaro::Finger> finger, engine::Ref<InteriorItemPanelUI> itemInPanel);
    virtual void StartStep() {}

protected:
    void FinishStep() { Finished(); }
    void ShowFinger(engine::Vec3 position, FingerAnimation animation, float count);
    /// Leaves only the first icon.
    static void RemoveItemFromPanel(InteriorItemPanelUI& panel);
    static void DisableItemInPanelList(const std::vector<engine::Ref<InteriorPanelElement>>& icons);
    /// So that the piece cannot be dropped in a wrong place.
    void DisableObjectIntersectionChecker(engine::Ref<EditorBaseItem> piece);
    /// Snaps the piece into its silhouette for good. Either may be missing.
    void SetItemOnFloor(engine::Ref<EditorBaseItem> piece, engine::Ref<engine::SceneObject> silhouette);
    engine::Routine AwaitOpenPanel(engine::Callback action);

    engine::Ref<Zelvaro::Finger> _finger;
    engine::Ref<InteriorItemPanelUI> _itemInPanel;
    engine::Ref<InteriorPanelElement> currentPanelElement;
};
