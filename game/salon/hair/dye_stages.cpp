/*
 * Runs the dyeing of the customer's hair. Brush zone and drag events set two flags in DyeStage,
 * and time counts as brushing while both are set and the stage is active. One variant grows a mask
 * frame by frame over dyed copies of the hair; the other restarts colour tweens whenever brushing
 * stops or resumes. Both add up the brushing in _timer and raise OnEnableNextStage when done.
 * Being disabled then leads back to the salon scene, in the mask variant after the colour is put
 * on and an animation has played.
 */
#include "game/salon/hair/dye_stages.h"

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/data/static_data_service.h"
#include "game/house/switching/scene_switcher.h"
#include "game/interaction/dolls/character_animator_controller.h"
#include "game/interaction/dolls/character_provider.h"
#include "game/interaction/dolls/dressing_item.h"
#include "game/interaction/dolls/dressing_service.h"
#include "game/interaction/dolls/random_character.h"
#include "game/interaction/stages/progress_bars.h"
#include "game/salon/care/customer.h"
#include "game/salon/hair/hair_props.h"
#include "game/salon/hair/hair_tools.h"
#include "game/salon/hair/styling_stages.h"

using namespace engine;

ENGINE_COMPONENT(HairColoringWithMaskState);
ENGINE_COMPONENT(HairColorState);

namespace {
// Scale units for each second of brushing: at 4, the default limit of 9.5 is passed after about
// 2.4 seconds.
constexpr float kMaskGrowthASecond = 4.f;
}  // namespace

void DyeStage::Describe(Fields& fields) {
    StageWithProgressBar::Describe(fields);
    fields.Required("_brush", _brush);
}

void DyeStage::OnEnable() {
    // These events are static and outlive the stage, so each handler added here has to be removed
    // in OnDisable.
    BrushArea::OnEnterBrushZone += {this, &DyeStage::OnBrushZone};
    DragItem::OnBeginDragStatic += {this, &DyeStage::OnDragBegun};
    DragItem::OnEndDragStatic += {this, &DyeStage::OnDragEnded};
    // A tool that is flying home is switched off, and so never reports the end of its drag.
    _brush->OnClickUp += {this, &DyeStage::OnDragEnded};
}

void DyeStage::OnDisable() {
    BrushArea::OnEnterBrushZone -= {this, &DyeStage::OnBrushZone};
    DragItem::OnBeginDragStatic -= {this, &DyeStage::OnDragBegun};
    DragItem::OnEndDragStatic -= {this, &DyeStage::OnDragEnded};
    // The brush may already be destroyed when the scene is torn down.
    if (_brush) _brush->OnClickUp -= {this, &DyeStage::OnDragEnded};
}

void DyeStage::OnBrushZone(bool isInside) {
    // No check of the tool is needed: BrushArea raises the event just for objects that carry a
    // Brush.
    _isInTargetArea = isInside;
    OnBrushingChanged();
}

void DyeStage::OnDragBegun(Ref<SceneObject> item) {
    // The drag events are shared by the draggable items, so another tool must not count as the
    // brush.
    if (item != _brush->Owner()) return;
    _isBrushDragging = true;
    OnBrushingChanged();
}

void DyeStage::OnDragEnded(Ref<SceneObject> item) {
    if (item != _brush->Owner()) return;
    _isBrushDragging = false;
    OnBrushingChanged();
}

void HairColoringWithMaskState::Describe(Fields& fields) {
    DyeStage::Describe(fields);
    fields.Required("_chooseHairState", _chooseHairState);
    fields.Required("_mask", _mask);
    fields.Optional("_maxMaskScale", _maxMaskScale);
    fields.Optional("_dyeOnBrush", _dyeOnBrush);
    fields.Inject(this, &HairColoringWithMaskState::Construct);
}

void HairColoringWithMaskState::Construct(Ref<IDressingService> dressingService,
                                          Ref<ICharacterProvider> characterProvider,
                                          Ref<IStaticDataService> staticDataService) {
    _dressingService = dressingService;
    _characterProvider = characterProvider;
    _staticDataService = staticDataService;
}

void HairColoringWithMaskState::Update() {
    if (IsBrushing()) {
        _progressBarStandart->ShowProgress(_mask->LocalScale().x / _maxMaskScale);
        _timer += Time::Delta();
        // The scale follows from the total brushing time, so a pause leaves the mask as it is and
        // brushing resumes from there. After 1 second it is 4, or 42% of 9.5.
        _mask->SetLocalScale({Vec2(kMaskGrowthASecond * _timer), 0.f});
    }
    // The mask stays above the limit once it is full, so _isActive is what keeps a finished stage
    // from asking for the next one every frame.
    if (_isActive && _mask->LocalScale().x > _maxMaskScale) OnEnableNextStage();
}

void HairColoringWithMaskState::EnableAction(bool enable) {
    DyeStage::EnableAction(enable);
    if (enable) {
        PrepareDyedCopies();
    } else {
        Celebrate();
    }
}

// Copies the sprites of the hair she is wearing now, so the chosen hairstyle must be on her before
// this stage is enabled.
void HairColoringWithMaskState::PrepareDyedCopies() {
    const Customer customer(_characterProvider);
    const auto layers = customer->GetComponent<Zelvaro::HairSalon::CharacterHairSalon>();
    const auto dye = _staticDataService->ForClothes(ClothGroup::HairColor, _chooseHairState->SelectedHairColorId());
    const auto prepare = [&](SpriteRenderer& copy, ClothPart part) {
        copy.sprite = customer.Hair(part)->sprite;
        // Without data for the chosen colour, or for this part, the copy keeps the colour it
        // already has.
        if (const ClothContainer* tint = dye ? dye->ForPart(part) : nullptr) copy.color = tint->Color();
    };
    prepare(*layers->FrontHairMask, ClothPart::HairFront);
    prepare(*layers->BackHairMask, ClothPart::HairBack);
    // Comes after the front copy is tinted, because the bristles take their colour from it.
    if (_dyeOnBrush) _dyeOnBrush->color = layers->FrontHairMask->color;
}

void HairColoringWithMaskState::Celebrate() {
    _dressingService->PutOnDefaultDoll(ClothGroup::HairColor, _chooseHairState->SelectedHairColorId());
    // Captured by value below, as the callback runs after this method has returned.
    const auto poses = Customer(_characterProvider).Poses();
    // She is pleased with it once, and goes back to the salon.
    poses->SetAnimation(AnimatorParameters::Joi, 1.f)->animationCallback = [poses] {
        poses->SetAnimation(AnimatorParameters::IdleOpenEyes, 1.f);
        SceneSwitcher::LoadScene(Scenes::BeautySalonRework);
    };
}

void HairColorState::Describe(Fields& fields) {
    DyeStage::Describe(fields);
    fields.Required("_hairFront", _hairFront);
    fields.Required("_hairBack", _hairBack);
    fields.Optional("_colorFront", _colorFront);
    fields.Optional("_colorBack", _colorBack);
    fields.Optional("_duration", _duration);
}

void HairColorState::Update() {
    if (IsBrushing()) _timer += Time::Delta();
}

void HairColorState::EnableAction(bool enable) {
    DyeStage::EnableAction(enable);
    if (!enable) SceneSwitcher::LoadScene(Scenes::BeautySalonRework);
}

// Starts the tweens afresh for the time that is left: with a duration of 4 and 1.5 seconds already
// brushed, they get 2.5 seconds.
void HairColorState::OnBrushingChanged() {
    _coloringFront.Kill();
    _coloringBack.Kill();
    if (!IsBrushing()) return;
    // A long frame can carry _timer past _duration, hence the lower limit of zero.
    const float secondsLeft = std::max(_duration - _timer, 0.f);
    _coloringBack = tween::Tint(_hairBack, _colorBack, secondsLeft);
    // The callbacks hang on the front tween alone, so that the next stage is asked for once and
    // not once for each layer.
    _coloringFront = tween::Tint(_hairFront, _colorFront, secondsLeft)
                         .OnUpdate({this, [this] { _progressBarStandart->ShowProgress(_timer / _duration); }})
                         .OnComplete({this, [] { OnEnableNextStage(); }});
}
