/*
 * Binds the members of the game's data assets to named content fields, and builds the lookup from
 * a scene to its house group. The lookup is derived from the group list once that has been loaded,
 * so `GetGroupForScene` needs no search through the groups.
 */
#include "game/flow/data/configs.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"

using namespace engine;

ENGINE_DATA(TaskConfig);
ENGINE_DATA(WindowStaticData);
ENGINE_DATA(SceneGroupRegistry);

void TaskConfig::Describe(Fields& fields) {
    fields.Required("Type", Type);
    fields.Optional("Icon", Icon);
    fields.Required("Coins", Coins);
}

void WindowConfig::Describe(Fields& fields) {
    fields.Required("WindowId", WindowId);
    fields.Optional("Template", Template);
}

void WindowStaticData::Describe(Fields& fields) {
    fields.Optional("Configs", Configs);
}

void SceneGroupData::Describe(Fields& fields) {
    fields.Optional("GroupName", GroupName);
    fields.Optional("ScenesInGroup", ScenesInGroup);
}

void SceneGroupRegistry::Describe(Fields& fields) {
    fields.Optional("_sceneGroups", _sceneGroups);
}

void SceneGroupRegistry::OnLoaded() {
    // Cleared first, so that loading again leaves no entries from the earlier list.
    _sceneToGroupMap.clear();
    for (std::size_t group = 0; group < _sceneGroups.size(); ++group) {
        // `try_emplace` keeps an existing entry, so the first group wins: a scene listed in groups
        // 0 and 2 stays mapped to 0.
        for (const Scenes scene : _sceneGroups[group].ScenesInGroup) _sceneToGroupMap.try_emplace(scene, group);
    }
}

const SceneGroupData* SceneGroupRegistry::GetGroupForScene(Scenes scene) const {
    const auto found = _sceneToGroupMap.find(scene);
    // The pointer leads into `_sceneGroups`, so it must not outlive the registry or a reload of
    // it.
    return found == _sceneToGroupMap.end() ? nullptr : &_sceneGroups[found->second];
}
