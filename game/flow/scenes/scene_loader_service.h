#pragma once

#include "engine/base/event.h"
#include "engine/scene/routine.h"
#include "game/flow/scenes/scenes.h"

/// Something that can run a routine.
class ICoroutineRunner : public virtual engine::Object {
public:
    virtual engine::RoutineHandle StartCoroutine(engine::Routine routine) = 0;
};

namespace Game::Infrastructure::Services {

/// Puts one scene change at a time through the core's loader, and tells when it is over.
class SceneLoader : public engine::Object {
public:
    explicit SceneLoader(engine::Ref<ICoroutineRunner> coroutineRunner);

    /// A request made while an earlier one runs is dropped. If someone else's transition is running, `onLoaded` is
    /// called when that one ends, although `scene` was not loaded.
    void Load(Scenes scene, engine::Callback onLoaded = nullptr);
    /// Waits for the change of scene that is running, the start-up's own, and then calls `onLoaded`. The scene it
    /// brought is then the game's: the next `Load` of that scene sets it up without loading it again.
    void AdoptRunning(engine::Callback onLoaded);
    /// Whether asking for `scene` now would leave the child where she is.
    bool WouldRefuse(Scenes scene) const;

private:
    engine::Routine LoadScene(Scenes scene, engine::Callback onLoaded);
    engine::Routine AwaitRunning(engine::Callback onLoaded);

    engine::Ref<ICoroutineRunner> _coroutineRunner;
    bool _complete = true;
    /// Loaded by the start-up, and not yet asked for.
    Scenes _adopted = Scenes::None;
};

}  // namespace Game::Infrastructure::Services
