#pragma once

#include "game/flow/contexts/scene_context.h"

/// Choosing a ready-made look for a new doll. Needs a `CharacterInitialPointRegistrar`.
class AddCharacterSelect : public SceneContextBase {
public:
    void Init(DiContainer& container, engine::Ref<IGameStateMachine> gameStateMachine) override;
    void Dispose() override;
};

class AvatarBuilderSceneContext : public SceneContextBase {
public:
    void Init(DiContainer& container, engine::Ref<IGameStateMachine> gameStateMachine) override;
};

/// The dressing room, whose task is done when the child accepts the outfit.
class DressingSceneContext : public SceneContextBase {
public:
    void Init(DiContainer& container, engine::Ref<IGameStateMachine> gameStateMachine) override;
};

class FaceCareSceneContext : public SceneContextBase {
public:
    void Init(DiContainer& container, engine::Ref<IGameStateMachine> gameStateMachine) override;
};

class HairSalonSceneContext : public SceneContextBase {
public:
    void Init(DiContainer& container, engine::Ref<IGameStateMachine> gameStateMachine) override;
};
