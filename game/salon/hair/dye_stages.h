#pragma once

#include "game/salon/hair/washing_stages.h"

namespace engine {
class SpriteRenderer;
}
namespace Zelvaro::HairSalon {
class Brush;
}
class ChooseHairState;
class IDressingService;
class IStaticDataService;

/// The last stage of the hair salon: keeps track of whether the dye brush is at work in the hair.
class DyeStage : public StageWithProgressBar {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The brush has come into the hair or left it, or has been picked up or let go.
    virtual void OnBrushingChanged() {}
    bool IsBrushing() const { return _isActive && _isInTargetArea && _isBrushDragging; }

    engine::Ref<Zelvaro::HairSalon::Brush> _brush;
    /// Seconds of brushing so far.
    float _timer = 0.f;

private:
    void OnBrushZone(bool isInside);
    void OnDragBegun(engine::Ref<engine::SceneObject> item);
    void OnDragEnded(engine::Ref<engine::SceneObject> item);

    bool _isInTargetArea = false;
    bool _isBrushDragging = false;
};

/// The chosen colour spreads through the hair: dyed copies of it show through a mask that grows while she brushes.
class HairColoringWithMaskState : public DyeStage {
public:
    void Describe(engine::Fields& fields) override;
    void Update() override;
    void EnableAction(bool enable) override;

private:
    void Construct(engine::Ref<IDressingService> dressingService, engine::Ref<ICharacterProvider> characterProvider,
                   engine::Ref<IStaticDataService> staticDataService);
    void PrepareDyedCopies();
    void Celebrate();

    engine::Ref<ChooseHairState> _chooseHairState;
    engine::Ref<engine::SceneObject> _mask;
    float _maxMaskScale = 9.5f;
    /// The dye on the brush's bristles.
    engine::Ref<engine::SpriteRenderer> _dyeOnBrush;
    engine::Ref<IDressingService> _dressingService;
    engine::Ref<ICharacterProvider> _characterProvider;
    engine::Ref<IStaticDataService> _staticDataService;
};

/// A simpler dye stage: all of the hair fades to colours that the scene sets.
class HairColorState : public DyeStage {
public:
    void Describe(engine::Fields& fields) override;
    void Update() override;
    void EnableAction(bool enable) override;

private:
    void OnBrushingChanged() override;

    engine::Ref<engine::SpriteRenderer> _hairFront;
    engine::Ref<engine::SpriteRenderer> _hairBack;
    engine::Color _colorFront;
    engine::Color _colorBack;
    float _duration = 4.f;
    engine::Tween _coloringFront;
    engine::Tween _coloringBack;
};
