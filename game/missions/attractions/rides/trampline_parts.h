#pragma once

// The trampoline's two senses: the finger on the girl, and the girl on the mat.

#include "engine/scene/component.h"

/// The air just above the mat, as a trigger box.
class TramplineJumpAreaController : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider&) override { TriggeredArea = true; }
    void OnTriggerExit(engine::Collider&) override;

    bool CharacterIsOnTrampline() const;

    /// Something that had come in has left.
    engine::Event<> OnAreaTriggered;
    bool TriggeredArea = false;
};

/// Added to the girl when the trampoline starts. She can only be caught while she is on the mat.
class TramplineCharacter : public engine::Component {
public:
    /// `OnClick` comes in every frame between the other two.
    static inline engine::Event<> OnClickDown, OnClick, OnClickUp;

    void Update() override;

    bool isClicked = false;
    engine::Ref<TramplineJumpAreaController> tramplineJumpAreaController;
};
