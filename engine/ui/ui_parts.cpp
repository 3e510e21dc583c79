/*
 * Looks up an object's UI components once and answers from a per-thread table until the
 * hierarchy's version moves on.
 */
#include "engine/ui/ui_parts.h"

#include <cstdint>
#include <unordered_map>

#include "engine/scene/quick_component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"

namespace engine {

UiParts PartsOf(const SceneObject& object) {
    static thread_local std::unordered_map<const SceneObject*, UiParts> known;
    // The largest number stands for no version yet, so the first call takes the current one.
    static thread_local std::uint64_t version = ~std::uint64_t{0};
    if (version != SceneObject::HierarchyVersion()) {
        version = SceneObject::HierarchyVersion();
        // The table holds plain pointers, so whatever adds or removes a component must also change
        // the version, or old pointers would be handed out.
        if (!known.empty()) known.clear();
    }
    const auto [found, isNew] = known.try_emplace(&object);
    // Missing parts are remembered as null too, and are not searched for again.
    if (isNew) {
        UiParts& parts = found->second;
        parts.rect = QuickComponent<RectTransform>(object);
        parts.group = QuickComponent<CanvasGroup>(object);
        parts.canvas = QuickComponent<Canvas>(object);
        parts.raycaster = QuickComponent<GraphicRaycaster>(object);
        parts.scroller = QuickComponent<ScrollView>(object);
        parts.graphic = QuickComponent<Graphic>(object);
        parts.control = QuickComponent<Selectable>(object);
        parts.rectMask = QuickComponent<RectMask>(object);
        parts.mask = QuickComponent<Mask>(object);
        parts.hasShadow = QuickComponent<Shadow>(object) != nullptr;
    }
    return found->second;
}

}  // namespace engine
