#pragma once

// A number that changes with time. In content: `{0: 0, 0.5: 20, 1: 0}`, joined smoothly, or with tangents of its own,
// `[{time: 0, value: 0, outTangent: 1}, {time: 1, value: 1, inTangent: 1}]`.

#include <vector>

namespace engine {

class Fields;
class Node;
struct ReadContext;
template <class T>
struct Codec;

class Curve {
public:
    struct Key {
        float time = 0.f, value = 0.f, inTangent = 0.f, outTangent = 0.f;
        void Describe(Fields& fields);
    };
    /// Smooth never overshoots a key; SmoothLoop also carries its speed over from the last key to the first.
    enum class Join { Smooth, SmoothLoop, Linear, Step };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);
    /// Works the tangents out.
    Curve(std::vector<Key> keys, Join join);
    static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);

    /// Level before the first key and after the last; 0 without keys.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
    bool _steps = false;
};

template <>
struct Codec<Curve> {
    static void Read(Curve& curve, const Node& node, const ReadContext& context);
    static Node Write(const Curve& curve);
};

}  // namespace engine
