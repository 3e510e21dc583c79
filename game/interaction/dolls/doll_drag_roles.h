#pragma once

// What the card panel asks of a doll's drag component, whichever kind she has.

#include "engine/base/event.h"

class RandomCharacter;

class ICanMoveToPanel {
public:
    /// She was let go over the card panel.
    engine::Event<engine::Ref<RandomCharacter>> EnterInPanel;

    virtual ~ICanMoveToPanel() = default;
};

class IClickUpDrag {
public:
    /// She was let go, anywhere.
    engine::Event<> OnClickUpCharacterDrag;

    virtual ~IClickUpDrag() = default;
};
