/*
 * Drives several progress displays: bars with icons, a strip that grows from icon to icon, a
 * helper that splits one such stretch, and a plain fill bar. The icon bars share the slides, the
 * icon lighting and a `step` width derived from the icon count, which has to be measured before a
 * strip is grown. UnderProcessFillIndicatorController reads its target from a
 * ProgressIndicatorController and, after the last small step, calls its ShowIcon, which also moves
 * that target on. The stepped bar works on an image's fill share instead.
 */
#include "game/interaction/stages/progress_bars.h"

#include "engine/assets/fields.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

using namespace engine;

ENGINE_COMPONENT(ProgressBarController);
ENGINE_COMPONENT(ProgressIndicatorController);
ENGINE_COMPONENT(UnderProcessFillIndicatorController);
ENGINE_COMPONENT(ProgressBarStandart);

namespace {

constexpr float kIconBarSlideSeconds = 0.2f;
constexpr float kPlainBarSlideSeconds = 0.5f;
constexpr float kHiddenTopY = 500.f;
constexpr float kHiddenLeftX = -400.f;
constexpr float kSteppedBarHiddenRightX = 600.f;
constexpr float kIndicatorHiddenRightX = 400.f;
/// The gap between the icons of an upright bar, for two icons and upwards.
constexpr std::array kIconSpacings{562.f, 206.f, 87.f, 28.f, -6.f};
constexpr int kFewestIcons = 2;

Tween GrowTo(Ref<RectTransform> strip, float width, float seconds) {
    return tween::SizeDelta(strip, {width, strip->SizeDelta().y}, seconds);
}

}  // namespace

void IconBar::Describe(Fields& fields) {
    fields.Optional("_icons", _icons);
    fields.Optional("_iconsGroupController", _iconsGroupController);
    fields.Optional("_effect", _effect);
    fields.Optional("finaMaxPos", finaMaxPos);
    fields.Optional("startMinPos", startMinPos);
    fields.Method("ShowTop", this, &IconBar::ShowTop);
    fields.Method("ShowRight", this, &IconBar::ShowRight);
    fields.Method("ShowLeft", this, &IconBar::ShowLeft);
    fields.Method("SetIconsInPositionsVertical", this, &IconBar::SetIconsInPositionsVertical);
}

void IconBar::ShowTop(bool show) {
    SlideTo({AnchoredPosition().x, show ? 0.f : kHiddenTopY});
}

void IconBar::ShowRight(bool show) {
    SlideTo({show ? 0.f : _hiddenRightX, AnchoredPosition().y});
}

void IconBar::ShowLeft(bool show) {
    SlideTo({show ? 0.f : kHiddenLeftX, AnchoredPosition().y});
}

void IconBar::SetIconsInPositionsVertical(bool enableFirst) {
    if (enableFirst) LightIcon(positionCounter);
    for (const auto& icon : _icons) iconsCounter += icon->Owner()->IsActiveInHierarchy() ? 1 : 0;
    // Without a lit first icon, the start of the bar counts as one more position. From a counter
    // of 0, three active icons then count as four: row 2, a gap of 87 and, with the default range
    // of 707, a step of about 235.7. With the first lit they count as three: a gap of 206 and a
    // step of 353.5.
    if (!enableFirst) ++iconsCounter;
    const int row = iconsCounter - kFewestIcons;
    // Counts below 2 or above 6 have no entry and leave the spacing as it was.
    if (_iconsGroupController && row >= 0 && row < std::ssize(kIconSpacings))
        _iconsGroupController->spacing = {0.f, kIconSpacings[row]};
    MeasureStep();
}

void IconBar::LightIcon(int index) {
    if (index >= 0 && index < std::ssize(_icons)) _icons[index]->GetComponent<CanvasGroup>()->SetAlpha(1.f);
}

void IconBar::MeasureStep() {
    // A row of icons has one gap fewer than icons; the floor of 1 avoids dividing by zero and
    // gives a lone icon the whole range.
    step = (finaMaxPos - startMinPos) / float(std::max(iconsCounter - 1, 1));
}

Vec2 IconBar::AnchoredPosition() const {
    return RectTransform::Of(Owner())->AnchoredPosition();
}

void IconBar::SlideTo(Vec2 position) {
    // The effect rests during the slide and plays on arrival, also when the bar has slid out.
    if (_effect) _effect->Stop();
    tween::AnchorPos(RectTransform::Of(Owner()), position, kIconBarSlideSeconds).OnComplete([effect = _effect] {
        if (effect) effect->Play();
    });
}

ProgressBarController::ProgressBarController() : IconBar(kSteppedBarHiddenRightX) {}

void ProgressBarController::Describe(Fields& fields) {
    IconBar::Describe(fields);
    fields.Required("_fill", _fill);
    fields.Optional("_totalSteps", _totalSteps);
}

void ProgressBarController::SetUnderstepsStatic(int count) {
    if (s_instanse) s_instanse->SetUndersteps(count);
}

void ProgressBarController::CompleteUnderstepStatic() {
    if (s_instanse) s_instanse->CompleteUnderstep();
}

void ProgressBarController::SetUndersteps(int count) {
    _currentUnderstepCount = count;
    _currentUnderstep = 0;
}

void ProgressBarController::CompleteUnderstep() {
    // This also keeps a count of 0 from reaching the division below.
    if (_currentUnderstep >= _currentUnderstepCount) return;
    // With 3 total steps and 4 sub-steps, each call adds 1/3/4, about 0.083, and the fourth
    // completes the stage's third.
    _fill->SetFillAmount(_fill->FillAmount() + 1.f / float(_totalSteps) / float(_currentUnderstepCount));
    if (++_currentUnderstep < _currentUnderstepCount) return;
    // The index starts at -1, so the first finished stage lights icon 0.
    ++_currentStep;
    ShowIcon();
}

ProgressIndicatorController::ProgressIndicatorController() : IconBar(kIndicatorHiddenRightX) {}

void ProgressIndicatorController::Describe(Fields& fields) {
    IconBar::Describe(fields);
    fields.Required("filled", filled);
    fields.Optional("fillTime", fillTime);
    fields.Method("SetSteps", this, &ProgressIndicatorController::SetSteps);
    fields.Method("FillOneStep", this, &ProgressIndicatorController::FillOneStep);
}

void ProgressIndicatorController::SetSteps(int count) {
    iconsCounter = count;
    MeasureStep();
}

void ProgressIndicatorController::FillOneStep() {
    ++positionCounter;
    // The width is measured from zero, not from the present one: at a step of 353.5 the calls aim
    // for 353.5 and then 707. The icon lights only when the strip arrives.
    GrowTo(filled, step * float(positionCounter), fillTime).OnComplete({this, [this] { LightIcon(positionCounter); }});
}

void UnderProcessFillIndicatorController::Describe(Fields& fields) {
    fields.Required("progressController", progressController);
    fields.Required("filled", filled);
    fields.Optional("fillTime", fillTime);
    fields.Method("SetStep", this, &UnderProcessFillIndicatorController::SetStep);
    fields.Method("FillOneStep", this, &UnderProcessFillIndicatorController::FillOneStep);
}

void UnderProcessFillIndicatorController::SetStep(int iterations) {
    countIteration = iterations;
    // Splits what is left of the way to the next icon: from width 0 to 353.5 in 5 iterations makes
    // 70.7 each. The controller's own step must be measured first, or its next value is 0.
    step = (progressController->GetNextFilledValue() - filled->SizeDelta().x) / float(std::max(iterations, 1));
    Log::Info(fmt::format("{}", step));
}

void UnderProcessFillIndicatorController::FillOneStep() {
    ++positionCounter;
    Log::Info(fmt::format("{}", step));
    GrowTo(filled, filled->SizeDelta().x + step, fillTime).OnComplete({this, [this] {
                                                                           if (positionCounter < countIteration) return;
                                                                           positionCounter = 0;
                                                                           progressController->ShowIcon();
                                                                       }});
}

void ProgressBarStandart::Describe(Fields& fields) {
    fields.Required("_image", _image);
    fields.Required("_target", _target);
}

void ProgressBarStandart::ShowProgress(float value) {
    // Sets the whole share, where the stepped bar adds to it. This class keeps no copy of the
    // value; GeProgress reads it back from the image.
    _image->SetFillAmount(value);
}

float ProgressBarStandart::GeProgress() const {
    return _image->FillAmount();
}

void ProgressBarStandart::SlideTo(Vec3 position) {
    // One stage hides the bar in the very frame in which the next shows it.
    tween::Kill(Owner());
    tween::Move(Owner(), position, kPlainBarSlideSeconds).SetEase(Ease::Linear);
}
