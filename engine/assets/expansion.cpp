/*
 * Writes out in full a node that builds on templates. Expand first puts parameter values in place
 * of `$name` texts, then expands the base named by `from`, and lastly lays the node's own keys
 * over the result. Children go back through Expand from within the overlay, so the functions call
 * one another in a circle, and the depth handed along stops templates that contain themselves.
 */
#include "engine/assets/expansion.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/catalogue.h"

namespace engine {
namespace {

// Counts `from` links, not the nesting of plain children. Depths 0 to 32 pass, so a chain of 33
// links expands and the 34th is refused.
constexpr int kDeepestInheritance = 32;

Node Expand(Node node, const Node& arguments, int depth);

// With hp = 5, "$hp_left" tries hp_left, hp_lef and so on down to hp, and gives "5_left". If no
// prefix fits, the '$' is copied as it is. Inserted text is not scanned again.
std::string SubstituteInText(const std::string& text, const Node& params) {
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at + 1;
        if (text[at] == '$') {
            while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
                ++end;
        }
        // "$name_left" is the parameter `name` followed by "_left", unless there is one of the longer name.
        const Node* value = nullptr;
        while (end > at + 1 && !(value = params.Find(std::string_view(text).substr(at + 1, end - at - 1)))) --end;
        result += value ? value->AsText() : text.substr(at, 1);
        at = end;
    }
    return result;
}

// Replaces values, not keys. A text that is just "$name" becomes the parameter's whole node, so a
// list or map can be passed in.
void Substitute(Node& node, const Node& params) {
    for (Node& item : node.Items()) Substitute(item, params);
    if (!node.IsScalar() || node.AsText().find('$') == std::string::npos) return;
    const std::string text = node.AsText();
    if (const Node* whole = text.starts_with('$') ? params.Find(std::string_view(text).substr(1)) : nullptr) {
        node = *whole;
    } else {
        node.SetText(SubstituteInText(text, params));
    }
}

std::string NameOf(const Node& object) {
    const Node* name = object.Find("name");
    return name ? name->AsText() : "";
}

bool IsRemoval(const Node& patch) {
    return patch.Find("remove") && patch.At("remove").AsBool();
}

/// A child's place in its parent's list.
struct Place {
    std::vector<Node>* siblings = nullptr;
    std::size_t index = 0;
};

// The first segment is sought among the direct children before any deeper search, which then goes
// depth first. The rest of the path must follow directly below. If one "a" lacks a "b", "a/b" goes
// on to the next "a".
Place FindChild(Node& object, std::string_view path, bool atAnyDepth) {
    Node* children = object.Find("children");
    if (!children) return {};
    const auto slash = path.find('/');
    for (std::size_t i = 0; i < children->Size(); ++i) {
        Node& child = children->Items()[i];
        if (NameOf(child) != path.substr(0, slash)) continue;
        if (slash == path.npos) return {&children->Items(), i};
        if (const Place found = FindChild(child, path.substr(slash + 1), false); found.siblings) return found;
    }
    for (std::size_t i = 0; atAnyDepth && i < children->Size(); ++i) {
        if (const Place found = FindChild(children->Items()[i], path, true); found.siblings) return found;
    }
    return {};
}

void Overlay(Node& object, const Node& patch, int depth);

void PatchChild(Place place, const Node& patch, int depth) {
    if (patch.IsList() || patch.IsScalar()) patch.Fail("a change is a map");
    Node& child = (*place.siblings)[place.index];
    if (IsRemoval(patch)) {
        place.siblings->erase(place.siblings->begin() + static_cast<std::ptrdiff_t>(place.index));
    } else if (patch.Find("from")) {
        // Saved before the child is overwritten, as the replacement keeps nothing else of it and
        // Expand may have named it after the template.
        Node name = child.At("name");
        child = Expand(patch, {}, depth);
        if (!patch.Find("name")) child.Set("name", std::move(name));
    } else {
        Overlay(child, patch, depth);
    }
}

void OverlayChildren(Node& object, const Node& patches, int depth) {
    // Held back until the loop ends, so that a later patch cannot match a child added by this same
    // list: two new entries of one name stay two children.
    std::vector<Node> added;
    for (const Node& patch : patches.AsList()) {
        const Place inherited = patch.Find("name") ? FindChild(object, NameOf(patch), false) : Place{};
        if (inherited.siblings) {
            PatchChild(inherited, patch, depth);
        } else if (IsRemoval(patch)) {
            patch.Fail("there is no such child to remove");
        } else {
            added.push_back(Expand(patch, {}, depth));
        }
    }
    Node& children = object.Find("children") ? *object.Find("children") : object.Set("children", Node::List());
    for (Node& child : added) children.Append(std::move(child));
}

void Overlay(Node& object, const Node& patch, int depth) {
    for (std::size_t i = 0; i < patch.Size(); ++i) {
        const std::string& key = patch.Keys().at(i);
        const Node& value = patch.Items()[i];
        Node* inherited = object.Find(key);
        if (key == "from" || key == "with" || key == "params" || key == "edit") continue;
        if (key == "children") {
            OverlayChildren(object, value, depth);
        } else if (inherited && value.IsScalar() && value.AsText() == "remove") {
            object.Erase(key);
        } else if (inherited && inherited->IsMap() && value.IsMap()) {
            // Merges one level deep: {offset: {x: 5}} over {radius: 2, offset: {x: 1, y: 2}} keeps
            // radius, but offset loses its y.
            for (std::size_t field = 0; field < value.Size(); ++field)
                inherited->Set(value.Keys()[field], value.Items()[field]);
        } else {
            object.Set(key, value);
        }
    }
    // Comes after the loop, so a path can also reach children that this patch has just added.
    if (const Node* edits = patch.Find("edit")) {
        if (!edits->IsMap()) edits->Fail("'edit' is a map from paths to changes");
        for (std::size_t i = 0; i < edits->Size(); ++i) {
            const Place place = FindChild(object, edits->Keys()[i], true);
            if (!place.siblings) edits->Items()[i].Fail("there is no '" + edits->Keys()[i] + "' to edit");
            PatchChild(place, edits->Items()[i], depth);
        }
    }
}

/// Fills in this node's own parameters. Arguments that it does not declare are meant for its base.
void ApplyArguments(Node& node, const Node& arguments) {
    Node params = node.Find("params") ? node.At("params") : Node();
    if (params.IsList() || params.IsScalar()) params.Fail("'params' is a map");
    Node passedOn;
    for (std::size_t i = 0; i < arguments.Size(); ++i) {
        const std::string& name = arguments.Keys().at(i);
        if (!params.Find(name) && !node.Find("from")) arguments.Fail("the template has no parameter '" + name + "'");
        (params.Find(name) ? params : passedOn).Set(name, arguments.Items()[i]);
    }
    node.Erase("params");
    if (params.Size() > 0) {
        // Reads from a copy, so a default may refer to another parameter in whatever order they
        // stand. It is a single pass: with a = $b, b = $c and c = 1, a becomes the text "$c".
        Substitute(params, Node(params));
        Substitute(node, params);
    }
    // Set after the substitution and over the node's own `with`, so an argument from outside wins
    // over the one written here.
    for (std::size_t i = 0; i < passedOn.Size(); ++i) {
        Node& with = node.Find("with") ? *node.Find("with") : node.Set("with", Node::Map());
        with.Set(passedOn.Keys()[i], passedOn.Items()[i]);
    }
}

Node Expand(Node node, const Node& arguments, int depth) {
    if (!node.IsMap()) node.Fail("expected a map");
    if (arguments.IsList() || arguments.IsScalar()) arguments.Fail("'with' is a map");
    ApplyArguments(node, arguments);

    Node result = Node::Map();
    if (const Node* from = node.Find("from")) {
        const std::string& name = from->AsText();
        const Node* base = Catalogue::Get().ParsedResource(name);
        if (!base) from->Fail("there is no template '" + name + "'");
        if (depth > kDeepestInheritance) from->Fail("'" + name + "' contains itself");
        // The raised depth also serves the Overlay below, so a template that holds itself as a
        // child is caught too.
        result = Expand(*base, node.Find("with") ? node.At("with") : Node(), ++depth);
        // "props/crate" gives the name "crate"; without a slash, npos + 1 wraps to 0 and the whole
        // text is taken. Set before Overlay, so that a name in the node itself wins.
        if (!result.Find("class") && !base->Find("name"))
            result.Set("name", Node::Text(name.substr(name.rfind('/') + 1)));
    }
    result.SetOriginLike(node);
    Overlay(result, node, depth);
    return result;
}

}  // namespace

Node Expand(const Node& node) {
    return Expand(node, {}, 0);
}

}  // namespace engine
