#pragma once

// Clips, and the graph of states that chooses among them. docs/motion.md describes how they are written.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/assets/node.h"
#include "engine/assets/resources.h"

namespace engine {

class Animator;
class Sprite;

/// One number of one object that clips can key.
struct Channel {
    enum class Kind { X, Y, Rotation, ScaleX, ScaleY, Color, Active, Sprite, Order, Field };

    std::string path;
    Kind kind = Kind::X;
    /// Which number of a colour or a vector.
    int part = 0;
    std::string className, field;

    bool operator==(const Channel&) const = default;
};

struct AnimationEvent {
    float time = 0.f;
    std::string key;
};

struct AnimationClip {
    struct Track {
        enum class Mode { Set, Add, Multiply };
        int channel = 0;
        Mode mode = Mode::Set;
        Curve curve;
    };

    std::string name;
    float length = 0.f;
    bool loop = false;
    std::vector<Track> tracks;
    /// In the order of their times.
    std::vector<AnimationEvent> events;
};

struct AnimatorParameter {
    enum class Type { Float, Int, Bool, Trigger };

    std::string name;
    Type type = Type::Bool;
    /// 0 or 1 for a bool.
    float defaultValue = 0.f;

    bool operator==(const AnimatorParameter&) const = default;
};

struct AnimatorStateInfo {
    std::string_view name;
    /// Seconds of one cycle at the state's speed.
    float length = 0.f;
    /// Cycles since it was entered; goes on past 1 even when the clip does not loop.
    float normalizedTime = 0.f;
    bool loop = false;
};

/// Told about one state. It is shared by every animator that plays the graph, so it must keep nothing about them.
class StateBehaviour : public DataAsset {
public:
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
};

class AnimatorController : public DataAsset {
public:
    static constexpr int kNone = -1;
    /// As the target of a transition: whichever state is home at that moment.
    static constexpr int kHome = -2;

    struct Condition {
        enum class Test { Equal, NotEqual, Greater, Less };
        int parameter = 0;
        Test test = Test::NotEqual;
        float value = 0.f;
    };
    struct Transition {
        int target = kHome;
        std::vector<Condition> conditions;
        /// The cycles that must have been played first.
        float after = 0.f;
        float fade = 0.f;
    };
    /// A constant, or the value of a float parameter.
    struct Number {
        float constant = 0.f;
        int parameter = kNone;
    };
    struct State {
        std::string name;
        int clip = 0;
        Number speed{1.f}, offset;
        float fade = 0.f;
        /// While these hold, the state is home.
        std::vector<Condition> homeWhile;
        std::vector<Transition> transitions;
        std::vector<std::shared_ptr<StateBehaviour>> behaviours;
    };
    struct Layer {
        std::vector<State> states;
        std::vector<Transition> fromAnyState;
    };

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    const std::vector<AnimationClip>& Clips() const { return _clips; }
    /// Null when there is none of that name.
    const AnimationClip* FindClip(std::string_view name) const;
    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    /// Its index, or kNone.
    int FindParameter(std::string_view name) const;
    const std::vector<Layer>& Layers() const { return _layers; }
    const std::vector<Channel>& Channels() const { return _channels; }
    /// A keyed sprite is an index into these.
    const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return _sprites; }

private:
    friend class GraphReader;

    /// As written, laid over the base's.
    struct Source {
        Node parameters, fade, clips, states, any, layers;
    };
    std::shared_ptr<AnimatorController> _base;
    Source _source;

    std::vector<AnimationClip> _clips;
    std::vector<AnimatorParameter> _parameters;
    std::vector<Layer> _layers;
    std::vector<Channel> _channels;
    std::vector<std::shared_ptr<Sprite>> _sprites;
};

}  // namespace engine
