#pragma once

#include "engine/scene/component.h"

namespace engine {
class Canvas;
}

/// Keeps a panel's canvas hidden until the scene has started, so that it is never seen half made.
class ResourcePanelInstaller : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Canvas> _canvas;
};
