#pragma once

#include "engine/scene/component.h"
#include "game/flow/scenes/initializable.h"

namespace Zelvaro {
class Finger;
}
class IDressingPanelProvider;

/// On the first run, the hand taps a piece of clothing until the child has tried one on, and then the green button.
class DressingTutorial : public engine::Component, public IInitializable {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;

private:
    void Construct(engine::Ref<IDressingPanelProvider> dressingPanelProvider) {
        _panelProvider = dressingPanelProvider;
    }
    /// Again whenever another kind of clothes takes the shelves.
    void PointAtClothes();
    void PointAtApplyButton();

    engine::Ref<Zelvaro::Finger> _finger;
    engine::Ref<IDressingPanelProvider> _panelProvider;
    bool _hasTriedOn = false;
};
