/*
 * Loads the game's tables from resources once and answers lookups from memory. `LoadData` has to
 * run first: until then the lists are empty, so finders give null and filters give empty lists.
 * Lookups are plain linear scans built on three helpers: one finds the first matching asset, one
 * filters assets by type, and one finds a row by the value of a member. None of them changes the
 * loaded tables.
 */
#include "game/flow/data/static_data_service.h"

#include <algorithm>

#include "game/interaction/dolls/dressing_item.h"

using namespace engine;

namespace {

constexpr const char* InteriorItemsPath = "StaticData/InteriorItems";
constexpr const char* ClothesPath = "StaticData/Clothes/";
constexpr const char* TaskConfigPath = "StaticData/TaskConfig";
constexpr const char* WindowStaticDataPath = "StaticData/WindowStaticData";
constexpr const char* PaidScenesStaticDataPath = "StaticData/PaidScenes";
constexpr const char* LockAfterTutorialDataPath = "StaticData/LockAfterTutorial";
constexpr const char* DefaultCharacterClothPath = "StaticData/Clothes/DefaultCharacterCloth";
constexpr const char* CharacterPresetsPath = "StaticData/CharacterPresets";
constexpr const char* SceneGroupRegistryPath = "StaticData/SceneGroupRegistry";

template <class T, class Test>
std::shared_ptr<T> First(const std::vector<std::shared_ptr<T>>& assets, Test test) {
    // Dereferences every asset it tests, so the list must hold no null pointers. The scan stops at
    // the first match, which makes the list's order decide between duplicates.
    const auto found = std::ranges::find_if(assets, [&](const auto& asset) { return test(*asset); });
    return found == assets.end() ? nullptr : *found;
}

// Takes the list by value on purpose: the erasing happens in that copy, and the service's own list
// stays whole. The assets themselves are shared, not copied, and keep their order.
template <class T, class Type>
std::vector<std::shared_ptr<T>> OfType(std::vector<std::shared_ptr<T>> assets, Type type) {
    std::erase_if(assets, [type](const auto& asset) { return asset->Type != type; });
    return assets;
}

template <class Row, class Key>
const Row* RowWith(const std::vector<Row>& rows, Key Row::*member, Key key) {
    // The member pointer serves as the projection, so each row's member is compared with the key.
    const auto found = std::ranges::find(rows, key, member);
    // Turns the iterator into a pointer to the row inside the caller's vector. It stays valid only
    // while that vector is neither changed nor destroyed, so never pass a temporary.
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

void StaticDataService::LoadData() {
    if (_isLoaded) return;
    _interiorItems = Resources::LoadAll<InteriorItemSO>(InteriorItemsPath);
    _clothes = Resources::LoadAll<DressingItemSO>(ClothesPath);
    _tasks = Resources::LoadAll<::TaskConfig>(TaskConfigPath);
    _windowsStaticData = Resources::Load<WindowStaticData>(WindowStaticDataPath);
    // Here and on the next line the loaded asset is dereferenced at once, so both assets must
    // exist. Only their rows are kept, not the assets.
    _paidScenes = Resources::Load<PaidScenes>(PaidScenesStaticDataPath)->ScenePaids;
    _lockAfterTutorial = Resources::Load<LockAfterTutorial>(LockAfterTutorialDataPath)->Indexes;
    _defaultCharacterCloth = Resources::Load<DefaultCharacterCloth>(DefaultCharacterClothPath);
    _characterPresetConfigs = Resources::LoadAll<CharacterPresetConfig>(CharacterPresetsPath);
    _sceneGroupRegistry = Resources::Load<SceneGroupRegistry>(SceneGroupRegistryPath);
    // Set last, so if a load throws, the flag stays false and a later call starts over.
    _isLoaded = true;
}

std::shared_ptr<InteriorItemSO> StaticDataService::ForInteriorItem(TypeInteriorItem type, int index) const {
    // Both type and index must match, as an index alone does not identify an item.
    return First(_interiorItems, [=](const InteriorItemSO& item) { return item.Type == type && item.Index == index; });
}

IStaticDataService::Assets<InteriorItemSO> StaticDataService::ForInteriorItemsOfType(TypeInteriorItem type) const {
    return OfType(_interiorItems, type);
}

std::shared_ptr<TaskConfig> StaticDataService::TaskConfig(TaskType taskType) const {
    return First(_tasks, [=](const ::TaskConfig& config) { return config.Type == taskType; });
}

const WindowConfig* StaticDataService::ForWindow(WindowId windowId) const {
    // Tests the asset first, so a lookup before loading, or without the asset, gives null instead
    // of failing.
    return _windowsStaticData ? RowWith(_windowsStaticData->Configs, &WindowConfig::WindowId, windowId) : nullptr;
}

const ScenePaidConfig* StaticDataService::PaidForScene(Scenes scene) const {
    return RowWith(_paidScenes, &ScenePaidConfig::TargetScene, scene);
}

std::shared_ptr<DressingItemSO> StaticDataService::ForClothes(ClothGroup type, int id) const {
    return First(_clothes, [=](const DressingItemSO& item) { return item.Type == type && item.Id == id; });
}

IStaticDataService::Assets<DressingItemSO> StaticDataService::ForClothesOfType(ClothGroup type) const {
    return OfType(_clothes, type);
}
