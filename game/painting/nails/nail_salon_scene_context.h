#pragma once

#include "game/flow/common/wirelet.h"
#include "game/flow/contexts/scene_context.h"

class MainGameController;
namespace NailsPaint {
class PaintSceneController;
}

/// Opens the nail painting scene with a fresh task for it to complete.
class NailSalonSceneContext : public SceneContextBase {
public:
    void Describe(engine::Fields& fields) override;
    void Init(DiContainer& container, engine::Ref<IGameStateMachine> gameStateMachine) override;

private:
    engine::Ref<NailsPaint::PaintSceneController> _paintSceneController;
};

namespace Game::Scripts::Core {

/// Makes its controller the one instance, and binds it.
class MainGameControllerInstaller : public Wirelet::Core::Installer::InstallerBase {
public:
    void Describe(engine::Fields& fields) override;
    void Install(Wirelet::Core::Container::DIContainer& container) override;

private:
    engine::Ref<MainGameController> _mainGameController;
};

}  // namespace Game::Scripts::Core
