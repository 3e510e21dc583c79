/*
 * Declares the lookup interface for the game's static tables and the one class that implements it.
 * Something must call `LoadData` before the tables are of use; after that the service only reads.
 * Results come in three forms: shared pointers to assets, references to whole tables, and raw
 * pointers to single rows. The last two point into storage that the service keeps, so callers must
 * not delete them or hold them longer than the service.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/flow/container/service.h"
#include "game/flow/data/configs.h"
#include "game/house/interior/interior_item_so.h"
#include "game/house/locks/paid_config.h"

// Forward declarations suffice, since these classes are only held through `shared_ptr`. Code that
// looks inside them has to include their own headers.
class CharacterPresetConfig;
class DefaultCharacterCloth;
class DressingItemSO;
// Declared without an underlying type, which makes it `int`; the full definition has to agree.
enum class ClothGroup;

/// The game's read-only tables, from the resources under "StaticData/". A finder gives the first match, or null.
class IStaticDataService : public IService {
public:
    template <class T>
    using Assets = std::vector<std::shared_ptr<T>>;

    // Refers to the service's own list. Copy it before sorting or filtering.
    virtual const Assets<InteriorItemSO>& InteriorItems() const = 0;
    virtual std::shared_ptr<SceneGroupRegistry> SceneGroups() const = 0;
    virtual const Assets<DressingItemSO>& ClothesConfigs() const = 0;
    /// Only the first call loads.
    virtual void LoadData() = 0;

    virtual std::shared_ptr<InteriorItemSO> ForInteriorItem(TypeInteriorItem type, int index) const = 0;
    // Builds a new list on each call, so the caller may change the list, but its assets are the
    // shared ones. With no match it is empty. Keep the result rather than asking again in a loop.
    virtual Assets<InteriorItemSO> ForInteriorItemsOfType(TypeInteriorItem type) const = 0;
    // The `::` picks the asset class, because within this class `TaskConfig` is the method.
    virtual std::shared_ptr<::TaskConfig> TaskConfig(TaskType taskType) const = 0;
    // Null means that no row has this id. A row that is found may still have no `Template`, as
    // that field is optional in the content.
    virtual const WindowConfig* ForWindow(WindowId windowId) const = 0;
    // Null means that the scene has no row in the paid scenes table.
    virtual const ScenePaidConfig* PaidForScene(Scenes scene) const = 0;
    virtual const std::vector<ScenePaidConfig>& ForPaidScenes() const = 0;
    /// The ids of the items that are lent for the first-run tutorial.
    virtual const std::vector<std::string>& ForLockedAfterTutorial() const = 0;
    // The id is matched together with the group, so the same id may occur in several groups.
    virtual std::shared_ptr<DressingItemSO> ForClothes(ClothGroup type, int id) const = 0;
    virtual Assets<DressingItemSO> ForClothesOfType(ClothGroup type) const = 0;
    virtual std::shared_ptr<DefaultCharacterCloth> ForDefaultCloth() const = 0;
    virtual const Assets<CharacterPresetConfig>& CharactersPresets() const = 0;
};

class StaticDataService : public IStaticDataService {
public:
    const Assets<InteriorItemSO>& InteriorItems() const override { return _interiorItems; }
    std::shared_ptr<SceneGroupRegistry> SceneGroups() const override { return _sceneGroupRegistry; }
    const Assets<DressingItemSO>& ClothesConfigs() const override { return _clothes; }
    void LoadData() override;

    std::shared_ptr<InteriorItemSO> ForInteriorItem(TypeInteriorItem type, int index) const override;
    Assets<InteriorItemSO> ForInteriorItemsOfType(TypeInteriorItem type) const override;
    std::shared_ptr<::TaskConfig> TaskConfig(TaskType taskType) const override;
    const WindowConfig* ForWindow(WindowId windowId) const override;
    const ScenePaidConfig* PaidForScene(Scenes scene) const override;
    const std::vector<ScenePaidConfig>& ForPaidScenes() const override { return _paidScenes; }
    const std::vector<std::string>& ForLockedAfterTutorial() const override { return _lockAfterTutorial; }
    std::shared_ptr<DressingItemSO> ForClothes(ClothGroup type, int id) const override;
    Assets<DressingItemSO> ForClothesOfType(ClothGroup type) const override;
    std::shared_ptr<DefaultCharacterCloth> ForDefaultCloth() const override { return _defaultCharacterCloth; }
    const Assets<CharacterPresetConfig>& CharactersPresets() const override { return _characterPresetConfigs; }

private:
    Assets<InteriorItemSO> _interiorItems;
    Assets<DressingItemSO> _clothes;
    Assets<::TaskConfig> _tasks;
    // Kept whole, because `ForWindow` returns pointers into its `Configs`.
    std::shared_ptr<WindowStaticData> _windowsStaticData;
    std::vector<ScenePaidConfig> _paidScenes;
    std::vector<std::string> _lockAfterTutorial;
    std::shared_ptr<DefaultCharacterCloth> _defaultCharacterCloth;
    Assets<CharacterPresetConfig> _characterPresetConfigs;
    std::shared_ptr<SceneGroupRegistry> _sceneGroupRegistry;
    // Makes later `LoadData` calls return at once, which also keeps row pointers handed out
    // earlier valid.
    bool _isLoaded = false;
};
