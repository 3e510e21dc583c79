/*
 * Moves values between nodes and the fields that a class has described. Fields::Read and Write
 * walk the field list and hand each address to the functions of its FieldType, which lead to
 * codecs such as those below; CopyFrom walks two such lists side by side. References go through
 * ReadContext::Resolve, which turns a path into an object or component by searching from the
 * context's object and roots. Bad content raises a ContentError, and Fields::Read gathers these
 * field by field.
 */
#include "engine/assets/fields.h"

#include <fmt/ranges.h>

#include <charconv>

#include "engine/base/text.h"

namespace engine {
namespace {

/// A list of `fewest` to `axes.size()` numbers, or a map by axis name. The axes left out keep their value.
template <class Number>
void ReadAxes(Number* values, const Node& node, std::initializer_list<const char*> axes, std::size_t fewest) {
    // `values` points at a run of adjacent numbers, so a vector's members must lie in the order of
    // `axes`. The pointer also moves past an axis that is absent, and names that are not axes are
    // ignored.
    if (node.IsMap()) {
        for (const char* axis : axes) {
            if (const Node* value = node.Find(axis)) *values = static_cast<Number>(value->AsNumber());
            ++values;
        }
        return;
    }
    // With `fewest` at 2, [1, 2] sets x and y of a Vec3 and leaves z alone.
    if (!node.IsList() || node.Size() < fewest || node.Size() > axes.size()) {
        node.Fail(fmt::format("expected [{}]", fmt::join(axes, ", ")));
    }
    for (const Node& value : node.Items()) *values++ = static_cast<Number>(value.AsNumber());
}

Node WriteAxes(std::initializer_list<std::pair<const char*, float>> axes) {
    Node map = Node::Map();
    for (const auto& [name, value] : axes) map.Set(name, Node::Number(value));
    return map;
}

Color ParseHexColor(const Node& node) {
    const std::string& text = node.AsText();
    unsigned bits = 0;
    const bool wellFormed =
        text.starts_with('#') && (text.size() == 7 || text.size() == 9) &&
        std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr == text.data() + text.size();
    if (!wellFormed) node.Fail("expected a colour such as \"#FF7FA5\", in quotes");
    // "#FF7FA580" shifts down to FF7FA5 for the colour and leaves 80, which is 128 / 255 or about
    // 0.5, for alpha.
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 255) / 255.f);
}

SceneObject* FindAmongRoots(std::span<SceneObject* const> roots, std::string_view path) {
    const auto slash = path.find('/');
    for (SceneObject* root : roots) {
        if (root->Name() != path.substr(0, slash)) continue;
        if (SceneObject* found = slash == path.npos ? root : root->Find(path.substr(slash + 1)).Get()) return found;
    }
    return nullptr;
}

// Tries the exact path from `start` upwards, then among the roots, and only then searches deep in
// the same order. An exact match far up thus wins over a deep one close by. With a null `start`,
// the roots alone are searched.
SceneObject* FindNearest(SceneObject* start, std::span<SceneObject* const> roots, std::string_view path) {
    for (SceneObject* scope = start; scope; scope = scope->Parent().Get()) {
        if (const auto found = scope->Find(path)) return found.Get();
    }
    if (SceneObject* found = FindAmongRoots(roots, path)) return found;
    for (SceneObject* scope = start; scope; scope = scope->Parent().Get()) {
        if (const auto found = scope->FindDeep(path)) return found.Get();
    }
    for (SceneObject* root : roots) {
        if (const auto found = root->FindDeep(path)) return found.Get();
    }
    return nullptr;
}

SceneObject* FindByPath(SceneObject* start, std::span<SceneObject* const> roots, std::string_view path) {
    if (path.starts_with('/')) return FindAmongRoots(roots, path.substr(1));
    if (path.empty() || path == ".") return start;
    if (start && (path == ".." || path.starts_with("../"))) {
        // "../Door" leaves "Door", and ".." leaves nothing, which yields the parent; without the
        // min, substr would throw on "..". Above a root `start` is null, so "../Door" from there
        // looks through the roots.
        return FindByPath(start->Parent().Get(), roots, path.substr(std::min<std::size_t>(3, path.size())));
    }
    return FindNearest(start, roots, path);
}

/// `choice` is empty, or such as "BoxCollider#2".
Object* PickOn(SceneObject& object, std::string_view choice, bool (*accepts)(Object&)) {
    if (choice.empty() && accepts(object)) return &object;
    const auto hash = choice.find('#');
    const ComponentClass* wanted = choice.empty() ? nullptr : ComponentClass::Find(choice.substr(0, hash));
    // Without a '#' the first match is meant. For "BoxCollider#2" the first match brings the count
    // to 1 and the second to 0. A number that does not parse becomes 0, which the countdown steps
    // past, so nothing is picked.
    long long ordinal = hash == choice.npos ? 1 : ParseInteger(choice.substr(hash + 1)).value_or(0);
    for (const auto& component : object.ComponentList()) {
        const Component& each = *component;
        // Compares the exact class, so a component of a subclass is not counted.
        const bool isMeant = choice.empty() || (wanted && *wanted->type == typeid(each));
        if (isMeant && accepts(*component) && --ordinal == 0) return component.get();
    }
    return nullptr;
}

}  // namespace

Object& ReadContext::Resolve(const Node& node, const std::type_info& wanted, bool (*accepts)(Object&)) const {
    SceneObject* start = object;
    auto scope = roots;
    const Node* pathNode = &node;
    if (node.IsMap()) {
        const std::string& name = node.At("template").AsText();
        start = Resources::LoadTemplate(name).Get();
        if (!start) node.Fail("there is no template '" + name + "'");
        // Without roots the path is searched inside the template and cannot reach the objects
        // being built.
        scope = {};
        pathNode = node.Find("path");
    }
    const std::string_view text = pathNode ? std::string_view(pathNode->AsText()) : "";
    // "Door:BoxCollider#2" splits into an object path and a choice on that object. ":BoxCollider"
    // has an empty path and so means the start object.
    const auto colon = text.find(':');
    SceneObject* found = FindByPath(start, scope, text.substr(0, colon));
    if (!found) node.Fail(fmt::format("there is no object '{}'", text));
    Object* picked = PickOn(*found, colon == text.npos ? "" : text.substr(colon + 1), accepts);
    if (!picked) node.Fail(fmt::format("'{}' has no {}", found->Path(), TypeName(wanted)));
    return *picked;
}

void Fields::Add(Field field) {
    constexpr std::size_t kUsualFieldCount = 12;
    // Saves the first regrowths; a longer list still fits. Pointers returned by Find go stale when
    // a later Add makes the vector grow.
    if (_fields.empty()) _fields.reserve(kUsualFieldCount);
    _fields.push_back(field);
}

const Fields::Field* Fields::Find(std::string_view name) const {
    for (const Field& field : _fields) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

// From the back, so that a subclass's method hides its base's.
const Fields::Callable* Fields::FindMethod(std::string_view name) const {
    for (auto method = _methods.rbegin(); method != _methods.rend(); ++method) {
        if (method->name == name) return &*method;
    }
    return nullptr;
}

// Reads all that it can before it throws, so that one mistake does not hide the next.
void Fields::Read(const Node& map, const ReadContext& context, std::string_view ignoredKey) const {
    if (!map.IsMap() && !map.IsNull()) map.Fail("expected a map of fields");
    std::string problems;
    // Catches ContentError alone; other exceptions leave at once. Fields that were read keep their
    // new values, so after the final throw the object may be partly filled.
    const auto attempt = [&](std::string_view name, const auto& read) {
        try {
            read();
        } catch (const ContentError& error) {
            problems += fmt::format("{}{} ({})", problems.empty() ? "" : "\n", error.what(), name);
        }
    };
    for (const Field& field : _fields) {
        const Node* value = map.Find(field.name);
        attempt(field.name, [&] {
            // An absent optional field keeps the value it had. Null counts as absent when lenient;
            // otherwise the codec receives it, which is how a Ref is cleared.
            if (value && !(value->IsNull() && context.lenient)) field.type->read(field.address, *value, context);
            if (!value && field.required && !context.lenient) map.Fail("a required field is missing");
        });
    }
    for (std::size_t i = 0; i < map.Size() && !context.lenient; ++i) {
        const std::string& key = map.Keys()[i];
        if (key != ignoredKey && !Find(key)) attempt(key, [&] { map.Items()[i].Fail("there is no such field"); });
    }
    if (!problems.empty()) throw ContentError(problems);
}

Node Fields::Write() const {
    Node map = Node::Map();
    for (const Field& field : _fields) map.Set(field.name, field.type->write(field.address));
    return map;
}

void Fields::CopyFrom(const Fields& original, const CopyMap& twins) const {
    // Pairs the fields by position, so both sides must be described with the same types in the
    // same order. `at` throws if the original has fewer.
    for (std::size_t i = 0; i < _fields.size(); ++i) {
        _fields[i].type->copy(_fields[i].address, original._fields.at(i).address, twins);
    }
}

int detail::ReadEnum(const Node& node, const EnumTable* names) {
    const std::string& text = node.AsText();
    // Numbers come first because Codec writes enumerations that way. They are taken whether or not
    // a name has that value.
    if (const auto number = ParseInteger(text)) return static_cast<int>(*number);
    if (!names) node.Fail("expected a number");
    auto value = names->Find(text, false);
    if (!value) value = names->Find(ReplaceAll(text, "-", ""), true);  // "top-left" is TopLeft
    if (!value) node.Fail("'" + text + "' is not one of its values");
    return *value;
}

void Codec<bool>::Read(bool& value, const Node& node, const ReadContext&) {
    value = node.AsBool();
}
Node Codec<bool>::Write(const bool& value) {
    return Node::Bool(value);
}

void Codec<float>::Read(float& value, const Node& node, const ReadContext&) {
    value = node.AsFloat();
}
Node Codec<float>::Write(const float& value) {
    return Node::Number(value);
}

void Codec<double>::Read(double& value, const Node& node, const ReadContext&) {
    value = node.AsNumber();
}
Node Codec<double>::Write(const double& value) {
    return Node::Number(value);
}

void Codec<std::string>::Read(std::string& value, const Node& node, const ReadContext&) {
    value = node.AsText();
}
Node Codec<std::string>::Write(const std::string& value) {
    return Node::Text(value);
}

void Codec<Vec2>::Read(Vec2& value, const Node& node, const ReadContext&) {
    // One number fills both axes: 2 gives (2, 2).
    if (node.IsScalar()) {
        value = Vec2(node.AsFloat());
    } else {
        ReadAxes(&value.x, node, {"x", "y"}, 2);
    }
}
Node Codec<Vec2>::Write(const Vec2& value) {
    return WriteAxes({{"x", value.x}, {"y", value.y}});
}

void Codec<Vec2i>::Read(Vec2i& value, const Node& node, const ReadContext&) {
    ReadAxes(&value.x, node, {"x", "y"}, 2);
}
Node Codec<Vec2i>::Write(const Vec2i& value) {
    return Codec<Vec2>::Write(value);
}

void Codec<Vec3>::Read(Vec3& value, const Node& node, const ReadContext&) {
    if (node.IsScalar()) {
        value = Vec3(node.AsFloat());
    } else {
        // Two numbers are enough in a list, and z then keeps its value, whereas a lone number sets
        // all three axes.
        ReadAxes(&value.x, node, {"x", "y", "z"}, 2);
    }
}
Node Codec<Vec3>::Write(const Vec3& value) {
    return WriteAxes({{"x", value.x}, {"y", value.y}, {"z", value.z}});
}

void Codec<Vec4>::Read(Vec4& value, const Node& node, const ReadContext&) {
    ReadAxes(&value.x, node, {"x", "y", "z", "w"}, 4);
}
Node Codec<Vec4>::Write(const Vec4& value) {
    return WriteAxes({{"x", value.x}, {"y", value.y}, {"z", value.z}, {"w", value.w}});
}

void Codec<Color>::Read(Color& value, const Node& node, const ReadContext&) {
    if (node.IsList() || node.IsMap()) {
        // Starts from opaque white, not from the old colour: {r: 0} gives (0, 1, 1, 1), and [0, 0,
        // 0] is opaque black.
        float channels[] = {1.f, 1.f, 1.f, 1.f};
        ReadAxes(channels, node, {"r", "g", "b", "a"}, 3);
        value = {channels[0], channels[1], channels[2], channels[3]};
    } else {
        value = ParseHexColor(node);
    }
}
Node Codec<Color>::Write(const Color& value) {
    return WriteAxes({{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}});
}

void Codec<Rect>::Read(Rect& value, const Node& node, const ReadContext&) {
    // Parts left out of a map become 0, whatever the rect held before: {width: 5} gives (0, 0, 5,
    // 0).
    float numbers[4] = {};
    ReadAxes(numbers, node, {"x", "y", "width", "height"}, 4);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}
Node Codec<Rect>::Write(const Rect& value) {
    return WriteAxes({{"x", value.x}, {"y", value.y}, {"width", value.width}, {"height", value.height}});
}

void Codec<Node>::Read(Node& value, const Node& node, const ReadContext&) {
    value = node;
}
Node Codec<Node>::Write(const Node& value) {
    return value;
}

namespace detail {

// Shares typeid(int) with the usual int field, so Fields::Find<int> finds it as well. The
// difference lies in reading, where ParseCount replaces the range check of the integer codec. Text
// that it cannot parse fails before the field is touched.
const FieldType kCountFieldType{
    typeid(int),
    [](void* field, const Node& node, const ReadContext&) {
        const auto count = ParseCount(node.AsText());
        if (!count) node.Fail("expected a whole number");
        *static_cast<int*>(field) = *count;
    },
    [](const void* field) { return Node::Integer(*static_cast<const int*>(field)); },
    [](void* to, const void* from, const CopyMap&) { *static_cast<int*>(to) = *static_cast<const int*>(from); }};

}  // namespace detail

}  // namespace engine
