#pragma once

#include <vector>

#include "engine/ui/pointer_event.h"
#include "game/interaction/dolls/dressing_container.h"

/// A small picture of a doll in her clothes, which stands for her while she is off the stage.
class CharacterCard : public engine::Component, public engine::IPointerDown, public engine::IPointerClick {
public:
    engine::Event<engine::Ref<CharacterCard>> OnPressed;
    engine::Event<engine::Ref<CharacterCard>> OnClick;
    int UniqId = 0;
    std::vector<DressingContainer> DressingContainers;

    void Describe(engine::Fields& fields) override;
    void OnPointerDown(engine::PointerEvent&) override { OnPressed(this); }
    void OnPointerClick(engine::PointerEvent&) override { OnClick(this); }
    void SetIndex(int uniqId) { UniqId = uniqId; }
};
