/*
 * Turns calls described in content into stored targets, method names and arguments, and runs them
 * when an event is raised. ReadCall resolves and checks each call once, so that Invoke can look
 * the method up by name and use it without further tests. Method tables are not stored: MethodsOf
 * builds one for the target whenever reading, invoking or copying needs it.
 */
#include "engine/scene/scene_event.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace engine {
namespace {

/// What content may call on an object or a component.
Fields MethodsOf(Object& target) {
    Fields fields;
    if (auto* component = dynamic_cast<Component*>(&target)) {
        component->Describe(fields);
        // Added for every component on top of what Describe lists, so content can switch any of
        // them.
        fields.Method("SetEnabled", component, &Component::SetEnabled);
    } else {
        fields.Method("SetActive", dynamic_cast<SceneObject*>(&target), &SceneObject::SetActive);
    }
    return fields;
}

Object* FindTarget(SceneObject& object, std::string_view className, std::string_view method) {
    // Without a class name the object itself goes first, then its components in order. "SetActive"
    // thus reaches the object, and a bare "SetEnabled" the first component.
    if (className.empty() && MethodsOf(object).FindMethod(method)) return &object;
    const ComponentClass* wanted = ComponentClass::Find(className);
    for (const auto& component : object.ComponentList()) {
        const Component& each = *component;
        // The type must be exactly the named class; a component derived from it does not count. An
        // unknown class name matches nothing.
        const bool isMeant = className.empty() || (wanted && *wanted->type == typeid(each));
        if (isMeant && MethodsOf(*component).FindMethod(method)) return component.get();
    }
    return nullptr;
}

WiredCalls::Call ReadCall(const Node& node, const ReadContext& context,
                          const std::vector<const std::type_info*>& raised) {
    for (const std::string& key : node.Keys()) {
        if (key != "to" && key != "call" && key != "args")
            node.Fail("a call has 'to', 'call' and 'args', not '" + key + "'");
    }
    // Without 'to', the call goes to the object whose content is being read.
    Ref<SceneObject> object = context.object;
    if (const Node* to = node.Find("to")) Codec<Ref<SceneObject>>::Read(object, *to, context);

    const std::string& name = node.At("call").AsText();
    // "Timer.AddTime" splits into class "Timer" and method "AddTime". With no dot, npos + 1 wraps
    // to 0 and the whole text is the method.
    const auto dot = name.rfind('.');
    WiredCalls::Call call;
    call.method = name.substr(dot + 1);
    if (object) call.target = FindTarget(*object, dot == name.npos ? "" : name.substr(0, dot), call.method);
    if (!call.target) node.Fail("nothing there has a method '" + name + "'");

    const Fields methods = MethodsOf(*call.target);
    const Fields::Callable& method = *methods.FindMethod(call.method);
    const auto& parameters = method.parameters;
    const auto sameType = [](const std::type_info* a, const std::type_info* b) { return *a == *b; };
    const Node* arguments = node.Find("args");
    // Arguments from content must match the parameter count. Without them, the parameters must
    // equal the first types that the event raises: for an event of (int, float), methods taking
    // (), (int) or (int, float) pass, but (float) fails.
    if (arguments && arguments->AsList().size() == parameters.size()) {
        call.arguments = method.readArguments(*arguments, context);
    } else if (arguments || parameters.size() > raised.size() ||
               !std::equal(parameters.begin(), parameters.end(), raised.begin(), sameType)) {
        node.Fail(fmt::format("'{}' needs {} args", name, parameters.size()));
    }
    return call;
}

}  // namespace

void WiredCalls::Invoke(std::span<const std::any> raised) const {
    // A copy, so a called method may change the wired calls, or destroy the event itself, while
    // the loop runs.
    const auto snapshot = calls;
    for (const Call& call : snapshot) {
        // Tested just before each call, as an earlier one may have destroyed this target.
        if (!call.target) continue;
        Guarded(call.target.Get(), call.method, [&] {
            MethodsOf(*call.target).FindMethod(call.method)->call(call.arguments.empty() ? raised : call.arguments);
        });
    }
}

void detail::ReadCalls(WiredCalls& wired, const Node& node, const ReadContext& context,
                       const std::vector<const std::type_info*>& raised) {
    wired.calls.clear();
    // A single call may be written as a map, without a list around it.
    if (node.IsMap()) return wired.calls.push_back(ReadCall(node, context, raised));
    for (const Node& item : node.AsList()) wired.calls.push_back(ReadCall(item, context, raised));
}

Node detail::WriteCalls(const WiredCalls& wired) {
    Node list = Node::List();
    for (const auto& call : wired.calls) {
        // Writes text such as "Room/Panel.SetActive"; arguments are left out, and calls whose
        // target is gone are skipped.
        if (call.target) list.Append(Node::Text(call.target->DebugName() + "." + call.method));
    }
    return list;
}

void detail::CopyCalls(WiredCalls& to, const WiredCalls& from, const CopyMap& twins) {
    to.calls = from.calls;
    for (auto& call : to.calls) {
        // The target is both source and destination here, so the old value is passed as a separate
        // Ref.
        CopyValue(call.target, Ref<Object>(call.target), twins);
        if (!call.target || call.arguments.empty()) continue;
        // Stored arguments can hold references too, so they go through the same twin map as the
        // target.
        MethodsOf(*call.target).FindMethod(call.method)->copyArguments(call.arguments, twins);
    }
}

}  // namespace engine
