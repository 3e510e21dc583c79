#pragma once

// The seven stages of face care, in the order played.

#include <vector>

#include "game/flow/scenes/initializable.h"
#include "game/interaction/stages/stage_base.h"

namespace DrawAndErase {
class ControllerMask;
}
namespace Zelvaro {
class Finger;
namespace FaceCare {
class Brush;
class Sponge;
}  // namespace FaceCare
}  // namespace Zelvaro
class DollFaceCare;
class ICharacterProvider;
class ISoundService;
class Vegetable;

/// Gives a stage the customer's face, once the scene has been loaded.
template <class Stage>
class FaceStage : public Stage, public IInitializable {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;

protected:
    engine::Ref<DollFaceCare> _doll;
    engine::Ref<ISoundService> _soundService;

private:
    void Construct(engine::Ref<ISoundService> soundService, engine::Ref<ICharacterProvider> characterProvider);

    engine::Ref<ICharacterProvider> _characterProvider;
};

using FaceToolStage = FaceStage<StageWithInstrumentPanel>;

/// A stage that fills its share of the bar in one go, as it ends.
class SingleStepStage : public FaceToolStage {
public:
    void EnableAction(bool enable) override;

protected:
    void Finish();
};

/// Lathering with the loofah, until every blob has been shown.
class BubblesStage : public SingleStepStage {
public:
    void Initialize() override;

private:
    void Count();

    int _countOfActivatedBubbles = 0;
};

/// Wiping with the towel, until every blob has gone.
class TowelStage : public SingleStepStage {
public:
    void Initialize() override;

private:
    void Count();

    int _countOfDeactivatedBubbles = 0;
};

/// Works on the face mask through a mask controller of its own, and only while its tool is held.
class FaceMaskStage : public SingleStepStage {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;

protected:
    void PrepareMask();
    void ResumeWiping();
    void PauseWiping();

private:
    engine::Ref<DrawAndErase::ControllerMask> _controllerMask;
};

/// Painting the mask on.
class BrushStage : public FaceMaskStage {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;
    void EnableAction(bool enable) override;

private:
    void OnBrushTaken();

    engine::Ref<Zelvaro::FaceCare::Brush> _brudsh;
};

/// Cucumber on the closed eyes. The first slice that sticks is enough.
class VegetablesStage : public FaceToolStage {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;
    void EnableAction(bool enable) override;

private:
    void OnSliceStuck();

    std::vector<engine::Ref<Vegetable>> _vegetables;
};

/// The slices fall off, and the sponge comes to wipe the mask away.
class SpongeStage : public FaceMaskStage {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;
    void EnableAction(bool enable) override;

private:
    void DropSlices();
    void OnSpongeTaken();

    std::vector<engine::Ref<Vegetable>> _vegetables;
    engine::Ref<Zelvaro::FaceCare::Sponge> _sponge;
};

namespace Zelvaro::FaceCare {

/// A dab of cream on each spot.
class CreamStage : public FaceToolStage {
public:
    void Describe(engine::Fields& fields) override;
    void EnableAction(bool enable) override;
    /// The tube has given one more dab.
    void Smear();

private:
    int _countOfAreas = 3;
    int _completedAreas = 0;
};

}  // namespace Zelvaro::FaceCare

/// Rubbing the dabs in with a finger; then back to the salon.
class SmearStage : public FaceStage<StageBase> {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void EnableAction(bool enable) override;

private:
    void InviteRubbing();
    void Count();

    engine::Ref<Zelvaro::Finger> _finger;
    int _countOfSmearAreas = 3;
    int _completedSmear = 0;
};
