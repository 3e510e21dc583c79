#pragma once

#include <string>
#include <utility>

/// The caption under which an authoring tool would offer a method as a button. The running game never reads it.
struct EditorButtonAttribute {
    explicit EditorButtonAttribute(std::string name) : name(std::move(name)) {}

    std::string name;
};
