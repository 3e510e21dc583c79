#pragma once

// A parsed piece of YAML or JSON that remembers where it came from. Maps keep their order.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Bad content or a bad record. The message begins with the file and line, where there are any.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Node {
public:
    /// YAML scalars are all Text, and convert when asked.
    enum class Kind { Null, Bool, Number, Text, List, Map };

    Node() = default;
    static Node Bool(bool value);
    static Node Integer(std::int64_t value);
    static Node Number(float value);
    static Node Number(double value);
    static Node Text(std::string value);
    static Node List();
    static Node Map();

    /// Both throw ContentError.
    static Node ParseYaml(const std::string& text, const std::string& file);
    static Node ParseJson(std::string_view text);
    std::string ToJson(bool pretty = false) const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }
    bool IsScalar() const { return !IsNull() && !IsList() && !IsMap(); }

    /// These throw ContentError when the node is something else.
    const std::string& AsText() const;
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    float AsFloat() const { return static_cast<float>(AsNumber()); }
    /// The items of a list; none for null.
    const std::vector<Node>& AsList() const;

    /// A list's items or a map's values. `Keys()[i]` belongs to `Items()[i]`.
    const std::vector<Node>& Items() const { return _items; }
    std::vector<Node>& Items() { return _items; }
    const std::vector<std::string>& Keys() const { return _keys; }
    std::size_t Size() const { return _items.size(); }
    const Node* Find(std::string_view key) const;
    Node* Find(std::string_view key);
    /// Throws when the key is absent.
    const Node& At(std::string_view key) const;

    Node& Append(Node item);
    Node& Set(std::string_view key, Node value);
    void Erase(std::string_view key);
    void SetText(std::string text) { _text = std::move(text); }

    /// "file:line", or nothing for a node made by code or from JSON.
    std::string Where() const;
    void SetOrigin(std::shared_ptr<const std::string> file, int line);
    void SetOriginLike(const Node& other) { SetOrigin(other._file, other._line); }
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    Node(Kind kind, std::string text) : _kind(kind), _text(std::move(text)) {}

    Kind _kind = Kind::Null;
    int _line = 0;
    std::string _text;
    std::vector<std::string> _keys;
    std::vector<Node> _items;
    std::shared_ptr<const std::string> _file;
};

}  // namespace engine
