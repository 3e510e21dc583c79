/*
 * Builds sleeping objects from expanded nodes in two passes. The first creates the whole tree and
 * its components, and puts each component's node aside; the second reads the fields, when
 * everything a reference may point at exists. Errors are caught key by key and component by
 * component, so that a mistake costs only its own part. BuildScene runs both passes over one scene
 * and leaves FinishLoading to its caller.
 */
#include "engine/assets/object_builder.h"

#include <cctype>

#include "engine/assets/catalogue.h"
#include "engine/assets/expansion.h"
#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

constexpr int kLayerCount = 32;

Vec3 ReadVector(const Node& node, Vec3 value) {
    Codec<Vec3>::Read(value, node, {});
    return value;
}

}  // namespace

std::unique_ptr<SceneObject> ObjectBuilder::Build(const Node& node) {
    auto root = BuildObject(node);
    // Only a plain pointer is kept. The caller owns the object and must keep it alive until
    // ReadFields is done.
    _roots.push_back(root.get());
    return root;
}

std::unique_ptr<SceneObject> ObjectBuilder::BuildObject(const Node& node) {
    auto object = Lifecycle::NewObject("Object");
    for (std::size_t i = 0; i < node.Size(); ++i) {
        ReportingBadContent([&] { ApplyKey(*object, node.Keys()[i], node.Items()[i]); });
    }
    return object;
}

void ObjectBuilder::ApplyKey(SceneObject& object, const std::string& key, const Node& value) {
    if (key == "name") {
        object.SetName(value.AsText());
    } else if (key == "at") {
        object.SetLocalPosition(ReadVector(value, Vec3(0.f)));
    } else if (key == "scale") {
        object.SetLocalScale(ReadVector(value, Vec3(1.f)));
    } else if (key == "rotation") {
        // A single number turns about z: "rotation: 90" gives (0, 0, 90).
        object.SetLocalEulerAngles(value.IsScalar() ? Vec3(0.f, 0.f, value.AsFloat()) : ReadVector(value, Vec3(0.f)));
    } else if (key == "active") {
        object.SetActive(value.AsBool());
    } else if (key == "layer") {
        // Tested at 64 bits, before the cast: 4294967296 is refused here, where narrowing first
        // would have made it layer 0.
        if (value.AsInteger() < 0 || value.AsInteger() >= kLayerCount) value.Fail("a layer is a number from 0 to 31");
        object.SetLayer(static_cast<int>(value.AsInteger()));
    } else if (key == "tag") {
        object.SetTag(value.AsText());
    } else if (key == "children") {
        // Calls BuildObject and not Build, so that children do not end up among the roots.
        for (const Node& child : value.AsList()) Lifecycle::Attach(BuildObject(child), &object, nullptr);
    } else if (const ComponentClass* componentClass =
                   ComponentClass::Find(std::string_view(key).substr(0, key.find('#')))) {
        // The lookup ignores '#' and what follows. Keys in a map are unique, so a suffix such as
        // "#2" lets one object carry several components of a class.
        Component& component = Lifecycle::AddAsleep(object, *componentClass);
        // Stores a copy of the node, as the expanded tree it came from may be a temporary that is
        // gone by the time ReadFields runs.
        _unread.emplace_back(&component, value);
        if (const Node* enabled = value.Find("enabled")) component.SetEnabled(enabled->AsBool());
    } else {
        value.Fail("there is no component class '" + key + "', or there are several");
    }
}

void ObjectBuilder::ReadFields() const {
    for (const auto& unread : _unread) {
        Component& component = *unread.first;
        const auto read = [&] {
            Fields::Of(component).Read(unread.second, {component.Owner().Get(), _roots}, "enabled");
        };
        // Reading runs game code too: the OnLoaded of every record and data asset on the way.
        Guarded(&component, "reading its fields", [&] { ReportingBadContent(read); });
    }
}

std::vector<std::unique_ptr<SceneObject>> BuildScene(const std::string& name) {
    ObjectBuilder builder;
    std::vector<std::unique_ptr<SceneObject>> roots;
    ReportingBadContent([&] {
        // A scene that fails to parse or is no list gives no roots at all; the inner guard loses
        // just the one root.
        const Node scene = Catalogue::Get().ParseScene(name);
        for (const Node& root : scene.AsList())
            ReportingBadContent([&] { roots.push_back(builder.Build(Expand(root))); });
    });
    // Waits for the last root, so that a field may refer to an object in a later one.
    builder.ReadFields();
    return roots;
}

}  // namespace engine
