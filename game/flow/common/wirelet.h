#pragma once

#include <any>
#include <typeindex>
#include <vector>

#include "engine/scene/component.h"

// A small record of which object is meant for whom. The game's own services come from `DiContainer`.

namespace Wirelet::Core::Container {

class Binding {
public:
    explicit Binding(std::any service) : _service(std::move(service)) {}

    const std::any& Service() const { return _service; }
    const std::any& Identifier() const { return _identifier; }
    const std::vector<std::any>& Targets() const { return _targets; }

    void To(const std::vector<std::any>& targets) { _targets.insert(_targets.end(), targets.begin(), targets.end()); }
    void As(std::any identifier) { _identifier = std::move(identifier); }

private:
    std::any _service;
    std::any _identifier;
    std::vector<std::any> _targets;
};

/// `To` and `As` add to the latest `Bind`, and throw when there has been none.
class DIContainer {
public:
    const std::vector<Binding>& Bindings() const { return _bindings; }

    DIContainer& Bind(std::any service) {
        _bindings.emplace_back(std::move(service));
        return *this;
    }
    DIContainer& To(const std::vector<std::any>& targets) {
        Latest().To(targets);
        return *this;
    }
    template <class T>
    DIContainer& To() {
        return To({std::type_index(typeid(T))});
    }
    DIContainer& As(std::any identifier) {
        Latest().As(std::move(identifier));
        return *this;
    }

private:
    Binding& Latest() { return _bindings.at(_bindings.size() - 1); }

    std::vector<Binding> _bindings;
};

}  // namespace Wirelet::Core::Container

namespace Wirelet::Core::Installer {

class InstallerBase : public engine::Component {
public:
    virtual void Install(Container::DIContainer& container) = 0;
};

}  // namespace Wirelet::Core::Installer
