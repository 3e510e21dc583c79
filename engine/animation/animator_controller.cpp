/*
 * Reads an animation graph as written in nodes and fills the controller's tables of parameters,
 * clips, layers, channels and sprites, which refer to one another by index. Loading first lays the
 * written settings over those of the base graph, then makes one pass of the reader: parameters,
 * named clips, the main layer, and then the further layers. The order matters, as the first
 * mention of a parameter fixes its type and transitions look up states by name. Clips are
 * recognised by the address of the node they came from, so the source nodes must stay where they
 * are during the pass. Bad input ends the reading through a node's Fail.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <sstream>

#include "engine/assets/fields.h"
#include "engine/base/text.h"
#include "engine/render/sprite.h"

ENGINE_DATA(engine::AnimatorController);

namespace engine {
namespace {

using Graph = AnimatorController;
using Type = AnimatorParameter::Type;
using Kind = Channel::Kind;
using Mode = AnimationClip::Track::Mode;

// Seconds; used where the graph gives no `fade`. A layer, a state or a single transition can still
// set its own.
constexpr float kDefaultFade = 0.15f;
// Seconds for a clip whose keys are plain lists, which carry no times, when nothing else gives it
// a length.
constexpr float kDefaultListLength = 1.f;
// Circles are found by counting steps, not by remembering the nodes visited, so an honest chain
// longer than this is refused as well.
constexpr int kLongestLikeChain = 16;

template <class T>
T ReadAs(const Node& node) {
    T value{};
    Codec<T>::Read(value, node, {});
    return value;
}

// A null pointer or a null node counts as an empty map, so the result of Find can be passed
// straight in. Entries come in the order of their index, which ReadLayer relies on to match states
// with their nodes.
template <class Body>
void ForEachEntry(const Node* map, Body body) {
    if (!map || map->IsNull()) return;
    if (!map->IsMap()) map->Fail("expected a map");
    for (std::size_t i = 0; i < map->Size(); ++i) body(map->Keys()[i], map->Items()[i]);
}

// Fails on the entry with the unknown key, so the message points at that setting and not at the
// whole map. A null map passes.
void AllowOnly(const Node& map, std::initializer_list<std::string_view> keys) {
    ForEachEntry(&map, [&](const std::string& key, const Node& value) {
        if (std::ranges::find(keys, key) == keys.end()) value.Fail("unknown setting '" + key + "'");
    });
}

/// Lays `over` on `base`, entry by entry, `depth` maps down.
Node Overlay(Node base, const Node& over, int depth) {
    // Null means "not given" at every depth, so writing null over an entry keeps the base's value
    // and does not remove it.
    if (over.IsNull()) return base;
    if (depth == 0 || !base.IsMap() || !over.IsMap()) return over;
    // With depth 2, `run: {speed: 2}` over `run: {speed: 1, clip: jog}` gives speed 2 and keeps
    // the clip. A `keys` map inside `run` is at depth 0 by then and is replaced whole.
    ForEachEntry(&over, [&](const std::string& key, const Node& value) {
        const Node* under = base.Find(key);
        base.Set(key, under ? Overlay(*under, value, depth - 1) : value);
    });
    return base;
}

// The first of several equal names wins.
template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? Graph::kNone : static_cast<int>(found - list.begin());
}

// Gives equal values one index. New ones go at the end, so indexes handed out earlier stay right.
template <class T>
int Intern(std::vector<T>& list, const T& value) {
    auto found = std::ranges::find(list, value);
    if (found == list.end()) found = list.insert(found, value);
    return static_cast<int>(found - list.begin());
}

bool CutSuffix(std::string& text, std::string_view suffix) {
    if (!text.ends_with(suffix)) return false;
    text.resize(text.size() - suffix.size());
    return true;
}

// `where` serves only to place the error. Zero is a valid time.
float TimeOf(const std::string& text, const Node& where) {
    const auto time = ParseNumber(text);
    if (!time || *time < 0.) where.Fail("'" + text + "' is not a time");
    return static_cast<float>(*time);
}

/// The words of a transition or a list of conditions.
class Words {
public:
    // Splits at white space alone, so a sign needs spaces round it: `hp < 3` is three words and
    // `hp<3` is one. The node is kept by reference and must outlive this object.
    explicit Words(const Node& node) : _node(node) {
        std::istringstream text(node.AsText());
        for (std::string word; text >> word;) _words.push_back(word);
    }
    bool AtEnd() const { return _next == _words.size(); }
    // Moves on only when the word matches, so a caller can try optional words one after another.
    bool Take(std::string_view word) {
        const bool matches = !AtEnd() && _words[_next] == word;
        _next += matches ? 1 : 0;
        return matches;
    }
    const std::string& Next() {
        if (AtEnd()) Fail("it ends too soon");
        return _words[_next++];
    }
    float NextNumber() {
        const auto number = ParseNumber(Next());
        if (!number) Fail("expected a number");
        return static_cast<float>(*number);
    }
    // Catches words that no rule has consumed, such as a misspelt keyword after a complete
    // transition.
    void ExpectEnd() {
        if (!AtEnd()) Fail("did not expect '" + Next() + "'");
    }
    [[noreturn]] void Fail(const std::string& problem) const { _node.Fail("in '" + _node.AsText() + "': " + problem); }

private:
    const Node& _node;
    std::vector<std::string> _words;
    std::size_t _next = 0;
};

}  // namespace

/// Turns a graph as written into one that can be played.
class GraphReader {
public:
    explicit GraphReader(Graph& graph) : _graph(graph), _source(graph._source) {}

    void Read() {
        _fade = _source.fade.IsNull() ? kDefaultFade : _source.fade.AsFloat();
        ForEachEntry(&_source.parameters,
                     [&](const std::string& name, const Node& value) { ReadParameter(name, value); });
        // Filled before any clip is read, because `like` and `clip` may name something in a later
        // layer. The order decides between equal names: `clips` come first, then the main states,
        // then the layers.
        _clipSources = {&_source.clips, &_source.states};
        for (const Node& layer : _source.layers.AsList()) _clipSources.push_back(&layer.At("states"));

        ForEachEntry(&_source.clips, [&](const std::string& name, const Node& clip) {
            AllowOnly(clip, {"keys", "length", "loop", "events", "like"});
            ClipIndex(name, clip);
        });
        ReadLayer(_source.states, _source.any);
        // Kept apart because `_fade` is overwritten per layer; a layer without its own fade must
        // get the graph's and not that of the layer before it.
        const float graphFade = _fade;
        for (const Node& layer : _source.layers.AsList()) {
            AllowOnly(layer, {"states", "any", "fade"});
            _fade = layer.Find("fade") ? layer.At("fade").AsFloat() : graphFade;
            ReadLayer(layer.At("states"), layer.Find("any") ? layer.At("any") : Node());
        }
    }

private:
    /// What a clip gets from itself and from those it is `like`.
    struct Recipe {
        // From the furthest `like` down to the clip itself, so that later entries override earlier
        // ones when the tracks are made.
        std::vector<std::pair<std::string, const Node*>> keys;
        std::optional<float> length;
        bool loop = false;
    };

    // The way the default is written decides the type: `trigger` starts at 0, a number becomes an
    // Int or a Float, and anything else is read as a bool.
    void ReadParameter(const std::string& name, const Node& value) {
        const std::string& text = value.AsText();
        if (text == "trigger") {
            _graph._parameters.push_back({name, Type::Trigger});
        } else if (ParseNumber(text)) {
            _graph._parameters.push_back({name, ParseInteger(text) ? Type::Int : Type::Float, value.AsFloat()});
        } else {
            _graph._parameters.push_back({name, Type::Bool, value.AsBool() ? 1.f : 0.f});
        }
    }

    // An undeclared name is added, not refused. `ifNew` and the default count only then; a
    // parameter that exists keeps its own type and value.
    int ParameterIndex(const std::string& name, Type ifNew, float defaultValue = 0.f) {
        if (_graph.FindParameter(name) == Graph::kNone) _graph._parameters.push_back({name, ifNew, defaultValue});
        return _graph.FindParameter(name);
    }

    // Works in passes: all states with their clips first, so that a transition can name a state
    // written further down, then the transitions. After the first pass `layer.states` no longer
    // grows, which keeps the references to its elements valid.
    void ReadLayer(const Node& states, const Node& any) {
        Graph::Layer layer;
        ForEachEntry(&states, [&](const std::string& name, const Node& state) {
            AllowOnly(state, {"keys", "length", "loop", "events", "like", "clip", "speed", "offset", "fade", "while",
                              "on", "then", "to", "behaviours"});
            const Node* fade = state.Find("fade");
            layer.states.push_back(
                {.name = name, .clip = StateClip(name, state), .fade = fade ? fade->AsFloat() : _fade});
        });
        // A layer without states is not added, so it takes up no layer index.
        if (layer.states.empty()) return;

        // First, so that a trigger is known as one wherever else it is named.
        for (std::size_t i = 0; i < states.Size(); ++i) {
            // `on` becomes a transition from any state that waits for no cycles. These stand
            // before the ones from `any` in the list.
            if (const Node* on = states.Items()[i].Find("on")) {
                layer.fromAnyState.push_back(
                    {static_cast<int>(i), ReadConditions(*on, Type::Trigger), 0.f, layer.states[i].fade});
            }
        }
        for (const Node& text : any.AsList()) layer.fromAnyState.push_back(ReadTransition(text, layer));
        for (std::size_t i = 0; i < states.Size(); ++i) ReadState(layer.states[i], states.Items()[i], layer);
        _graph._layers.push_back(std::move(layer));
    }

    void ReadState(Graph::State& state, const Node& node, const Graph::Layer& layer) {
        // The default is for a parameter first named here: 1 for speed, so the state plays at its
        // normal pace until code sets it, and 0 for offset.
        if (const Node* speed = node.Find("speed")) state.speed = ReadNumber(*speed, 1.f);
        if (const Node* offset = node.Find("offset")) state.offset = ReadNumber(*offset, 0.f);
        if (const Node* home = node.Find("while")) state.homeWhile = ReadConditions(*home, Type::Bool);
        if (const Node* behaviours = node.Find("behaviours"))
            state.behaviours = ReadAs<decltype(state.behaviours)>(*behaviours);
        if (const Node* to = node.Find("to")) {
            for (const Node& text : to->IsList() ? to->Items() : std::vector{*to})
                state.transitions.push_back(ReadTransition(text, layer));
        }
        if (const Node* then = node.Find("then")) {
            state.transitions.push_back(ReadTransition(*then, layer));
            // Set after parsing, so `then` waits for one full cycle even when its text has
            // conditions or an `after` of its own.
            state.transitions.back().after = 1.f;
        } else if (node.Find("on") && !_graph._clips[state.clip].loop) {
            state.transitions.push_back({Graph::kHome, {}, 1.f, _fade});
        }
    }

    Graph::Number ReadNumber(const Node& node, float parameterDefault) {
        if (ParseNumber(node.AsText())) return {node.AsFloat()};
        return {0.f, ParameterIndex(node.AsText(), Type::Float, parameterDefault)};
    }

    // The parts come in a fixed order: target, `if`, `after` or `at end`, `fade`. So `run if
    // moving fade 0.2` may start at once and fades for 0.2 seconds, while plain `run` waits for
    // one cycle and uses the fade of the state `run`.
    Graph::Transition ReadTransition(const Node& node, const Graph::Layer& layer) {
        Words words(node);
        Graph::Transition transition{.fade = _fade};
        // Tried before the state names, so `home` means the home state even if a state has that
        // name. Its target is not known yet, so it keeps the layer's fade.
        if (!words.Take("home")) {
            transition.target = IndexOf(layer.states, words.Next());
            if (transition.target == Graph::kNone) words.Fail("there is no such state");
            transition.fade = layer.states[transition.target].fade;
        }
        if (words.Take("if")) transition.conditions = ReadConditions(words, Type::Bool);
        if (words.Take("after")) {
            transition.after = words.NextNumber();
        } else if ((words.Take("at") && words.Take("end")) || transition.conditions.empty()) {
            transition.after = 1.f;
        }
        if (words.Take("fade")) transition.fade = words.NextNumber();
        words.ExpectEnd();
        return transition;
    }

    // For settings that hold conditions and nothing else; the overload below leaves the words
    // after them to the transition.
    std::vector<Graph::Condition> ReadConditions(const Node& node, Type firstIfNew) {
        Words words(node);
        auto conditions = ReadConditions(words, firstIfNew);
        words.ExpectEnd();
        return conditions;
    }

    // Conditions are joined by `and` alone. A bare name tests for not 0 and `not` tests for 0, so
    // `not grounded and hp < 3` gives grounded Equal 0 and hp Less 3.
    std::vector<Graph::Condition> ReadConditions(Words& words, Type firstIfNew) {
        using Test = Graph::Condition::Test;
        static constexpr std::pair<std::string_view, Test> kTests[] = {
            {"==", Test::Equal}, {"!=", Test::NotEqual}, {">", Test::Greater}, {"<", Test::Less}};
        std::vector<Graph::Condition> conditions;
        do {
            const bool negated = words.Take("not");
            const std::string name = words.Next();
            Graph::Condition condition{.test = negated ? Test::Equal : Test::NotEqual};
            // Only a bare first name takes the caller's type: in `on: jump and grounded`, a new
            // `jump` is a trigger and a new `grounded` a bool.
            Type type = conditions.empty() && !negated ? firstIfNew : Type::Bool;
            for (const auto& [sign, test] : kTests) {
                if (negated || !words.Take(sign)) continue;
                condition.test = test;
                condition.value = words.NextNumber();
                // An undeclared name that is compared becomes an Int, whatever number stands after
                // the sign.
                type = Type::Int;
            }
            condition.parameter = ParameterIndex(name, type);
            conditions.push_back(condition);
        } while (words.Take("and"));
        return conditions;
    }

    // Null when the state has motion of its own; `keys` or `like` takes precedence over `clip`.
    static const Node* SharedClip(const Node& state) {
        return state.Find("keys") || state.Find("like") ? nullptr : state.Find("clip");
    }

    /// The state or clip that `name` names, seen through any `clip:` on the way.
    std::pair<std::string, const Node*> FindClipSource(const Node& name, int depth = 0) const {
        if (depth > kLongestLikeChain) name.Fail("these clips go round in a circle");
        for (const Node* map : _clipSources) {
            const Node* found = map->Find(name.AsText());
            if (found)
                return SharedClip(*found) ? FindClipSource(*SharedClip(*found), depth + 1)
                                          : std::pair(name.AsText(), found);
        }
        name.Fail("there is no clip '" + name.AsText() + "'");
    }

    int StateClip(const std::string& name, const Node& state) {
        const Node* shared = SharedClip(state);
        if (!shared) return ClipIndex(name, state);
        const auto [sharedName, source] = FindClipSource(*shared);
        // Without changes of its own the state uses the index of the shared clip, so the motion is
        // stored once however many states name it.
        if (!state.Find("loop") && !state.Find("events")) return ClipIndex(sharedName, *source);
        // The same motion with another looping or other events is a clip of the state's own.
        AnimationClip clip = _graph._clips[ClipIndex(sharedName, *source)];
        clip.name = name;
        if (const Node* loop = state.Find("loop")) clip.loop = loop->AsBool();
        // Adds to the events copied from the shared clip and sorts them together.
        ReadEvents(clip, state);
        _graph._clips.push_back(std::move(clip));
        // Pushed in step with `_clips`: the same index must give a clip and the node it was read
        // from, as ClipIndex returns positions in this list for use in the other.
        _clipNodes.push_back(&state);
        return static_cast<int>(_clipNodes.size()) - 1;
    }

    // Goes to the `like` clip first, then puts this clip's settings on top, so the nearest length
    // and loop win. Events are not gathered: a clip does not get those of the clip it is like.
    void Gather(Recipe& recipe, const Node& clip, int depth) const {
        if (const Node* like = clip.Find("like")) {
            if (depth > kLongestLikeChain) like->Fail("these clips go round in a circle");
            Gather(recipe, *FindClipSource(*like).second, depth + 1);
        }
        if (const Node* length = clip.Find("length")) recipe.length = length->AsFloat();
        if (const Node* loop = clip.Find("loop")) recipe.loop = loop->AsBool();
        ForEachEntry(clip.Find("keys"),
                     [&](const std::string& key, const Node& values) { recipe.keys.emplace_back(key, &values); });
    }

    static void ReadEvents(AnimationClip& clip, const Node& node) {
        ForEachEntry(node.Find("events"), [&](const std::string& time, const Node& keys) {
            for (const Node& key : keys.IsList() ? keys.Items() : std::vector{keys})
                clip.events.push_back({TimeOf(time, key), key.AsText()});
        });
        // ClipIndex takes the last element for the latest event. Being stable, the sort keeps
        // events of the same time in the order they were written.
        std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
    }

    // Looks up the node and not the name, so a clip reached by several routes is read once, and a
    // clip and a state of the same name remain two clips.
    int ClipIndex(const std::string& name, const Node& node) {
        const auto known = std::ranges::find(_clipNodes, &node);
        if (known != _clipNodes.end()) return static_cast<int>(known - _clipNodes.begin());

        Recipe recipe;
        Gather(recipe, node, 0);
        AnimationClip clip{.name = name, .loop = recipe.loop};
        ReadEvents(clip, node);
        const float lastEvent = clip.events.empty() ? 0.f : clip.events.back().time;
        // Must be settled before the tracks, since keys in a list are spread over it. Without a
        // written length, keys up to 0.5 and an event at 0.8 give 0.8; so only a written length
        // can be too short for the events.
        clip.length = recipe.length.value_or(std::max(lastEvent, NaturalLength(recipe)));
        if (lastEvent > clip.length) node.Fail("an event lies beyond the end of the clip");
        for (const auto& [key, values] : recipe.keys) ReadTracks(clip, key, *values);
        _graph._clips.push_back(std::move(clip));
        _clipNodes.push_back(&node);
        return static_cast<int>(_clipNodes.size()) - 1;
    }

    // The latest time among keys written as maps. Lists count only when that is 0; with neither,
    // the length is 0, as for a clip of single values.
    static float NaturalLength(const Recipe& recipe) {
        float lastKey = 0.f;
        bool hasList = false;
        for (const auto& [key, values] : recipe.keys) {
            hasList |= values->IsList();
            if (values->IsMap())
                ForEachEntry(values, [&](const std::string& time, const Node& at) {
                    lastKey = std::max(lastKey, TimeOf(time, at));
                });
        }
        return lastKey == 0.f && hasList ? kDefaultListLength : lastKey;
    }

    // Splits at the last dot: `arm/hand.x` is X of `arm/hand`. A colon in the part before it means
    // a field of a class: `arm:Lamp.glow` is the field `glow` of `Lamp` on `arm`, with one channel
    // for each of `fieldParts` numbers.
    static std::vector<Channel> ChannelsOf(std::string key, const Node& where, std::size_t fieldParts) {
        const std::size_t dot = key.rfind('.');
        const std::string property = key.substr(dot + 1);
        const std::string path = dot == std::string::npos ? "" : key.substr(0, dot);
        if (const std::size_t colon = path.find(':'); colon != std::string::npos) {
            std::vector<Channel> parts;
            for (std::size_t part = 0; part < fieldParts; ++part) {
                parts.push_back(
                    {path.substr(0, colon), Kind::Field, static_cast<int>(part), path.substr(colon + 1), property});
            }
            return parts;
        }
        if (property == "position") return {{path, Kind::X}, {path, Kind::Y}};
        if (property == "scale") return {{path, Kind::ScaleX}, {path, Kind::ScaleY}};
        if (property == "color")
            return {{path, Kind::Color, 0}, {path, Kind::Color, 1}, {path, Kind::Color, 2}, {path, Kind::Color, 3}};
        // The same channel as the fourth part of `color`, so an `alpha` after a `color` in one
        // clip replaces just that part.
        if (property == "alpha") return {{path, Kind::Color, 3}};
        static constexpr std::pair<std::string_view, Kind> kSingles[] = {
            {"x", Kind::X},           {"y", Kind::Y},           {"rotation", Kind::Rotation}, {"scaleX", Kind::ScaleX},
            {"scaleY", Kind::ScaleY}, {"active", Kind::Active}, {"sprite", Kind::Sprite},     {"order", Kind::Order}};
        for (const auto& [name, kind] : kSingles) {
            if (property == name) return {{path, kind}};
        }
        where.Fail("'" + property + "' cannot be keyed");
    }

    /// One keyed value as numbers. A truth or a sprite is one number, and `steps` from key to key.
    std::vector<float> NumbersOf(const Node& value, bool& steps) {
        if (value.IsList()) return ReadAs<std::vector<float>>(value);
        if (value.IsScalar() && ParseNumber(value.AsText())) return {value.AsFloat()};
        if (value.IsScalar() && value.AsText().starts_with('#')) {
            const auto color = ReadAs<Color>(value);
            return {color.r, color.g, color.b, color.a};
        }
        // What is left is a truth or a sprite. One such value makes the whole track step, as the
        // flag is not cleared for later keys.
        steps = true;
        // A slash marks the name of a sprite; null is taken as a sprite too. The number stored is
        // the index in the graph's sprite list.
        if (value.IsNull() || value.AsText().find('/') != std::string::npos) {
            return {static_cast<float>(Intern(_graph._sprites, ReadAs<SpritePtr>(value)))};
        }
        return {value.AsBool() ? 1.f : 0.f};
    }

    void ReadTracks(AnimationClip& clip, std::string key, const Node& values) {
        // Endings are cut from the back, so they must be written as sign, `linear`, `step`: `x+
        // linear` loses ` linear` first, and only then is `+` at the end.
        bool steps = CutSuffix(key, " step");
        const bool linear = CutSuffix(key, " linear");
        const Mode mode = CutSuffix(key, "+") ? Mode::Add : CutSuffix(key, "*") ? Mode::Multiply : Mode::Set;

        std::vector<std::pair<float, std::vector<float>>> moments;
        if (!values.IsMap() && !values.IsList()) moments.emplace_back(0.f, NumbersOf(values, steps));
        // Times are left at 0 for now: the spacing of a list depends on `steps`, which is known
        // only when all values have been read.
        for (std::size_t i = 0; i < values.Size(); ++i) moments.emplace_back(0.f, NumbersOf(values.Items()[i], steps));
        if (moments.empty()) values.Fail("there are no keys here");
        // The first key fixes how many numbers a field has.
        const std::vector<Channel> channels = ChannelsOf(key, values, moments.front().second.size());
        steps |= channels.front().kind == Kind::Order;
        // Plain numbers leave `steps` unset, and here they would be taken for indexes of sprites.
        if (channels.front().kind == Kind::Sprite && !steps) values.Fail("expected the name of a sprite");

        // A list of steps gives each an equal turn; any other list ends on its last value.
        const auto spans =
            static_cast<float>(std::max<std::size_t>(values.Size() - (steps || !values.IsList() ? 0 : 1), 1));
        // With a length of 1.2, four sprites start at 0, 0.3, 0.6 and 0.9, while four numbers lie
        // at 0, 0.4, 0.8 and 1.2. The lower bound of 1 above keeps a list of one number from
        // dividing by 0.
        for (std::size_t i = 0; i < values.Size(); ++i) {
            moments[i].first = values.IsMap() ? TimeOf(values.Keys()[i], values.Items()[i])
                                              : clip.length * static_cast<float>(i) / spans;
        }
        // Smoothing across the seam needs a key at both ends of a looping clip. The end is
        // compared loosely because a list's last time is computed.
        const bool wraps =
            clip.loop && moments.front().first == 0.f && Approximately(moments.back().first, clip.length);
        const auto join = steps    ? Curve::Join::Step
                          : linear ? Curve::Join::Linear
                          : wraps  ? Curve::Join::SmoothLoop
                                   : Curve::Join::Smooth;

        for (std::size_t part = 0; part < channels.size(); ++part) {
            std::vector<Curve::Key> keys;
            for (const auto& [time, numbers] : moments) {
                // A single number serves all parts, so `scale` may go from 1 to a pair such as 1.2
                // and 0.8.
                if (numbers.size() != 1 && numbers.size() != channels.size())
                    values.Fail("a key has the wrong count of numbers");
                keys.push_back({time, numbers[numbers.size() == 1 ? 0 : part]});
            }
            // Channels are shared by the whole graph, so clips that key the same number of the
            // same object agree on its index.
            const int channel = Intern(_graph._channels, channels[part]);
            // Leaves one track per channel in a clip. The later key wins, mode included, which is
            // how a clip overrides what it got through `like`.
            std::erase_if(clip.tracks, [&](const auto& track) { return track.channel == channel; });
            clip.tracks.push_back({channel, mode, Curve(std::move(keys), join)});
        }
    }

    Graph& _graph;
    const Graph::Source& _source;
    float _fade = kDefaultFade;
    std::vector<const Node*> _clipSources;
    /// What each of the graph's clips was read from.
    std::vector<const Node*> _clipNodes;
};

// Only stores the nodes; they are interpreted in OnLoaded, once the base can be merged in.
void AnimatorController::Describe(Fields& fields) {
    fields.Optional("base", _base);
    fields.Optional("parameters", _source.parameters);
    fields.Optional("fade", _source.fade);
    fields.Optional("clips", _source.clips);
    fields.Optional("states", _source.states);
    fields.Optional("any", _source.any);
    fields.Optional("layers", _source.layers);
}

void AnimatorController::OnLoaded() {
    if (_base) {
        // Must have been through its own OnLoaded by now, or what it takes from a base of its own
        // would be absent.
        const Source& base = _base->_source;
        // In the order of Source's members. Parameters are replaced one by one, clips and states
        // setting by setting, and fade, any and layers as a whole.
        _source = {Overlay(base.parameters, _source.parameters, 1),
                   Overlay(base.fade, _source.fade, 0),
                   Overlay(base.clips, _source.clips, 2),
                   Overlay(base.states, _source.states, 2),
                   Overlay(base.any, _source.any, 0),
                   Overlay(base.layers, _source.layers, 0)};
    }
    // Appends to the tables without clearing them, so it is meant to run once per controller.
    GraphReader(*this).Read();
}

const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
    if (const int clip = IndexOf(_clips, name); clip != kNone) return &_clips[clip];
    // A state that shares a clip has none under its own name, so states are searched next: with
    // `run: {clip: walk}`, asking for `run` gives the clip `walk`. The earliest layer with such a
    // state wins.
    for (const Layer& layer : _layers) {
        if (const int state = IndexOf(layer.states, name); state != kNone) return &_clips[layer.states[state].clip];
    }
    return nullptr;
}

int AnimatorController::FindParameter(std::string_view name) const {
    return IndexOf(_parameters, name);
}

}  // namespace engine
