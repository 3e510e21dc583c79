#pragma once

#include "engine/scene/scene_object.h"

/// Makes a sprite with a collider something to tap. It watches the finger itself, so the UI does not shield it.
class WorldSpaceButton : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Update() override;
    virtual void OnClick() = 0;

    /// How many pixels a finger may slide and still tap.
    float differenceMousePos = 70.f;
    /// Taps on the press instead of on the release.
    bool OnMouseDown = false;
    /// Takes taps from under other colliders too.
    bool raycastAll = false;

protected:
    bool isClicked = false;
    engine::Vec2 MousePos{};
};
