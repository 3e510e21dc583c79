#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/scene_object.h"

namespace engine {

/// GetComponent for walks that ask every object of a tree for the same few kinds each frame. A cast from a component
/// to T lands at the same place in every component of one class, so it is worked out once for each class and then
/// only looked up, which saves the failed casts through the component's bases that most of the asking comes to.
template <class T>
T* QuickComponent(const SceneObject& object) {
    static constexpr std::ptrdiff_t kNotOne = PTRDIFF_MIN;
    static thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    for (const auto& owned : object.ComponentList()) {
        Component* component = owned.get();
        auto known = offsets.find(&typeid(*component));
        if (known == offsets.end()) {
            T* found = dynamic_cast<T*>(component);
            known = offsets
                        .emplace(&typeid(*component),
                                 found ? reinterpret_cast<char*>(found) - reinterpret_cast<char*>(component) : kNotOne)
                        .first;
        }
        if (known->second != kNotOne) return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + known->second);
    }
    return nullptr;
}

}  // namespace engine
