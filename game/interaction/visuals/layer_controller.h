#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/drawable.h"

namespace engine {
class Renderer;
}

/// Treats all renderers of an object and its children as one block: moves it in the drawing order without mixing it
/// up, tints it, and puts it back as it was when first seen. Blocks are remembered until the scene unloads.
class LayerController {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    /// Which end of the block's orders is meant.
    ENGINE_NESTED_ENUM(LayerDirection, Min, Max);

    static void Initialize();

    static void SetOrderInLayer(ObjectRef object, int order, LayerDirection direction = LayerDirection::Min);
    static int GetOrderInLayer(ObjectRef object, LayerDirection direction = LayerDirection::Min);
    static void SetSortingLayerName(ObjectRef object, const std::string& name);
    static void SetSortingLayerID(ObjectRef object, int id);
    /// Of the block's first renderer.
    static std::string GetSortingLayerName(ObjectRef object);
    static int GetSortingLayerID(ObjectRef object);
    static void SetInitialParams(ObjectRef object);
    static void ChangeColor(ObjectRef object, engine::Color color);
    /// Tints the materials.
    static void DoColor(ObjectRef object, engine::Color color, float duration);

private:
    /// A renderer, and where it was drawn when it joined its block.
    struct LayerContainer {
        engine::Ref<engine::Renderer> renderer;
        engine::SortingLayer SortingLayerID;
        int SortingOrder;
    };
    static const std::vector<LayerContainer>& BlockOf(ObjectRef object);

    static inline std::unordered_map<ObjectRef, std::vector<LayerContainer>> m_Renderers;
};

/// An authoring aid that applies its settings to its own block when asked to. It does nothing by itself.
class LayersInspector : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Apply();

private:
    int m_Layer = 0;
    LayerController::LayerDirection m_LayerDirection = LayerController::LayerDirection::Min;
    std::string m_SortingLayer = "Default";
    bool m_ChangeColor = false;
    engine::Color m_Color;
};
