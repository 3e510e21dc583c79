#pragma once

// Getting a hand ready for nail painting: cream, file, clippers, and rubbing the cream in.

#include <vector>

#include "game/interaction/stages/stage_base.h"

namespace Zelvaro {
class Finger;
}
class CreamOnHand;
class Hand;
class NailPrepare;

/// Plays the four stages. It completes no task: that waits for the painted nails.
class NailSalonController : public engine::Component {
public:
    static inline engine::Event<> OnCompleteLevel;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void Start() override { _stage.at(0)->EnableAction(true); }
    void OnDisable() override;

private:
    void EnableNextStage();

    std::vector<engine::Ref<StageBase>> _stage;
    int currentMasseurItemIndex = 0;
};

/// Goes on to the painting when the hand is ready.
class NailSceneSwitcher : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void GoPainting();
};

/// A stage with one tool, whose panel slides in and out. It listens to an event of that tool's.
class NailToolStage : public StageBase {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override { _workDone += {this, &NailToolStage::OnWorkDone}; }
    void Start() override { _panelStartPosition = _panel->Position(); }
    void OnDisable() override { _workDone -= {this, &NailToolStage::OnWorkDone}; }
    void EnableAction(bool enable) override;

protected:
    NailToolStage(const char* panelField, engine::Event<>& workDone, int understeps)
        : _panelField(panelField), _workDone(workDone), _understeps(understeps) {}
    /// `arrival` is the panel's way in.
    virtual void Begin(engine::Tween arrival) = 0;
    virtual void OnWorkDone();

private:
    const char* _panelField;
    engine::Event<>& _workDone;
    int _understeps;
    engine::Ref<engine::SceneObject> _panel;
    engine::Ref<engine::SceneObject> _targetPoint;
    engine::Vec3 _panelStartPosition{};
};

namespace Zelvaro::NailSalon {

class CreamStage : public NailToolStage {
public:
    CreamStage();
    void Describe(engine::Fields& fields) override;

private:
    void Begin(engine::Tween arrival) override;

    engine::Ref<CreamOnHand> _creamOnHand;
};

}  // namespace Zelvaro::NailSalon

class NailFileStage : public NailToolStage {
public:
    NailFileStage();
    void Describe(engine::Fields& fields) override;

private:
    void Begin(engine::Tween arrival) override;

    engine::Ref<Hand> _hand;
};

/// The nails may be trimmed in any order; the arrow keeps to the first that is still long.
class NippersStage : public NailToolStage {
public:
    static inline engine::Event<> OnCutAllNails;

    NippersStage();
    void Describe(engine::Fields& fields) override;

private:
    void Begin(engine::Tween) override { PointAtLongNail(); }
    void OnWorkDone() override;
    /// False when none is left.
    bool PointAtLongNail();

    std::vector<engine::Ref<NailPrepare>> _nailPrepares;
};

class SmearCreamStage : public StageBase {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void EnableAction(bool enable) override;

private:
    void ShowHint();
    void Finish();

    engine::Ref<engine::SceneObject> _hand;
    engine::Ref<CreamOnHand> _creamOnHand;
    engine::Ref<Zelvaro::Finger> _finger;
    engine::RoutineHandle _hint;
};
