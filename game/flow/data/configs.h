#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "game/flow/scenes/scenes.h"
#include "game/flow/tasks/task.h"
#include "game/flow/ui/windows.h"

namespace engine {
class Sprite;
}

/// What one kind of task pays, and its picture on the win panel.
class TaskConfig : public engine::DataAsset {
public:
    void Describe(engine::Fields& fields) override;

    TaskType Type = TaskType::Unknown;
    std::shared_ptr<engine::Sprite> Icon;
    int Coins = 0;
};

struct WindowConfig {
    ::WindowId WindowId = ::WindowId::None;
    engine::Ref<WindowBase> Template;

    void Describe(engine::Fields& fields);
};

/// The templates of the modal windows.
class WindowStaticData : public engine::DataAsset {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<WindowConfig> Configs;
};

struct SceneGroupData {
    std::string GroupName;
    std::vector<Scenes> ScenesInGroup;

    void Describe(engine::Fields& fields);
};

/// Which scenes are floors of one house. A doll can stand on only one of them at a time.
class SceneGroupRegistry : public engine::DataAsset {
public:
    void Describe(engine::Fields& fields) override;
    void OnLoaded() override;

    /// The first group that lists the scene, or null.
    const SceneGroupData* GetGroupForScene(Scenes scene) const;

private:
    std::vector<SceneGroupData> _sceneGroups;
    std::map<Scenes, std::size_t> _sceneToGroupMap;
};
