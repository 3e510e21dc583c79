#pragma once

#include "engine/scene/component.h"
#include "game/flow/scenes/scenes.h"

class EditorBaseItem;
class InteriorPanelElement;

namespace Zelvaro::Components {

/// What the room editor says on the event bus.
class EventsContainer : public engine::Component {
public:
    struct OnInteriorItemSelectInPanel {
        engine::Ref<InteriorPanelElement> value;
    };
    /// Asks the placement controller to take hold of a piece.
    struct OnInteriorItemSpawnedInPanel {
        engine::Ref<EditorBaseItem> value;
    };
    struct OnInteriorItemSetOnRoom {
        engine::Ref<EditorBaseItem> value;
    };
    struct OnInteriorItemDelete {
        engine::Ref<EditorBaseItem> value;
    };
    struct OnWallSet {};
    struct OnClickButtonHouseSceneSwitch {
        Scenes nextScene = Scenes::None;
    };
};

}  // namespace Zelvaro::Components
