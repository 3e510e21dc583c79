/*
 * Keeps a table with one generation number per slot, against which a Ref checks whether its object
 * still lives. Constructing an Object takes a free slot or adds one, and ending its lifetime
 * raises the slot's generation, so older handles stop matching before the slot is reused.
 */
#include "engine/base/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "engine/base/text.h"

namespace engine {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
};

// Never destroyed: static objects die in no particular order, and each of them gives a slot back.
Slots& TheSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

std::uint32_t* Lifetime::generations = nullptr;

std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    name = ReplaceAll(name, "(anonymous namespace)::", "");
    return ReplaceAll(ReplaceAll(name, "engine::", ""), "::", ".");
}

Object::Object() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        _lifetime.slot = static_cast<std::uint32_t>(slots.generations.size());
        // Generations start at 1 because 0 marks a handle that was never set.
        slots.generations.push_back(1);
        // Growing the vector may move its storage, so the pointer that IsAlive reads must be
        // refreshed.
        Lifetime::generations = slots.generations.data();
    } else {
        _lifetime.slot = slots.free.back();
        slots.free.pop_back();
    }
    _lifetime.generation = slots.generations[_lifetime.slot];
}

Object::~Object() {
    EndLifetime();
}

void Object::EndLifetime() {
    // The destructor calls this again after an early end; without the test, the slot would be
    // freed twice.
    if (!_lifetime.IsAlive()) return;
    // A slot that has been through every generation is retired.
    if (++Lifetime::generations[_lifetime.slot] != 0) TheSlots().free.push_back(_lifetime.slot);
}

void ThrowDeadRef(const std::type_info& pointerType, bool wasSet) {
    const std::string name = ReplaceAll(TypeName(pointerType), "*", "");
    throw std::logic_error(wasSet ? "used a destroyed " + name : "used an empty reference to " + name);
}

}  // namespace engine
