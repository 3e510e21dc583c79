#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/flow/container/service.h"
#include "game/interaction/dolls/clothing.h"

namespace engine {
class Canvas;
class ScrollView;
}  // namespace engine
class ClothesButton;
class DressingCategoryButton;
class ICameraProvider;
class IStaticDataService;
class IUIFactory;
class SceneSwitcherOnClick;

/// The wardrobe of the hair salon, the dressing room and the avatar builder: a button for each kind of clothes, and
/// one for each item of the chosen kind.
class DressingPanel : public engine::Component {
public:
    /// The clothes buttons have been replaced.
    engine::Event<> TypeChanged;
    /// Until this setting is stored, the hairstyles do not scroll.
    std::string StoredKey;

    void Describe(engine::Fields& fields) override;
    void Initialize();
    void LoadClothes(ClothGroup group);

    engine::Ref<SceneSwitcherOnClick> ApplyButton() const { return _applyButton; }
    const std::vector<engine::Ref<DressingCategoryButton>>& CategoryButtons() const { return _categoryButtons; }
    const std::vector<engine::Ref<ClothesButton>>& ActiveButtons() const { return _activeButtons; }
    engine::Ref<engine::ScrollView> CategoryScrollRect() const { return _categoryScrollRect; }

private:
    void Construct(engine::Ref<IStaticDataService> staticDataService, engine::Ref<IUIFactory> uiFactory,
                   engine::Ref<ICameraProvider> cameraProvider);
    engine::Ref<DressingCategoryButton> ButtonFor(ClothGroup group) const;
    void MarkCategory(ClothGroup group);

    engine::Ref<engine::Canvas> _canvas;
    ClothGroup _typeStartClothesPanel = ClothGroup::None;
    engine::Ref<SceneSwitcherOnClick> _applyButton;
    std::vector<engine::Ref<DressingCategoryButton>> _categoryButtons;
    std::vector<engine::Ref<ClothesButton>> _activeButtons;
    engine::Ref<engine::SceneObject> _contentParent;
    engine::Ref<engine::ScrollView> _categoryScrollRect;
    engine::Ref<engine::ScrollView> _hairScrollRect;
    ClothGroup _currentCategory = ClothGroup::None;
    engine::Ref<DressingCategoryButton> _currentButton;
    engine::Ref<IStaticDataService> _staticDataService;
    engine::Ref<IUIFactory> _uiFactory;
    engine::Ref<ICameraProvider> _cameraProvider;
};

/// Holds the scene's wardrobe.
class IDressingPanelProvider : public IService {
public:
    virtual void SetPanel(engine::Ref<DressingPanel> dressingPanel) = 0;
    virtual engine::Ref<DressingPanel> GetPanel() const = 0;
};

class DressingPanelProvider : public IDressingPanelProvider {
public:
    void SetPanel(engine::Ref<DressingPanel> dressingPanel) override { _panel = dressingPanel; }
    engine::Ref<DressingPanel> GetPanel() const override { return _panel; }

private:
    engine::Ref<DressingPanel> _panel;
};
