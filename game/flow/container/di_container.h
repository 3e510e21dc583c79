#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/base/math.h"
#include "game/flow/container/service.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace Game::Scripts::Infrastructure {

/// Holds one object for each service type, for the whole run. It builds services through their constructors, whose
/// parameters are Refs to other services (or the container itself), and hands them to components through the methods
/// that these declare with `fields.Inject`. Asking for what was never bound is a bug, and throws.
class DiContainer final : public engine::Object {
public:
    static DiContainer& Container();

    /// Builds a `TInstance`, unless there already is one, and stores it under both types.
    template <class TInterface, class TInstance>
    engine::Ref<TInterface> Bind() {
        static_assert(std::is_base_of_v<TInterface, TInstance>);
        Resolve<TInstance>();
        Alias(typeid(TInterface), typeid(TInstance));
        return GetService<TInterface>();
    }
    /// Stores an object that the container then owns.
    template <class TInterface, class TInstance>
    engine::Ref<TInterface> Bind(std::shared_ptr<TInstance> instance) {
        const engine::Ref<TInterface> service = instance.get();
        Store(typeid(TInterface), service, std::move(instance));
        return service;
    }
    /// Stores an object that someone else owns, such as a component.
    template <class TInterface>
    engine::Ref<TInterface> Bind(engine::Ref<std::type_identity_t<TInterface>> instance) {
        Store(typeid(TInterface), instance, nullptr);
        return instance;
    }

    template <class TInterface>
    engine::Ref<TInterface> GetService() const {
        return dynamic_cast<TInterface*>(Find(typeid(TInterface)));
    }
    template <class TInterface>
    bool IsBound() const {
        return Holds(typeid(TInterface));
    }

    /// These three inject into the components of the copy's root only.
    engine::Ref<engine::SceneObject> Instantiate(engine::Ref<engine::SceneObject> original);
    engine::Ref<engine::SceneObject> Instantiate(engine::Ref<engine::SceneObject> original, engine::Vec3 position,
                                                 engine::Quat rotation);
    engine::Ref<engine::SceneObject> Instantiate(engine::Ref<engine::SceneObject> original,
                                                 engine::Ref<engine::SceneObject> parent);
    /// Injects into the whole copy, inactive children included.
    engine::Ref<engine::SceneObject> Instantiate(engine::Ref<engine::SceneObject> original, engine::Vec3 position,
                                                 engine::Ref<engine::SceneObject> parent, engine::Quat rotation);

    /// Calls the injection method of each class level, the most derived first. False when there is no component.
    bool TryInjectInto(engine::Ref<engine::Component> entity);

    /// Disposes the service if it is an `IDispose`, and unbinds it.
    template <class TInterface>
    void Dispose() {
        Dispose(typeid(TInterface));
    }
    /// Disposes every `IDispose`. They stay bound under their interfaces, but are built anew by a later `Bind`.
    void DisposeAll();

private:
    static constexpr std::size_t kMostConstructorParameters = 12;

    /// Turns into whatever a constructor's parameter asks for.
    template <std::size_t>
    struct Argument {
        template <class T>
        operator engine::Ref<T>() const {
            return Container().Resolve<T>();
        }
        operator DiContainer&() const { return Container(); }
    };

    template <class T, std::size_t... Index>
    static std::shared_ptr<T> Build(std::index_sequence<Index...>) {
        static_assert(sizeof...(Index) <= kMostConstructorParameters, "a service's constructor takes only services");
        if constexpr (std::is_constructible_v<T, Argument<Index>...>) {
            return std::shared_ptr<T>(new T{Argument<Index>()...});
        } else {
            return Build<T>(std::make_index_sequence<sizeof...(Index) + 1>());
        }
    }

    template <class T>
    engine::Ref<T> Resolve() {
        if constexpr (std::is_same_v<T, DiContainer>) {
            return this;
        } else {
            if constexpr (!std::is_abstract_v<T>) {
                if (!IsBound<T>()) Bind<T>(Build<T>(std::index_sequence<>()));
            }
            return GetService<T>();
        }
    }

    DiContainer() = default;
    void Store(const std::type_info& key, engine::Ref<engine::Object> object, std::shared_ptr<engine::Object> owned);
    void Alias(const std::type_info& key, const std::type_info& storedKey);
    bool Holds(const std::type_info& key) const;
    engine::Object* Find(const std::type_info& key) const;
    void Dispose(const std::type_info& key);
};

}  // namespace Game::Scripts::Infrastructure

using Game::Scripts::Infrastructure::DiContainer;

/// For components that take a service when they need it rather than by injection.
template <class TInterface>
engine::Ref<TInterface> GetService() {
    return DiContainer::Container().GetService<TInterface>();
}
