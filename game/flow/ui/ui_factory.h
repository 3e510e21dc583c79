/*
 * Splits the making of shared UI into an interface, which callers such as the window service hold,
 * and an implementation that keeps references to the services it draws on. The create methods hand
 * back the new object or its main component, except CreateUIRoot, whose result is read through
 * UIRoot(). Opening a window makes the root canvas if there is none, while UIRoot() merely reports
 * it.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "game/flow/ui/windows.h"

// Forward declarations are enough here, because these types appear only inside `Ref` or
// `shared_ptr` or as references; code that uses their members includes the full headers.
class CharacterPanel;
class ClothesButton;
class DressingItemSO;
class DressingPanel;
class IAssetProvider;
class ICameraProvider;
class ICharacterPanelProvider;
class IDressingPanelProvider;
class InteriorPanelElement;
class IShoppingService;
class IStaticDataService;
class MoveToCharacterPanel;
struct PaidConfig;
// A scoped enum with no stated base has int beneath it, so values can be passed with this
// declaration alone. The full definition must keep that base.
enum class TypeInteriorItem;

/// Makes the panels, buttons and windows that scenes share, and introduces each to the services that must know it.
class IUIFactory : public IService {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    /// The canvas that windows open on. It dies with its scene.
    virtual ObjectRef UIRoot() const = 0;
    // `floorColor` counts only for `TypeInteriorItem::Floor` and `configPaidConfig` only for the
    // other types, yet both must be supplied.
    virtual engine::Ref<InteriorPanelElement> CreateEditorInteriorPanelElement(TypeInteriorItem type, int index,
                                                                               std::string_view iconPath,
                                                                               engine::Color floorColor,
                                                                               ObjectRef parent,
                                                                               const PaidConfig& configPaidConfig) = 0;
    virtual engine::Ref<WindowBase> CreateWinPanel() = 0;
    // Null when the static data has no config, or no template, for the id.
    virtual engine::Ref<WindowBase> CreateWindow(WindowId windowId) = 0;
    // Need not be called before CreateWindow, which makes a missing root itself. Call it when
    // UIRoot() must return something before the first window opens.
    virtual void CreateUIRoot() = 0;
    virtual engine::Ref<ClothesButton> CreateClotheButton(std::shared_ptr<DressingItemSO> config, ObjectRef parent) = 0;
    virtual engine::Ref<CharacterPanel> CreateCharacterPanel(ObjectRef parent) = 0;
    // Registers the panel just as CreateCharacterPanel does, then moves its canvas to the
    // `DecorItem` sorting layer.
    virtual engine::Ref<CharacterPanel> CreateCharacterPanelForDollHouse(ObjectRef parent) = 0;
    // Unlike the character panels, this one goes to no provider, so a caller that needs it later
    // must keep the returned reference.
    virtual engine::Ref<MoveToCharacterPanel> CreateMoveToCharacterPanel(ObjectRef parent) = 0;
    /// These four are canvases of their own and go to the scene's root, whatever `parent` is.
    virtual engine::Ref<DressingPanel> CreateDressingPanelAvatarBuilder(ObjectRef parent) = 0;
    virtual engine::Ref<DressingPanel> CreateDressingPanelHairSalon(ObjectRef parent) = 0;
    virtual engine::Ref<DressingPanel> CreateDressingPanelDressRoom(ObjectRef parent) = 0;
    // Returns the bare scene object, though its DressingPanel component goes to the dressing
    // provider as with the other three.
    virtual ObjectRef CreatePanelCharacterPreset(ObjectRef parent) = 0;
};

class UIFactory : public IUIFactory {
public:
    UIFactory(engine::Ref<IAssetProvider> assets, engine::Ref<IStaticDataService> staticData,
              engine::Ref<IShoppingService> shopping, engine::Ref<ICharacterPanelProvider> characterPanels,
              engine::Ref<ICameraProvider> cameras, engine::Ref<IDressingPanelProvider> dressingPanels);

    ObjectRef UIRoot() const override { return _uiRoot; }
    engine::Ref<InteriorPanelElement> CreateEditorInteriorPanelElement(TypeInteriorItem type, int index,
                                                                       std::string_view iconPath,
                                                                       engine::Color floorColor, ObjectRef parent,
                                                                       const PaidConfig& configPaidConfig) override;
    engine::Ref<WindowBase> CreateWinPanel() override { return CreateWindow(WindowId::WinPanel); }
    engine::Ref<WindowBase> CreateWindow(WindowId windowId) override;
    void CreateUIRoot() override;
    engine::Ref<ClothesButton> CreateClotheButton(std::shared_ptr<DressingItemSO> config, ObjectRef parent) override;
    engine::Ref<CharacterPanel> CreateCharacterPanel(ObjectRef parent) override;
    engine::Ref<CharacterPanel> CreateCharacterPanelForDollHouse(ObjectRef parent) override;
    engine::Ref<MoveToCharacterPanel> CreateMoveToCharacterPanel(ObjectRef parent) override;
    engine::Ref<DressingPanel> CreateDressingPanelAvatarBuilder(ObjectRef parent) override;
    engine::Ref<DressingPanel> CreateDressingPanelHairSalon(ObjectRef parent) override;
    engine::Ref<DressingPanel> CreateDressingPanelDressRoom(ObjectRef parent) override;
    ObjectRef CreatePanelCharacterPreset(ObjectRef parent) override;

private:
    // Takes no parent, which is why the public methods built on it ignore theirs.
    ObjectRef CreateDressingCanvas(std::string_view path);
    ObjectRef CreateCameraCanvas(std::string_view path, ObjectRef parent);

    engine::Ref<IAssetProvider> _assets;
    engine::Ref<IStaticDataService> _staticData;
    engine::Ref<IShoppingService> _shopping;
    engine::Ref<ICharacterPanelProvider> _characterPanels;
    engine::Ref<ICameraProvider> _cameras;
    engine::Ref<IDressingPanelProvider> _dressingPanels;
    // Empty until CreateUIRoot first runs, directly or through CreateWindow.
    ObjectRef _uiRoot;
};
