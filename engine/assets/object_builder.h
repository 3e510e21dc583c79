#pragma once

// Turns content into sleeping objects. A mistake is logged as missing content, and the rest is built all the same.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/node.h"
#include "engine/scene/scene_object.h"

namespace engine {

class ObjectBuilder {
public:
    /// Makes the objects and components of an expanded node, with no fields read yet.
    std::unique_ptr<SceneObject> Build(const Node& node);
    /// Reads the fields of all that has been built; references may point at any of it.
    void ReadFields() const;

private:
    std::unique_ptr<SceneObject> BuildObject(const Node& node);
    void ApplyKey(SceneObject& object, const std::string& key, const Node& value);

    std::vector<SceneObject*> _roots;
    std::vector<std::pair<Component*, Node>> _unread;
};

/// The roots of a scene, not yet in any.
std::vector<std::unique_ptr<SceneObject>> BuildScene(const std::string& name);

}  // namespace engine
