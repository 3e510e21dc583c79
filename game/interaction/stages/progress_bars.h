#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {
class GridLayout;
class Image;
class ParticleSystem;
class RectTransform;
}  // namespace engine

/// A bar with a row of icons that light up, and which slides in from an edge of the screen.
class IconBar : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void ShowTop(bool show);
    void ShowRight(bool show);
    void ShowLeft(bool show);
    /// Spreads the active icons over an upright bar.
    void SetIconsInPositionsVertical(bool enableFirst);
    float Step() const { return step; }

protected:
    explicit IconBar(float hiddenRightX) : _hiddenRightX(hiddenRightX) {}
    /// Does nothing for an icon that the bar lacks.
    void LightIcon(int index);
    void MeasureStep();

    std::vector<engine::Ref<engine::Image>> _icons;
    engine::Ref<engine::GridLayout> _iconsGroupController;
    engine::Ref<engine::ParticleSystem> _effect;
    float step = 0.f;
    float finaMaxPos = 707.f;
    float startMinPos = 0.f;
    int positionCounter = 0;
    int iconsCounter = 0;

private:
    engine::Vec2 AnchoredPosition() const;
    void SlideTo(engine::Vec2 position);

    float _hiddenRightX;
};

/// The scene's one stepped bar: a share and an icon for each stage, filled in that stage's sub-steps.
class ProgressBarController : public IconBar {
public:
    static void SetUnderstepsStatic(int count);
    static void CompleteUnderstepStatic();

    ProgressBarController();
    void Describe(engine::Fields& fields) override;
    void Awake() override { s_instanse = this; }

    void SetUndersteps(int count);
    /// Those beyond the stage's count are ignored.
    void CompleteUnderstep();
    void ShowIcon() { LightIcon(_currentStep); }

private:
    static inline engine::Ref<ProgressBarController> s_instanse;

    engine::Ref<engine::Image> _fill;
    int _totalSteps = 3;
    int _currentUnderstepCount = 0;
    int _currentUnderstep = 1;
    int _currentStep = -1;
};

/// A strip that grows from one icon to the next.
class ProgressIndicatorController : public IconBar {
public:
    static inline engine::Event<> finish;

    ProgressIndicatorController();
    void Describe(engine::Fields& fields) override;

    void SetSteps(int count);
    void FillOneStep();
    void ShowIcon() { LightIcon(++positionCounter); }
    float GetNextFilledValue() const { return step * float(positionCounter + 1); }

private:
    engine::Ref<engine::RectTransform> filled;
    float fillTime = 0.f;
};

/// Grows an indicator's strip to its next icon in several smaller steps.
class UnderProcessFillIndicatorController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetStep(int iterations);
    void FillOneStep();
    engine::Ref<engine::RectTransform> Filled() const { return filled; }
    float Step() const { return step; }

private:
    engine::Ref<ProgressIndicatorController> progressController;
    engine::Ref<engine::RectTransform> filled;
    float fillTime = 0.f;
    float step = 0.f;
    int positionCounter = 0;
    int countIteration = 0;
};

/// A plain bar that slides in for a stage and shows whatever share that stage gives it.
class ProgressBarStandart : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override { _startPos = Owner()->Position(); }

    void ShowPanel() { SlideTo(_target->Position()); }
    void HidePanel() { SlideTo(_startPos); }
    void ShowProgress(float value);
    void ResetProgress() { ShowProgress(0.f); }
    float GeProgress() const;

private:
    void SlideTo(engine::Vec3 position);

    engine::Ref<engine::Image> _image;
    engine::Ref<engine::SceneObject> _target;
    engine::Vec3 _startPos{};
};
