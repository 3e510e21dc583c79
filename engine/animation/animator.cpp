/*
 * Moves clips forward once a frame, poses objects through a Puppet and sends the events that clips
 * carry. Enabled players stand in one shared list, which AdvanceAnimators walks with scaled or
 * unscaled time. An Animator runs a state machine for each layer: it first moves the layers'
 * playheads, then samples their clips into one pose. A ClipPlayer plays a single named clip and
 * then those in its queue. In both, events are gathered while time moves and sent after the pose
 * is shown, because their receivers may change the player.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/puppet.h"
#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/scene/application.h"

ENGINE_COMPONENT(engine::Animator);
ENGINE_COMPONENT(engine::ClipPlayer);

namespace engine {
namespace {

/// Just before a clip's start, so that an event at 0 falls within its first frame.
constexpr double kBeforeStart = -1e-9;

std::vector<Ref<Animated>>& Playing() {
    // Never freed, so a component disabled while the program shuts down still finds the list.
    static auto& playing = *new std::vector<Ref<Animated>>;
    return playing;
}

void AdvanceAnimators() {
    // By index: a clip may switch on further animators, which are then posed in this same frame.
    for (std::size_t i = 0; i < Playing().size(); ++i) {
        // Copied out of the list, because a component enabled during Advance may make the vector
        // reallocate.
        if (const Ref<Animated> animated = Playing()[i]) {
            Guarded(animated.Get(), "its animation",
                    [&] { animated->Advance(animated->IsUnscaled() ? Time::UnscaledDelta() : Time::Delta()); });
        }
    }
    // Blank slots are removed after the walk, when no index into the list is in use.
    std::erase(Playing(), nullptr);
}

float TimeInClip(const AnimationClip& clip, bool loop, double time) {
    // A clip without length would make the division below fail. With a length of 2, time 5 becomes
    // 1 when looping and 2 when not; time -0.5 becomes 1.5 when looping, so playing backwards
    // wraps too.
    if (clip.length <= 0.f) return 0.f;
    return static_cast<float>(loop ? time - std::floor(time / clip.length) * clip.length
                                   : std::clamp<double>(time, 0., clip.length));
}

}  // namespace

ENGINE_FRAME_STEP(Animation, AdvanceAnimators);

void Animated::OnEnable() {
    Playing().emplace_back(this);
}

void Animated::OnDisable() {
    // The slot is blanked and not erased, as this may happen during the walk and erasing would
    // shift the players still to come.
    std::ranges::replace(Playing(), Ref<Animated>(this), Ref<Animated>());
}

std::shared_ptr<Puppet> Animated::PuppetFor(const std::shared_ptr<AnimatorController>& clips) {
    // The old puppet gives its object back at rest before another is made for it. With null clips
    // the old puppet is dropped and null is returned.
    if (_puppet && _puppet->Clips() != clips) std::exchange(_puppet, nullptr)->ReturnToRest();
    if (!_puppet && clips) _puppet = std::make_shared<Puppet>(Owner(), clips);
    return _puppet;
}

void Animated::CollectEvents(const AnimationClip& clip, bool loop, double from, double to) {
    if (clip.events.empty()) return;
    const bool repeats = loop && clip.length > 0.f;
    // Starts with the round that holds from and goes on to the one that holds to, so a long frame
    // misses no round. With length 2 and an event at 0.5, moving from 1.8 to 2.6 finds it at 2.5.
    // The floor of kBeforeStart would give round -1, and an event at the clip's very end would
    // then fire at the start; max prevents that.
    for (double start = repeats ? std::max(std::floor(from / clip.length), 0.) * clip.length : 0.; start <= to;
         start += clip.length) {
        for (const AnimationEvent& event : clip.events) {
            // Open at from and closed at to, so an event on the border of two frames is sent once.
            if (start + event.time > from && start + event.time <= to) _dueEvents.push_back(event.key);
        }
        if (!repeats) break;
    }
}

void Animated::SendEvents() {
    if (_dueEvents.empty()) return;
    const Ref<SceneObject> object = Owner();
    // The list is taken away first, so events gathered while receivers run are not mixed into this
    // loop. A receiver may also destroy the object or a component, hence the tests before each
    // use.
    for (const std::string& key : std::exchange(_dueEvents, {})) {
        if (!object) return;
        for (const Ref<Component>& component : object->GetComponents<Component>()) {
            if (!component) continue;
            Guarded(component.Get(), "a clip event", [&] {
                const Fields fields = Fields::Of(*component);
                // The key is looked up among the methods a component describes, and one that takes
                // parameters is passed over. An event "OnStart" thus starts a DestroyWithDelay on
                // the same object. A component that is also a listener hears the key as well.
                if (const auto* method = fields.FindMethod(key); method && method->parameters.empty()) method->call({});
                if (const auto listener = component.As<IAnimationListener>()) listener->OnAnimationEvent(key);
            });
        }
    }
}

void Animator::Describe(Fields& fields) {
    fields.Optional("controller", _controller);
    fields.Optional("speed", _speed);
    fields.Optional("unscaled", _unscaled);
    fields.Method("SetTrigger", this, &Animator::SetTrigger);
    fields.Method("ResetTrigger", this, &Animator::ResetTrigger);
    fields.Method("SetBool", this, &Animator::SetBool);
    fields.Method("SetInteger", this, &Animator::SetInteger);
    fields.Method("SetFloat", this, &Animator::SetFloat);
}

void Animator::OnLoaded() {
    // Sizes the values and playheads for the controller that has just been read.
    Restart();
}

void Animator::OnEnable() {
    Animated::OnEnable();
    // Whatever was asked of it while its object was away is forgotten too.
    if (std::exchange(_restartOnEnable, false)) Restart();
}

void Animator::OnDisable() {
    Animated::OnDisable();
    // Merely disabled, it holds its pose and later goes on from there.
    if (Owner()->IsActiveInHierarchy()) return;
    // Done now as well as on enabling: the changed restart count stops an Advance under way, as
    // when a state behaviour switches the object off.
    Restart();
    _restartOnEnable = true;
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    _controller = std::move(controller);
    Restart();
    // Advance returns early without a controller, so the old puppet must go here. A new controller
    // gets its puppet when it is next advanced.
    if (!_controller) PuppetFor(nullptr);
}

void Animator::Restart() {
    // Tells callers further up the stack that their playheads and indices are stale. The values
    // run parallel to the controller's parameters and the playheads to its layers, so both are
    // rebuilt together.
    ++_restarts;
    _values.clear();
    for (const AnimatorParameter& parameter : Parameters()) _values.push_back(parameter.defaultValue);
    _playheads.assign(_controller ? _controller->Layers().size() : 0, {});
}

void Animator::SetBool(const std::string& name, bool value) {
    SetFloat(name, value ? 1.f : 0.f);
}
void Animator::SetInteger(const std::string& name, int value) {
    SetFloat(name, static_cast<float>(value));
}
void Animator::SetTrigger(const std::string& name) {
    SetFloat(name, 1.f);
}
void Animator::ResetTrigger(const std::string& name) {
    SetFloat(name, 0.f);
}

void Animator::SetFloat(const std::string& name, float value) {
    // Each kind of parameter is stored as a float, a set trigger as 1. A name the controller lacks
    // is ignored without a message.
    const int index = _controller ? _controller->FindParameter(name) : Graph::kNone;
    if (index != Graph::kNone) _values[index] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = _controller ? _controller->FindParameter(name) : Graph::kNone;
    return index == Graph::kNone ? 0.f : _values[index];
}

const std::vector<AnimatorParameter>& Animator::Parameters() const {
    static const std::vector<AnimatorParameter> none;
    return _controller ? _controller->Parameters() : none;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    // A negative layer becomes a huge number in the cast and is refused too. Without a controller
    // there are no playheads, so the use of it below is covered.
    if (static_cast<std::size_t>(layer) >= _playheads.size()) return;
    const auto& states = _controller->Layers()[layer].states;
    const auto found = std::ranges::find(states, state, &Graph::State::name);
    if (found == states.end())
        return Log::MissingContent(fmt::format("{}: there is no state '{}'", DebugName(), state));
    // Just noted here; ChooseState enters the state at the next Advance, and the last request
    // before that wins. The time counts in clip lengths, so 0.5 starts halfway.
    _playheads[layer].forcedState = static_cast<int>(found - states.begin());
    _playheads[layer].forcedCycles = normalizedTime;
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    const AnimationClip* clip = CurrentClip(layer);
    if (!clip) return {};
    const Playhead& playhead = _playheads[layer];
    const Graph::State& state = _controller->Layers()[layer].states[playhead.state];
    // A 2 second clip at speed 2 is reported as 1 second long, and at speed 0 as 2. The animator's
    // own speed is left out. The normalized time keeps growing over rounds: 5 seconds into that
    // clip is 2.5.
    const float speed = std::abs(ValueOf(state.speed));
    return {state.name, speed > 0.f ? clip->length / speed : clip->length,
            clip->length > 0.f ? static_cast<float>(playhead.time / clip->length) : 1.f, clip->loop};
}

const AnimationClip* Animator::CurrentClip(int layer) const {
    if (static_cast<std::size_t>(layer) >= _playheads.size()) return nullptr;
    return &_controller->Clips()[_controller->Layers()[layer].states[_playheads[layer].state].clip];
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    return _controller ? _controller->FindClip(name) : nullptr;
}

void Animator::Advance(float seconds) {
    // Holds the controller for the whole call, since a state behaviour may set another one while
    // its states are being read.
    const auto graph = _controller;
    if (!graph) return;
    const int restarts = _restarts;
    const auto puppet = PuppetFor(graph);
    const int layers = static_cast<int>(_playheads.size());
    seconds *= _speed;
    for (int layer = 0; layer < layers && restarts == _restarts; ++layer) AdvanceLayer(*graph, layer, seconds);
    // After a restart the playheads belong to no entered state, so nothing is posed in this frame.
    if (restarts != _restarts) return;

    puppet->Begin();
    for (int layer = 0; layer < layers; ++layer) {
        const AnimationClip& clip = *CurrentClip(layer);
        // Counts in clip lengths: 0.25 of a 2 second clip shows the pose half a second ahead.
        // Events and transitions go by the playhead without it.
        const float offset = ValueOf(graph->Layers()[layer].states[_playheads[layer].state].offset);
        puppet->Sample(clip, TimeInClip(clip, clip.loop, _playheads[layer].time + offset * clip.length));
    }
    // A negative speed plays clips backwards, but the puppet is still given time that moves
    // forward.
    puppet->Show(std::abs(seconds));
    SendEvents();
}

void Animator::AdvanceLayer(const Graph& graph, int layer, float seconds) {
    const int restarts = _restarts;
    // The first Advance enters the home state, and ChooseState may already leave it in the same
    // frame.
    if (!_playheads[layer].entered) Enter(graph, layer, Home(graph.Layers()[layer]), 0.f, 0.f);
    if (restarts == _restarts) ChooseState(graph, layer);
    if (restarts != _restarts) return;

    // Taken after the last restart test, because Restart reassigns the playheads and would leave
    // this reference dangling.
    Playhead& playhead = _playheads[layer];
    const Graph::State& state = graph.Layers()[layer].states[playhead.state];
    const AnimationClip& clip = graph.Clips()[state.clip];
    const double from = playhead.time;
    playhead.time += seconds * ValueOf(state.speed);
    // Events are gathered when time moves forward; a paused or backward clip sends none. A start
    // at exactly 0 is moved just before it, so that an event at 0 is not lost.
    if (playhead.time > from) CollectEvents(clip, clip.loop, from == 0. ? kBeforeStart : from, playhead.time);
    Tell(graph, layer, &StateBehaviour::OnStateUpdate);
}

void Animator::ChooseState(const Graph& graph, int layer) {
    const Graph::Layer& states = graph.Layers()[layer];
    Playhead& playhead = _playheads[layer];
    // A state asked for by Play goes before any transition. After it come the transitions from any
    // state, then the state's own, then home; the first that fits is taken, so one call changes
    // the state at most once.
    if (playhead.forcedState != Graph::kNone) {
        return Enter(graph, layer, std::exchange(playhead.forcedState, Graph::kNone), 0.f, playhead.forcedCycles);
    }

    const Graph::State& state = states.states[playhead.state];
    const double length = graph.Clips()[state.clip].length;
    const auto isTrigger = [&](const Graph::Condition& condition) {
        return graph.Parameters()[condition.parameter].type == AnimatorParameter::Type::Trigger;
    };
    for (const auto* transitions : {&states.fromAnyState, &state.transitions}) {
        for (const Graph::Transition& transition : *transitions) {
            // The wait is in clip lengths: 0.75 of a 2 second clip allows leaving from 1.5 seconds
            // on. The absolute value lets a clip that runs backwards leave too.
            if (std::abs(playhead.time) < transition.after * length || !Holds(transition.conditions)) continue;
            const int target = transition.target == Graph::kHome ? Home(states) : transition.target;
            // A bool that stays set would otherwise start its state afresh in every frame.
            const bool holdsItHere = transitions == &states.fromAnyState && target == playhead.state &&
                                     std::ranges::none_of(transition.conditions, isTrigger);
            if (holdsItHere) continue;
            // A trigger is used up by the transition it sets off; until then it stays set. It is
            // cleared before Enter, whose behaviours may set it anew.
            for (const Graph::Condition& condition : transition.conditions) {
                if (isTrigger(condition)) _values[condition.parameter] = 0.f;
            }
            return Enter(graph, layer, target, transition.fade, 0.f);
        }
    }

    // State 0 and states with homeWhile conditions give way when another becomes home. Other
    // states stay until a transition or Play takes them away.
    if (playhead.state != 0 && state.homeWhile.empty()) return;
    const int home = Home(states);
    if (home != playhead.state) Enter(graph, layer, home, states.states[home].fade, 0.f);
}

void Animator::Enter(const Graph& graph, int layer, int state, float fade, float cycles) {
    const int restarts = _restarts;
    const AnimationClip* leaving = _playheads[layer].entered ? CurrentClip(layer) : nullptr;
    // Told while the playhead still points to the old state, so the behaviours are given that
    // state's info. They may restart the animator, and the new state's index would then be out of
    // date.
    if (leaving) Tell(graph, layer, &StateBehaviour::OnStateExit);
    if (restarts != _restarts) return;

    Playhead& playhead = _playheads[layer];
    playhead.state = state;
    playhead.entered = true;
    playhead.time = cycles * CurrentClip(layer)->length;
    // On a layer's first entry there is no clip to fade from, and leaving is null.
    PuppetFor(_controller)->FadeFrom(leaving, *CurrentClip(layer), fade);
    Tell(graph, layer, &StateBehaviour::OnStateEnter);
}

void Animator::Tell(const Graph& graph, int layer, void (StateBehaviour::*hook)(Animator&, const AnimatorStateInfo&)) {
    const int restarts = _restarts;
    for (const auto& behaviour : graph.Layers()[layer].states[_playheads[layer].state].behaviours) {
        // Once a behaviour has restarted the animator, the remaining ones are passed over, as the
        // state they belong to is no longer current.
        if (restarts == _restarts)
            Guarded(this, "a state behaviour", [&] { (*behaviour.*hook)(*this, CurrentState(layer)); });
    }
}

bool Animator::Holds(const std::vector<Graph::Condition>& conditions) const {
    using Test = Graph::Condition::Test;
    for (const auto& [parameter, test, limit] : conditions) {
        const float value = _values[parameter];
        // The last branch serves Equal and its opposite: with value and limit both 1, Equal holds
        // and the other does not.
        const bool holds = test == Test::Greater ? value > limit
                           : test == Test::Less  ? value < limit
                                                 : (value == limit) == (test == Test::Equal);
        if (!holds) return false;
    }
    // An empty list holds, so a transition without conditions waits just for its time.
    return true;
}

int Animator::Home(const Graph::Layer& layer) const {
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
        // The first match in order wins. Empty lists are skipped, because Holds would accept them
        // and make their state home at all times.
        if (!layer.states[i].homeWhile.empty() && Holds(layer.states[i].homeWhile)) return static_cast<int>(i);
    }
    return 0;
}

float Animator::ValueOf(Graph::Number number) const {
    return number.parameter == Graph::kNone ? number.constant : _values[number.parameter];
}

void ClipPlayer::Describe(Fields& fields) {
    fields.Required("clips", _clips);
    fields.Optional("play", _current);
    fields.Optional("loop", _loop);
    fields.Optional("timeScale", _timeScale);
    fields.Optional("fade", _fade);
    fields.Optional("unscaled", _unscaled);
    fields.Method("Play", this, &ClipPlayer::Play);
}

bool ClipPlayer::Knows(const std::string& clip) const {
    if (_clips && _clips->FindClip(clip)) return true;
    Log::MissingContent(fmt::format("{}: there is no clip '{}'", DebugName(), clip));
    return false;
}

void ClipPlayer::Play(const std::string& clip, bool loop) {
    // An unknown name changes nothing: the present clip and the queue go on.
    if (!Knows(clip)) return;
    _queue.clear();
    Begin(clip, loop);
}

void ClipPlayer::Queue(const std::string& clip, bool loop) {
    if (_current.empty()) return Play(clip, loop);
    if (Knows(clip)) _queue.push_back({clip, loop});
}

void ClipPlayer::Begin(std::string clip, bool loop) {
    _current = std::move(clip);
    _loop = loop;
    _time = 0.;
    _justBegun = true;
}

float ClipPlayer::Duration(std::string_view clip) const {
    const AnimationClip* found = _clips ? _clips->FindClip(clip) : nullptr;
    return found ? found->length : 0.f;
}

void ClipPlayer::Advance(float seconds) {
    if (_current.empty()) return;
    // A clip named by content has not been through Play, so a fresh start checks the name here. An
    // unknown one leaves the player idle.
    if (_justBegun && !Knows(_current)) return _current.clear();
    const auto puppet = PuppetFor(_clips);
    const AnimationClip& clip = *_clips->FindClip(_current);
    if (std::exchange(_justBegun, false)) puppet->FadeFrom(_shown, clip, _shown ? _fade : 0.f);
    _shown = &clip;

    seconds *= _timeScale;
    const double from = _time;
    // A queued clip waits for the present round to finish: at 3 seconds in a 2 second loop, the
    // end is at 4.
    const double end = _loop && clip.length > 0.f ? (std::floor(from / clip.length) + 1.) * clip.length : clip.length;
    _time += seconds;
    if (_time > from) CollectEvents(clip, _loop, from == 0. ? kBeforeStart : from, _time);
    puppet->Begin();
    puppet->Sample(clip, TimeInClip(clip, _loop, _time));
    if (!_queue.empty() && _time >= end) {
        // This frame still shows the old clip. The next one starts from 0 in the following
        // Advance, and time past the end is dropped.
        Begin(_queue.front().clip, _queue.front().loop);
        _queue.pop_front();
    }
    puppet->Show(seconds);
    SendEvents();
}

}  // namespace engine
