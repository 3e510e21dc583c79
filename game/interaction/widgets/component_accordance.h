/*
 * Field records for content, filled through `Describe` and read through getters. They share no
 * virtual base: `Describe` is an ordinary method, chosen by the static type. The form with three
 * components extends the pair and so inherits its constructor arguments, fields and getters.
 */
#pragma once

// Records that let content list components singly, in pairs or in threes.

#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"

/// Tells an authoring tool that a field takes only objects with a component of one class. The game itself ignores it.
struct SceneObjectOfTypeAttribute {
    // A reference, since `std::type_info` cannot be copied; it must be bound when the record is
    // created.
    const std::type_info& Type;
    bool allowSceneObjects = true;
};

/// An entry that names no component.
struct ComponentCharacterAccordance {
    // Empty, so that this record can be described like the others.
    void Describe(engine::Fields&) {}
};

template <class T>
class ComponentCharacterAccordanceBase {
public:
    void Describe(engine::Fields& fields) { fields.Optional("_component", _component); }
    engine::Ref<T> component() const { return _component; }

private:
    // Has no setter: it stays empty unless `Describe` fills it.
    engine::Ref<T> _component;
};

using ComponentCharacterAccordanceSpriteRenderer = ComponentCharacterAccordanceBase<engine::SpriteRenderer>;
using ComponentCharacterAccordanceTransform = ComponentCharacterAccordanceBase<engine::SceneObject>;

// Declared but not defined, so any number of types other than two or three fails to compile when
// used.
template <class... Types>
class ComponentAccordanceBase;

template <class T1, class T2>
class ComponentAccordanceBase<T1, T2> {
public:
    // Must be spelled out, because the constructor below suppresses the implicit one.
    ComponentAccordanceBase() = default;
    ComponentAccordanceBase(engine::Ref<T1> first, engine::Ref<T2> second)
        : _component_1(first), _component_2(second) {}

    void Describe(engine::Fields& fields) {
        fields.Optional("_component_1", _component_1);
        fields.Optional("_component_2", _component_2);
    }
    engine::Ref<T1> component_1() const { return _component_1; }
    engine::Ref<T2> component_2() const { return _component_2; }

private:
    engine::Ref<T1> _component_1;
    engine::Ref<T2> _component_2;
};

template <class T1, class T2, class T3>
class ComponentAccordanceBase<T1, T2, T3> : public ComponentAccordanceBase<T1, T2> {
public:
    ComponentAccordanceBase() = default;
    ComponentAccordanceBase(engine::Ref<T1> first, engine::Ref<T2> second, engine::Ref<T3> third)
        : ComponentAccordanceBase<T1, T2>(first, second), _component_3(third) {}

    void Describe(engine::Fields& fields) {
        // The qualified name reaches the pair's version; unqualified, this would call itself
        // without end. Described through a reference to the pair, the third field would be left
        // out.
        ComponentAccordanceBase<T1, T2>::Describe(fields);
        fields.Optional("_component_3", _component_3);
    }
    engine::Ref<T3> component_3() const { return _component_3; }
    void SetComponent3(engine::Ref<T3> third) { _component_3 = third; }

private:
    engine::Ref<T3> _component_3;
};
