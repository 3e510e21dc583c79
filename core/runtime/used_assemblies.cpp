/*
 * Both lookups compare the module name exactly and then ask the engine's class registry without
 * it; a wrong name gives an empty list or null, not an error.
 */
#include "core/runtime/used_assemblies.h"

#include "engine/scene/component_classes.h"

namespace WEQ::Utility {

std::vector<const engine::ComponentClass*> UsedAssemblies::TryGetTypes(std::string_view assembly_name) {
    if (assembly_name != custom) return {};
    return engine::AllComponentClasses();
}

const engine::ComponentClass* UsedAssemblies::TryGetType(std::string_view assembly_name, std::string_view type_name) {
    return assembly_name == custom ? engine::ComponentClass::Find(type_name) : nullptr;
}

}  // namespace WEQ::Utility
