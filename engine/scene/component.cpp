/*
 * Holds the out-of-line half of Component and the table in which component classes are found by
 * name. Registration fills that table; Find and AllComponentClasses read it. Switching a component
 * goes on to Lifecycle, and the routine calls go to Routines with this component as their host.
 */
#include "engine/scene/component.h"

#include "engine/base/class_table.h"
#include "engine/scene/component_classes.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

// Built on first use, so a registration that runs during static initialisation finds the table
// ready.
ClassTable<const ComponentClass*>& Classes() {
    static ClassTable<const ComponentClass*> classes;
    return classes;
}

std::uint64_t hearingVersion = 0;

Routine WaitThenCall(float seconds, Callback callback) {
    co_await Seconds(seconds);
    callback();
}

}  // namespace

void ComponentClass::Register(const ComponentClass& componentClass) {
    Classes().Add(*componentClass.type, &componentClass);
}

const ComponentClass* ComponentClass::Find(std::string_view name) {
    return Classes().Find(name);
}

std::vector<const ComponentClass*> AllComponentClasses() {
    return Classes().All();
}

void Component::SetEnabled(bool enabled) {
    // Before waking, only the flag is stored; Lifecycle::Refresh reads it once the object becomes
    // active. Setting the same value again runs no hooks.
    if (std::exchange(_enabled, enabled) != enabled && _woken) Lifecycle::Refresh(*this);
}

std::uint64_t Component::HearingVersion() {
    return hearingVersion;
}

void Component::SetHearsStays(bool hears) {
    if (std::exchange(_hearsStays, hears) != hears) ++hearingVersion;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Routines::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    Routines::StopAllOf(*this);
}

RoutineHandle Component::CallAfter(float seconds, Callback callback) {
    return StartRoutine(WaitThenCall(seconds, std::move(callback)));
}

std::string Component::DebugName() const {
    return _owner ? _owner->Path() + ":" + ClassName() : ClassName();
}

}  // namespace engine
