#pragma once

// The objects that a set of clips moves, their rest pose, and the cross-fades between poses. For the animation module
// only. A pose is made by Begin, then Sample for each layer from the bottom up, then Show.

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/animator_controller.h"

namespace engine {

class Puppet {
public:
    Puppet(Ref<SceneObject> root, std::shared_ptr<AnimatorController> clips);

    const std::shared_ptr<AnimatorController>& Clips() const { return _clips; }

    /// The layer is about to change clips: what it keyed, or is going to, eases over from where it stands.
    void FadeFrom(const AnimationClip* leaving, const AnimationClip& entering, float seconds);
    void Begin();
    void Sample(const AnimationClip& clip, float time);
    /// Leaves alone whatever no clip has keyed since it last went back to rest, so that code may move it.
    void Show(float seconds);
    void ReturnToRest();

    /// How one channel is read and written. Only valid while `target` lives.
    struct Handle {
        Ref<Object> target;
        float rest = 0.f;
        std::function<void(float)> write;
        bool blends = true;
    };

private:
    struct String {
        Handle handle;
        float wanted = 0.f, shown = 0.f;
        float fadeFrom = 0.f, fadeLeft = 0.f, fadeLength = 0.f;
        bool keyed = false, awayFromRest = false;
    };

    std::shared_ptr<AnimatorController> _clips;
    /// One for each of the clips' channels.
    std::vector<String> _strings;
};

}  // namespace engine
