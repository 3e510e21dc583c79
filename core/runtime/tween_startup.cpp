// Freezes the running tweens while the game is paused, real-time ones included.

#include <algorithm>

#include "core/runtime/pause_manager.h"
#include "core/startup/awake_static.h"
#include "engine/tween/tween.h"

namespace {

class TweenStartup {
public:
    static void Init() {
        AwakeStatic::Done(typeid(TweenStartup));
        PauseManager::OnPause += &OnPause;
    }

private:
    static void OnPause(bool paused) {
        if (!paused) {
            // The exchange empties the list before anything plays, so a second resume in a row
            // restarts nothing.
            for (const engine::Tween& tween : std::exchange(pausedTweens, {})) tween.Play();
            return;
        }
        // Must be read before PauseAll, which blurs the difference: with A running and B paused by
        // the game, this holds B, the later list holds A and B, and only A is left to resume.
        const auto pausedByTheGame = engine::tween::PausedTweens();
        if (engine::tween::PauseAll() == 0) return;
        pausedTweens = engine::tween::PausedTweens();
        std::erase_if(pausedTweens, [&](const engine::Tween& tween) {
            return std::count(pausedByTheGame.begin(), pausedByTheGame.end(), tween) > 0;
        });
    }

    static inline std::vector<engine::Tween> pausedTweens;
};

}  // namespace

CORE_STARTUP(TweenStartup::Init);
