/*
 * Converts between JSON text and Node trees by way of ordered_json, which keeps keys in their
 * written order. Reading checks the depth during the parse, before ToNode recurses over the
 * result. Writing picks the JSON type from each node's kind, and splits numbers into whole and
 * real by their text.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/node.h"
#include "engine/base/text.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

/// Text from outside must not be able to exhaust the stack.
constexpr int kDeepestNesting = 100;
constexpr int kIndent = 4;

Node ToNode(const Json& json) {
    if (json.is_boolean()) return Node::Bool(json.get<bool>());
    // Must come before the test for integers, which is true for unsigned values as well. The
    // parser stores whole numbers without a minus sign as unsigned, so a plain 5 also passes
    // through here.
    if (json.is_number_unsigned()) {
        // Beyond the range of Integer; readers that take a whole number then see it is too big, not that it is -1.
        Node number = Node::Integer(0);
        number.SetText(std::to_string(json.get<std::uint64_t>()));
        return number;
    }
    if (json.is_number_integer()) return Node::Integer(json.get<std::int64_t>());
    if (json.is_number()) return Node::Number(json.get<double>());
    if (json.is_string()) return Node::Text(json.get<std::string>());
    Node node = json.is_array() ? Node::List() : json.is_object() ? Node::Map() : Node();
    // Null and scalars: begin equals end for null, and the scalars have returned above, so only
    // arrays and objects are walked.
    for (auto item = json.begin(); item != json.end(); ++item) {
        // An array's iterator has no key, and asking for one throws, so key() is called for
        // objects alone.
        json.is_array() ? node.Append(ToNode(*item)) : node.Set(item.key(), ToNode(*item));
    }
    return node;
}

Json FromNode(const Node& node) {
    switch (node.GetKind()) {
        case Node::Kind::Bool:
            return node.AsBool();
        case Node::Kind::Number:
            // The kind does not tell whole from real, so the text decides: "3" goes out as an
            // integer, and what ParseInteger refuses as a double.
            return ParseInteger(node.AsText()) ? Json(node.AsInteger()) : Json(node.AsNumber());
        case Node::Kind::Text:
            return node.AsText();
        case Node::Kind::List: {
            Json list = Json::array();
            for (const Node& item : node.Items()) list.push_back(FromNode(item));
            return list;
        }
        case Node::Kind::Map: {
            Json map = Json::object();
            for (std::size_t i = 0; i < node.Size(); ++i) map[node.Keys()[i]] = FromNode(node.Items()[i]);
            return map;
        }
        default:
            return nullptr;
    }
}

}  // namespace

Node Node::ParseJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // This is no Json::exception, so it passes the catch below unchanged.
        if (depth > kDeepestNesting) throw ContentError("the JSON is nested too deeply");
        return true;
    };
    try {
        return ToNode(Json::parse(text, limitDepth));
    } catch (const Json::exception& error) {
        throw ContentError(error.what());
    }
}

std::string Node::ToJson(bool pretty) const {
    // An indent of -1 puts everything on one line. Bytes that are not valid UTF-8 are written as
    // the replacement character, where the default handler would throw.
    return FromNode(*this).dump(pretty ? kIndent : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
