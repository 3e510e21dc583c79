/*
 * Turns XML text into plain `XmlElement` values by way of pugixml. `Parse` loads a document that
 * lives only for the call, and `Copy` walks it depth first, so the result holds nothing of
 * pugixml's. Text between the tags is dropped.
 */
#include "engine/storage/xml.h"

#include <pugixml.hpp>
#include <stdexcept>

namespace engine {
namespace {

/// A download must not be able to overflow the stack.
constexpr int kMaxDepth = 64;

XmlElement Copy(const pugi::xml_node& node, int depth) {
    // The root is at depth 0, so 65 levels pass and the 66th throws.
    if (depth > kMaxDepth) throw std::runtime_error("XML is nested too deeply");
    XmlElement element;
    element.name = node.name();
    for (const auto& attribute : node.attributes()) element.attributes[attribute.name()] = attribute.value();
    for (const auto& child : node.children()) {
        if (child.type() == pugi::node_element) element.children.push_back(Copy(child, depth + 1));
    }
    return element;
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view text) {
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size());
    if (!result) throw std::runtime_error(std::string("Bad XML: ") + result.description());
    return Copy(document.document_element(), 0);
}

std::string XmlElement::Attribute(const std::string& key) const {
    const auto found = attributes.find(key);
    return found == attributes.end() ? std::string() : found->second;
}

}  // namespace engine
