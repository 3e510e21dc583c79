#pragma once

#include <vector>

#include "game/interaction/stages/stage_base.h"

namespace engine {
class SpriteMask;
}
class Bubbles;
class CurlersSilhuette;
class Drop;
class ICharacterProvider;
class ISoundService;
class PanelMove;
class ProgressBarStandart;

/// A stage of the hair salon with a tool and the plain progress bar.
class StageWithProgressBar : public StageWithInstrumentPanel {
public:
    void Describe(engine::Fields& fields) override;
    void EnableAction(bool enable) override;

protected:
    engine::Ref<ProgressBarStandart> _progressBarStandart;
};

/// Ends once an event has come often enough while it runs.
class CountingStage : public StageWithProgressBar {
public:
    void OnEnable() override { _counted += {this, &CountingStage::Count}; }
    void OnDisable() override { _counted -= {this, &CountingStage::Count}; }

protected:
    explicit CountingStage(engine::Event<>& counted) : _counted(counted) {}
    virtual float Goal() const = 0;
    /// One more has been counted, the last one too.
    virtual void OnCounted() {}
    /// One more has been counted, and the goal is not reached yet.
    virtual void OnProgress() {}

    int _count = 0;

private:
    void Count();

    engine::Event<>& _counted;
};

/// A counting stage that a small child cannot get stuck in: past half-way, a short rest finishes the work for her.
class ForgivingStage : public CountingStage {
public:
    void EnableAction(bool enable) override;

protected:
    using CountingStage::CountingStage;
    void OnProgress() override;
    virtual void FinishTheWork() = 0;

private:
    engine::RoutineHandle _autoCompleteRoutine;
};

/// Wetting the hair and, with drops of its own and foam to remove, rinsing it.
class ShowerState : public ForgivingStage {
public:
    ShowerState();
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void EnableAction(bool enable) override;

private:
    void Construct(engine::Ref<ICharacterProvider> characterProvider);
    float Goal() const override { return float(_drops.size()); }
    void FinishTheWork() override;

    std::vector<engine::Ref<Drop>> _drops;
    std::vector<engine::Ref<Bubbles>> _bubbles;
    /// Takes the shape of the hair, so that drops show only on it.
    engine::Ref<engine::SpriteMask> _mask;
    engine::Ref<ICharacterProvider> _characterProvider;
};

/// Choosing a bottle and lathering the hair.
class ShampooState : public ForgivingStage {
public:
    ShampooState();
    void Describe(engine::Fields& fields) override;
    void EnableAction(bool enable) override;

private:
    float Goal() const override;
    void FinishTheWork() override;

    engine::Ref<PanelMove> _panel;
    std::vector<engine::Ref<Bubbles>> _bubbles;
};

/// Drying the hair.
class FanState : public ForgivingStage {
public:
    FanState();
    void Describe(engine::Fields& fields) override;

private:
    void Construct(engine::Ref<ISoundService> soundService);
    float Goal() const override { return float(_drops.size()); }
    void OnCounted() override;
    void FinishTheWork() override;

    std::vector<engine::Ref<Drop>> _drops;
    engine::Ref<ISoundService> _soundService;
};

/// Putting a curler on every place.
class CurlersState : public CountingStage {
public:
    CurlersState();
    void Describe(engine::Fields& fields) override;
    void EnableAction(bool enable) override;

private:
    float Goal() const override { return float(_curlersSilhuettes.size()); }

    std::vector<engine::Ref<CurlersSilhuette>> _curlersSilhuettes;
};
