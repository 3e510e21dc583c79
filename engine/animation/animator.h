#pragma once

// The two components that play clips on their object and those below it: Animator follows a graph, ClipPlayer is
// told clip by clip.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Puppet;

/// A component that hears every clip event of the animator on its own object.
class IAnimationListener {
public:
    virtual ~IAnimationListener() = default;
    virtual void OnAnimationEvent(const std::string& key) = 0;
};

/// What the two have in common: a place in the frame, a puppet to pose, and clip events to send.
class Animated : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Moves on by this much and poses the objects. The frame calls it; so may code that needs the pose at once.
    virtual void Advance(float seconds) = 0;

    bool IsUnscaled() const { return _unscaled; }
    void SetUnscaled(bool unscaled) { _unscaled = unscaled; }

protected:
    /// The puppet for these clips; one made for others first goes back to its rest pose.
    std::shared_ptr<Puppet> PuppetFor(const std::shared_ptr<AnimatorController>& clips);
    /// Notes the events that lie after `from` and up to `to`, in seconds since the clip began.
    void CollectEvents(const AnimationClip& clip, bool loop, double from, double to);
    void SendEvents();

    bool _unscaled = false;

private:
    std::shared_ptr<Puppet> _puppet;
    std::vector<std::string> _dueEvents;
};

class Animator : public Animated {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;

    const std::shared_ptr<AnimatorController>& Controller() const { return _controller; }
    /// Starts the other graph from its entry state, with its default parameters.
    void SetController(std::shared_ptr<AnimatorController> controller);
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // A name that the graph lacks is ignored, and reads as 0.
    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    /// Stays set until a transition uses it.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0.f; }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const;
    const std::vector<AnimatorParameter>& Parameters() const;

    /// Goes to the state in the next update, with no cross-fade.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0.f);
    /// During a cross-fade, these are of the state being faded to.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    /// Null without a graph.
    const AnimationClip* CurrentClip(int layer = 0) const;
    const AnimationClip* FindClip(std::string_view name) const;

private:
    using Graph = AnimatorController;
    struct Playhead {
        int state = 0;
        /// Seconds of the clip.
        double time = 0.;
        bool entered = false;
        int forcedState = Graph::kNone;
        float forcedCycles = 0.f;
    };

    void Restart();
    void AdvanceLayer(const Graph& graph, int layer, float seconds);
    void ChooseState(const Graph& graph, int layer);
    void Enter(const Graph& graph, int layer, int state, float fade, float cycles);
    void Tell(const Graph& graph, int layer, void (StateBehaviour::*hook)(Animator&, const AnimatorStateInfo&));
    bool Holds(const std::vector<Graph::Condition>& conditions) const;
    int Home(const Graph::Layer& layer) const;
    float ValueOf(Graph::Number number) const;

    std::shared_ptr<AnimatorController> _controller;
    float _speed = 1.f;
    std::vector<float> _values;
    std::vector<Playhead> _playheads;
    /// Lets an update notice that a behaviour has restarted the animator under it.
    int _restarts = 0;
    /// Its object has been deactivated, and it is to start afresh when it comes back.
    bool _restartOnEnable = false;
};

class ClipPlayer : public Animated {
public:
    void Describe(Fields& fields) override;
    void Advance(float seconds) override;

    const std::shared_ptr<AnimatorController>& Clips() const { return _clips; }
    /// From its start; whatever was queued is dropped. An unknown name is logged as missing content.
    void Play(const std::string& clip, bool loop);
    /// Follows when the clip before it ends, or finishes its cycle.
    void Queue(const std::string& clip, bool loop);
    const std::string& CurrentClip() const { return _current; }
    /// 0 for an unknown name.
    float Duration(std::string_view clip) const;
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }

private:
    struct Queued {
        std::string clip;
        bool loop;
    };
    bool Knows(const std::string& clip) const;
    void Begin(std::string clip, bool loop);

    std::shared_ptr<AnimatorController> _clips;
    std::string _current;
    bool _loop = true;
    float _timeScale = 1.f;
    float _fade = 0.08f;
    double _time = 0.;
    bool _justBegun = true;
    /// One of `_clips`, which never changes.
    const AnimationClip* _shown = nullptr;
    std::deque<Queued> _queue;
};

}  // namespace engine
