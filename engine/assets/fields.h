#pragma once

// One Describe(Fields&) per class gives loading, copying, checking, dumping and JSON. Include this from the .cpp only.
//
// A field can be: bool, a number, std::string, an enumeration, Vec2/3/4, Vec2i, Color, Rect, a Ref to an object,
// component or interface, a shared_ptr to a DataAsset or to an asset with `static Load(name)` and `Name()`, a struct
// with its own Describe, a SceneEvent, a Node, or a vector, array, optional or map of these. For anything else,
// specialise Codec.

#include <any>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/node.h"
#include "engine/assets/resources.h"
#include "engine/base/enum.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct ReadContext {
    /// The object that paths start from; null in a data asset or a record.
    SceneObject* object = nullptr;
    /// The roots that are being built along with it.
    std::span<SceneObject* const> roots;
    /// Saved records drop members that they do not know and do without those that are absent; content may not.
    bool lenient = false;

    /// The object or component that `node` names and `accepts` takes, or a ContentError.
    Object& Resolve(const Node& node, const std::type_info& wanted, bool (*accepts)(Object&)) const;
};

/// From the objects and components of an original to those of its copy.
using CopyMap = std::unordered_map<std::uint64_t, Object*>;

/// How one type is read and written. `Copy` is only needed where plain assignment will not do.
template <class T>
struct Codec;

template <class T>
void CopyValue(T& to, const T& from, const CopyMap& twins) {
    if constexpr (requires { Codec<T>::Copy(to, from, twins); }) {
        Codec<T>::Copy(to, from, twins);
    } else {
        to = from;
    }
}

struct FieldType {
    const std::type_info& type;
    void (*read)(void* field, const Node& node, const ReadContext& context);
    Node (*write)(const void* field);
    void (*copy)(void* to, const void* from, const CopyMap& twins);
};

namespace detail {
/// An int that reads a whole number beyond its range as the nearest end of it.
extern const FieldType kCountFieldType;
}  // namespace detail

template <class T>
inline const FieldType kFieldType{typeid(T),
                                  [](void* field, const Node& node, const ReadContext& context) {
                                      Codec<T>::Read(*static_cast<T*>(field), node, context);
                                  },
                                  [](const void* field) { return Codec<T>::Write(*static_cast<const T*>(field)); },
                                  [](void* to, const void* from, const CopyMap& twins) {
                                      CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), twins);
                                  }};

class Fields {
public:
    struct Field {
        std::string_view name;
        void* address;
        const FieldType* type;
        bool required;
    };
    struct Callable {
        std::string_view name;
        std::vector<const std::type_info*> parameters;
        std::vector<std::any> (*readArguments)(const Node& list, const ReadContext& context);
        void (*copyArguments)(std::vector<std::any>& arguments, const CopyMap& twins);
        std::function<void(std::span<const std::any>)> call;
    };
    using ServiceLookup = std::function<Object*(const std::type_info&)>;
    using Injection = std::function<void(const ServiceLookup&)>;

    /// Names must be string literals.
    template <class T>
    void Required(std::string_view name, T& field) {
        Add({name, &field, &kFieldType<T>, true});
    }
    template <class T>
    void Optional(std::string_view name, T& field) {
        Add({name, &field, &kFieldType<T>, false});
    }
    /// An optional tally that the player builds up, such as coins. Where an int field refuses a number beyond an
    /// int, this one stops at the nearest end: a purse that full tells of a long game, not of a damaged file.
    void Count(std::string_view name, int& field) { Add({name, &field, &detail::kCountFieldType, false}); }

    /// Lets a SceneEvent in content, or a clip, call this method by name.
    template <class Self, class Class, class Result, class... Parameters>
    void Method(std::string_view name, Self* self, Result (Class::*method)(Parameters...)) {
        using Arguments = ArgumentList<std::remove_cvref_t<Parameters>...>;
        _methods.push_back({name,
                            {&typeid(Parameters)...},
                            Arguments::Read,
                            Arguments::Copy,
                            [self, method](std::span<const std::any> values) {
                                Arguments::Call(self, method, values, std::index_sequence_for<Parameters...>());
                            }});
    }

    /// Declares the method through which this class level receives services, each as a Ref.
    template <class Self, class Class, class... Parameters>
    void Inject(Self* self, void (Class::*method)(Parameters...)) {
        _injections.emplace_back([self, method]([[maybe_unused]] const ServiceLookup& lookup) {
            (self->*method)(LookUp(lookup, std::remove_cvref_t<Parameters>())...);
        });
    }

    template <class T>
    static Fields Of(const T& described) {
        Fields fields;
        const_cast<T&>(described).Describe(fields);
        return fields;
    }

    const std::vector<Field>& All() const { return _fields; }
    const Field* Find(std::string_view name) const;
    /// The field itself, if there is one of this name and type.
    template <class T>
    T* Find(std::string_view name) const {
        const Field* field = Find(name);
        return field && field->type->type == typeid(T) ? static_cast<T*>(field->address) : nullptr;
    }
    const Callable* FindMethod(std::string_view name) const;
    /// In the order described, so base classes come first.
    const std::vector<Injection>& Injections() const { return _injections; }

    /// `ignoredKey` is one that the caller deals with itself.
    void Read(const Node& map, const ReadContext& context, std::string_view ignoredKey = {}) const;
    Node Write() const;
    void CopyFrom(const Fields& original, const CopyMap& twins) const;

private:
    template <class... Types>
    struct ArgumentList {
        static std::vector<std::any> Read([[maybe_unused]] const Node& list,
                                          [[maybe_unused]] const ReadContext& context) {
            [[maybe_unused]] std::size_t index = 0;
            return {ReadOne<Types>(list.Items()[index++], context)...};
        }
        static void Copy([[maybe_unused]] std::vector<std::any>& values, [[maybe_unused]] const CopyMap& twins) {
            [[maybe_unused]] std::size_t index = 0;
            (CopyOne<Types>(values[index++], twins), ...);
        }
        template <class Self, class Member, std::size_t... Index>
        static void Call(Self* self, Member method, [[maybe_unused]] std::span<const std::any> values,
                         std::index_sequence<Index...>) {
            (self->*method)(std::any_cast<Types>(values[Index])...);
        }
    };
    template <class T>
    static std::any ReadOne(const Node& node, const ReadContext& context) {
        T value{};
        Codec<T>::Read(value, node, context);
        return value;
    }
    template <class T>
    static void CopyOne(std::any& value, const CopyMap& twins) {
        const T original = std::any_cast<T>(value);
        CopyValue(*std::any_cast<T>(&value), original, twins);
    }
    template <class T>
    static Ref<T> LookUp(const ServiceLookup& lookup, Ref<T>) {
        return dynamic_cast<T*>(lookup(typeid(T)));
    }
    void Add(Field field);

    std::vector<Field> _fields;
    std::vector<Callable> _methods;
    std::vector<Injection> _injections;
};

template <class T>
concept Described = requires(T value, Fields fields) {
    value.Describe(fields);
};

/// A described record as JSON: members in the order described, enumerations as numbers.
template <class T>
std::string ToJson(const T& record, bool pretty = false) {
    return Codec<T>::Write(record).ToJson(pretty);
}

/// Throws ContentError on text that does not parse or does not fit.
template <class T>
T FromJson(std::string_view text) {
    T record{};
    Codec<T>::Read(record, Node::ParseJson(text), {nullptr, {}, true});
    return record;
}

#define ENGINE_DETAIL_CODEC(Type)                                            \
    template <>                                                              \
    struct Codec<Type> {                                                     \
        static void Read(Type& value, const Node& node, const ReadContext&); \
        static Node Write(const Type& value);                                \
    }
ENGINE_DETAIL_CODEC(bool);
ENGINE_DETAIL_CODEC(float);
ENGINE_DETAIL_CODEC(double);
ENGINE_DETAIL_CODEC(std::string);
ENGINE_DETAIL_CODEC(Vec2);
ENGINE_DETAIL_CODEC(Vec2i);
ENGINE_DETAIL_CODEC(Vec3);
ENGINE_DETAIL_CODEC(Vec4);
ENGINE_DETAIL_CODEC(Color);
ENGINE_DETAIL_CODEC(Rect);
ENGINE_DETAIL_CODEC(Node);
#undef ENGINE_DETAIL_CODEC

namespace detail {
int ReadEnum(const Node& node, const EnumTable* names);
/// A data asset by its resource name, or written out in place (made by `createDefault` unless it names a class).
std::shared_ptr<DataAsset> ReadDataAsset(const Node& node, const ReadContext& context,
                                         DataAsset::Factory createDefault);
}  // namespace detail

template <std::integral T>
struct Codec<T> {
    static void Read(T& value, const Node& node, const ReadContext&) {
        const std::int64_t number = node.AsInteger();
        value = static_cast<T>(number);
        if (static_cast<std::int64_t>(value) != number) node.Fail("the number is out of range");
    }
    static Node Write(T value) { return Node::Integer(static_cast<std::int64_t>(value)); }
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const Node& node, const ReadContext&) {
        const EnumTable* names = nullptr;
        if constexpr (NamedEnum<T>) names = &EnumTableOf(value);
        value = static_cast<T>(detail::ReadEnum(node, names));
    }
    static Node Write(T value) { return Node::Integer(static_cast<int>(value)); }
};

/// A record may have an `OnLoaded()`, which runs after it has been read.
template <Described T>
struct Codec<T> {
    static void Read(T& value, const Node& node, const ReadContext& context) {
        Fields::Of(value).Read(node, context);
        if constexpr (requires { value.OnLoaded(); }) value.OnLoaded();
    }
    static Node Write(const T& value) { return Fields::Of(value).Write(); }
    static void Copy(T& to, const T& from, const CopyMap& twins) {
        Fields::Of(to).CopyFrom(Fields::Of(from), twins);
        if constexpr (requires { to.OnLoaded(); }) to.OnLoaded();
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Node& node, const ReadContext& context) {
        const auto accepts = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
        value = node.IsNull() ? nullptr : dynamic_cast<T*>(&context.Resolve(node, typeid(T), accepts));
    }
    static Node Write(const Ref<T>& value) { return value ? Node::Text(AsObject(value.Get())->DebugName()) : Node(); }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& twins) {
        const auto twin = twins.find(from.GetLifetime().Key());
        to = twin == twins.end() ? from : Ref<T>(dynamic_cast<T*>(twin->second));
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    using Asset = std::remove_const_t<T>;

    static void Read(std::shared_ptr<T>& value, const Node& node, [[maybe_unused]] const ReadContext& context) {
        value = nullptr;
        if (node.IsNull()) return;
        if constexpr (std::is_base_of_v<DataAsset, Asset>) {
            value = std::dynamic_pointer_cast<T>(detail::ReadDataAsset(node, context, CreateDefault));
        } else if constexpr (Described<Asset>) {
            const auto record = std::make_shared<Asset>();
            Codec<Asset>::Read(*record, node, context);
            value = record;
        } else {
            value = Asset::Load(node.AsText());
        }
        if (!value)
            node.Fail("there is no " + TypeName(typeid(T)) + (node.IsScalar() ? " '" + node.AsText() + "'" : " here"));
    }
    static Node Write(const std::shared_ptr<T>& value) {
        if (!value) return {};
        if constexpr (Described<Asset> && !std::is_base_of_v<DataAsset, Asset>) {
            return Codec<Asset>::Write(*value);
        } else {
            return Node::Text(std::string(value->Name()));
        }
    }

private:
    static std::shared_ptr<DataAsset> CreateDefault() {
        if constexpr (std::is_default_constructible_v<Asset>) return std::make_shared<Asset>();
        return nullptr;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Node& node, const ReadContext& context) {
        value.reset();
        if (!node.IsNull()) Codec<T>::Read(value.emplace(T{}), node, context);
    }
    static Node Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Node(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CopyMap& twins) {
        to.reset();
        if (from) CopyValue(to.emplace(T{}), *from, twins);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& values, const Node& node, const ReadContext& context) {
        values.clear();
        for (const Node& item : node.AsList()) {
            T value{};
            Codec<T>::Read(value, item, context);
            values.push_back(std::move(value));
        }
    }
    static Node Write(const std::vector<T>& values) {
        Node list = Node::List();
        for (const T& value : values) list.Append(Codec<T>::Write(value));
        return list;
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& twins) {
        to.clear();
        for (const T& original : from) {
            T value{};
            CopyValue(value, original, twins);
            to.push_back(std::move(value));
        }
    }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static void Read(std::array<T, N>& values, const Node& node, const ReadContext& context) {
        if (node.AsList().size() != N) node.Fail("expected a list of " + std::to_string(N));
        for (std::size_t i = 0; i < N; ++i) Codec<T>::Read(values[i], node.Items()[i], context);
    }
    static Node Write(const std::array<T, N>& values) {
        return Codec<std::vector<T>>::Write({values.begin(), values.end()});
    }
    static void Copy(std::array<T, N>& to, const std::array<T, N>& from, const CopyMap& twins) {
        for (std::size_t i = 0; i < N; ++i) CopyValue(to[i], from[i], twins);
    }
};

template <class Key, class T>
struct Codec<std::map<Key, T>> {
    static void Read(std::map<Key, T>& values, const Node& node, const ReadContext& context) {
        if (!node.IsMap()) node.Fail("expected a map");
        values.clear();
        for (std::size_t i = 0; i < node.Size(); ++i) {
            Node name = Node::Text(node.Keys()[i]);
            Key key{};
            try {
                Codec<Key>::Read(key, name, context);
            } catch (const ContentError& error) {
                node.Items()[i].Fail(error.what());
            }
            Codec<T>::Read(values[key], node.Items()[i], context);
        }
    }
    static Node Write(const std::map<Key, T>& values) {
        Node map = Node::Map();
        for (const auto& [key, value] : values) map.Set(Codec<Key>::Write(key).AsText(), Codec<T>::Write(value));
        return map;
    }
    static void Copy(std::map<Key, T>& to, const std::map<Key, T>& from, const CopyMap& twins) {
        to.clear();
        for (const auto& [key, value] : from) CopyValue(to[key], value, twins);
    }
};

template <class... Args>
class SceneEvent;
class WiredCalls;

namespace detail {
void ReadCalls(WiredCalls& calls, const Node& node, const ReadContext& context,
               const std::vector<const std::type_info*>& raised);
Node WriteCalls(const WiredCalls& calls);
void CopyCalls(WiredCalls& to, const WiredCalls& from, const CopyMap& twins);
}  // namespace detail

template <class... Args>
struct Codec<SceneEvent<Args...>> {
    static void Read(SceneEvent<Args...>& event, const Node& node, const ReadContext& context) {
        detail::ReadCalls(event.Wired(), node, context, {&typeid(Args)...});
    }
    static Node Write(const SceneEvent<Args...>& event) { return detail::WriteCalls(event.Wired()); }
    static void Copy(SceneEvent<Args...>& to, const SceneEvent<Args...>& from, const CopyMap& twins) {
        detail::CopyCalls(to.Wired(), from.Wired(), twins);
    }
};

}  // namespace engine
