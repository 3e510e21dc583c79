#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An XML document as plain values: elements and their attributes.
struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::vector<XmlElement> children;

    /// The root element. Throws `std::runtime_error` when the text is not well formed.
    static XmlElement Parse(std::string_view text);

    /// Empty when there is no such attribute.
    std::string Attribute(const std::string& key) const;
};

}  // namespace engine
