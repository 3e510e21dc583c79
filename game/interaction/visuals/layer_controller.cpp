/*
 * Treats all renderers under an object as one block whose sorting and colour change together.
 * Every operation goes through BlockOf, which brings the stored block up to date and notes the
 * sorting of each renderer it has not met. Those notes are what SetInitialParams restores. The
 * blocks are static and shared by all callers until a scene is unloaded.
 */
#include "game/interaction/visuals/layer_controller.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "game/interaction/visuals/svg_color.h"

using namespace engine;

ENGINE_COMPONENT(LayersInspector);
ENGINE_ON_LOAD(AfterFirstScene, LayerController::Initialize);

void LayerController::Initialize() {
    SceneManager::sceneUnloaded += [](const std::string&) {
        // After this the next call on an object records its sorting afresh, so the values found
        // then become the initial ones.
        m_Renderers.clear();
        Log::Info("LayerController reload");
    };
}

const std::vector<LayerController::LayerContainer>& LayerController::BlockOf(ObjectRef object) {
    auto& block = m_Renderers[object];
    // Renderers that are gone must leave first, because the callers use each entry without
    // checking it.
    std::erase_if(block, [](const LayerContainer& entry) { return !entry.renderer; });
    for (const auto& renderer : object->GetComponentsInChildren<Renderer>(Inactive::Include)) {
        if (std::ranges::none_of(block, [&](const LayerContainer& entry) { return entry.renderer == renderer; })) {
            // Only newcomers are recorded; known entries keep their first values even after the
            // sorting has changed. A child added later is noted as it is when first seen here.
            block.push_back({renderer, renderer->sortingLayer, renderer->sortingOrder});
        }
    }
    return block;
}

void LayerController::SetOrderInLayer(ObjectRef object, int order, LayerDirection direction) {
    // The whole block moves by one amount, which keeps the order within it. For orders 3, 5 and 9,
    // asking for 10 by Min shifts by 7 and gives 10, 12 and 16; by Max it shifts by 1 and gives 4,
    // 6 and 10. The shift is worked out before the loop, as the loop changes the values it depends
    // on.
    const int shift = order - GetOrderInLayer(object, direction);
    for (const auto& entry : BlockOf(object)) entry.renderer->sortingOrder += shift;
}

int LayerController::GetOrderInLayer(ObjectRef object, LayerDirection direction) {
    const auto& block = BlockOf(object);
    if (block.empty()) return 0;
    const auto ends = std::ranges::minmax_element(
        block, {}, [](const LayerContainer& entry) { return entry.renderer->sortingOrder; });
    return (direction == LayerDirection::Min ? ends.min : ends.max)->renderer->sortingOrder;
}

void LayerController::SetSortingLayerName(ObjectRef object, const std::string& name) {
    for (const auto& entry : BlockOf(object)) entry.renderer->SetSortingLayerName(name);
}

void LayerController::SetSortingLayerID(ObjectRef object, int id) {
    for (const auto& entry : BlockOf(object)) entry.renderer->sortingLayer = SortingLayer{id};
}

std::string LayerController::GetSortingLayerName(ObjectRef object) {
    return EnumName(SortingLayer{GetSortingLayerID(object)});
}

int LayerController::GetSortingLayerID(ObjectRef object) {
    const auto& block = BlockOf(object);
    // The first renderer speaks for the block, even if others are on different layers.
    return int(block.empty() ? SortingLayer::Default : block.front().renderer->sortingLayer);
}

void LayerController::SetInitialParams(ObjectRef object) {
    for (const auto& entry : BlockOf(object)) {
        entry.renderer->sortingLayer = entry.SortingLayerID;
        entry.renderer->sortingOrder = entry.SortingOrder;
    }
}

void LayerController::ChangeColor(ObjectRef object, Color color) {
    for (const auto& entry : BlockOf(object)) {
        // Renderers of other kinds are passed over here, whereas DoColor hands over every one.
        if (const auto sprite = entry.renderer.As<SpriteRenderer>()) sprite->color = color;
    }
}

void LayerController::DoColor(ObjectRef object, Color color, float duration) {
    for (const auto& entry : BlockOf(object)) TintMaterial(entry.renderer, color, duration);
}

void LayersInspector::Describe(Fields& fields) {
    fields.Optional("m_Layer", m_Layer);
    fields.Optional("m_LayerDirection", m_LayerDirection);
    fields.Optional("m_SortingLayer", m_SortingLayer);
    fields.Optional("m_ChangeColor", m_ChangeColor);
    fields.Optional("m_Color", m_Color);
    fields.Method("Apply", this, &LayersInspector::Apply);
}

void LayersInspector::Apply() {
    // The order set here is the lowest or the highest of the block, as m_LayerDirection says;
    // applying it twice changes nothing more.
    LayerController::SetOrderInLayer(Owner(), m_Layer, m_LayerDirection);
    LayerController::SetSortingLayerName(Owner(), m_SortingLayer);
    if (m_ChangeColor) LayerController::ChangeColor(Owner(), m_Color);
}
