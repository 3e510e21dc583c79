/*
 * Builds, reads and edits the content tree. A node keeps its scalar as text and converts it only
 * when a reader asks, so a YAML node and one made by code answer alike. A map is two parallel
 * vectors, keys and items, searched from the front, which preserves the written order. Every
 * mismatch ends in Fail, which puts the origin set by SetOrigin before the message.
 */
#include "engine/assets/node.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/text.h"

namespace engine {
namespace {

/// The shortest text that reads back the same. JSON has no way to write infinity or NaN, which become 0.
template <class Real>
std::string RealText(Real value) {
    std::string text = fmt::format("{}", std::isfinite(value) ? value : Real{});
    // A value that prints as "3" becomes "3.0" so that it still reads as a real number; "0.5" and
    // "1e+20" already show it and stay as they are.
    return text.find_first_of(".e") == text.npos ? text + ".0" : text;
}

}  // namespace

Node Node::Bool(bool value) {
    return {Kind::Bool, value ? "true" : "false"};
}

Node Node::Integer(std::int64_t value) {
    return {Kind::Number, std::to_string(value)};
}

// Kept apart from the double overload so that 0.1f is written "0.1"; widened to double first, it
// would print as 0.10000000149011612.
Node Node::Number(float value) {
    return {Kind::Number, RealText(value)};
}

Node Node::Number(double value) {
    return {Kind::Number, RealText(value)};
}

Node Node::Text(std::string value) {
    return {Kind::Text, std::move(value)};
}

Node Node::List() {
    return {Kind::List, ""};
}

Node Node::Map() {
    return {Kind::Map, ""};
}

const std::string& Node::AsText() const {
    if (IsList() || IsMap()) Fail("expected a single value");
    return _text;
}

bool Node::AsBool() const {
    // Goes by the text and not the kind, since a YAML true arrives as Text.
    if (_text != "true" && _text != "false") Fail("expected true or false");
    return _text == "true";
}

std::int64_t Node::AsInteger() const {
    const auto number = ParseInteger(_text);
    if (!number) Fail("expected a whole number");
    return *number;
}

double Node::AsNumber() const {
    const auto number = ParseNumber(_text);
    if (!number) Fail("expected a number");
    return *number;
}

const std::vector<Node>& Node::AsList() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return _items;
}

// The pointer goes into the item vector, so adding or erasing an entry may leave it dangling.
const Node* Node::Find(std::string_view key) const {
    const auto found = std::find(_keys.begin(), _keys.end(), key);
    return found == _keys.end() ? nullptr : &_items[found - _keys.begin()];
}

Node* Node::Find(std::string_view key) {
    // The as_const picks the const overload; without it this would call itself without end.
    return const_cast<Node*>(std::as_const(*this).Find(key));
}

const Node& Node::At(std::string_view key) const {
    const Node* value = Find(key);
    if (!value) Fail(fmt::format("'{}' is missing", key));
    return *value;
}

Node& Node::Append(Node item) {
    _kind = Kind::List;
    return _items.emplace_back(std::move(item));
}

Node& Node::Set(std::string_view key, Node value) {
    // Items already in a list have no keys, so adding one would break the pairing by index. An
    // empty list may still become a map.
    if (IsList() && !_items.empty()) Fail("expected a map");
    _kind = Kind::Map;
    // A key that exists keeps its place in the order and only its value changes.
    if (Node* existing = Find(key)) return *existing = std::move(value);
    _keys.emplace_back(key);
    return _items.emplace_back(std::move(value));
}

void Node::Erase(std::string_view key) {
    const auto found = std::find(_keys.begin(), _keys.end(), key);
    if (found == _keys.end()) return;
    // The item goes first, because its index is worked out from the key's iterator, which erasing
    // the key invalidates.
    _items.erase(_items.begin() + (found - _keys.begin()));
    _keys.erase(found);
}

std::string Node::Where() const {
    return _file ? fmt::format("{}:{}", *_file, _line) : "";
}

void Node::SetOrigin(std::shared_ptr<const std::string> file, int line) {
    _file = std::move(file);
    _line = line;
}

void Node::Fail(std::string_view problem) const {
    throw ContentError(_file ? fmt::format("{}: {}", Where(), problem) : std::string(problem));
}

}  // namespace engine
