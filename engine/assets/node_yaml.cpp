/*
 * Turns YAML text into a Node tree in which each node knows its line and all share one copy of the
 * file name. Scalars stay text, to be converted by whoever reads them. The library's own errors
 * are rethrown as ContentError in the same "file:line" form that Node uses.
 */
#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "engine/assets/node.h"

namespace engine {
namespace {

Node Convert(const YAML::Node& yaml, const std::shared_ptr<const std::string>& file) {
    Node node = yaml.IsScalar()     ? Node::Text(yaml.Scalar())
                : yaml.IsMap()      ? Node::Map()
                : yaml.IsSequence() ? Node::List()
                                    : Node();
    // The library counts lines from 0, people from 1.
    node.SetOrigin(file, yaml.Mark().line + 1);
    if (yaml.IsSequence()) {
        for (const auto& item : yaml) node.Append(Convert(item, file));
    } else if (yaml.IsMap()) {
        for (const auto& entry : yaml) {
            const std::string& key = entry.first.Scalar();
            Node value = Convert(entry.second, file);
            // Set would quietly replace the first value. Failing on the second one makes the
            // message point at the repeat.
            if (node.Find(key)) value.Fail("'" + key + "' is given twice");
            node.Set(key, std::move(value));
        }
    }
    return node;
}

}  // namespace

Node Node::ParseYaml(const std::string& text, const std::string& file) {
    try {
        return Convert(YAML::Load(text), std::make_shared<const std::string>(file));
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
}

}  // namespace engine
