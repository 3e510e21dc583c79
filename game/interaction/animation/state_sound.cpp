#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "game/flow/audio/audio_controller.h"

using namespace engine;

/// On an animator state: the effects that go with entering it and leaving it.
class StateSound : public StateBehaviour {
public:
    void Describe(Fields& fields) override {
        fields.Optional("_enter", _enter);
        fields.Optional("_exit", _exit);
    }
    void OnStateEnter(Animator&, const AnimatorStateInfo&) override { Play(_enter); }
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { Play(_exit); }

private:
    static void Play(const std::string& sound) {
        if (!sound.empty()) AudioController::PlaySound(sound);
    }

    std::string _enter, _exit;
};

ENGINE_DATA(StateSound);
