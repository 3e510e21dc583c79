/*
 * Runs each furnishing step as a chain of callbacks, with no polling: the end of the voice leads
 * to OfferTab, the press to OnTabPressed, the pull to OnPiecePulled and the drop to
 * OnPieceDropped, after which CompleteStep raises Finished. The links share _voice, _tween, _piece
 * and currentPanelElement, so each relies on the one before it having run. Derived steps bind the
 * scene objects in Describe and override only the links that differ.
 */
#include "game/house/tutorial/furnishing_steps.h"

#include "core/analytics/analytics_front.h"
#include "engine/assets/fields.h"
#include "engine/ui/button.h"
#include "game/flow/audio/sound_service.h"
#include "game/flow/common/vector_extensions.h"
#include "game/house/editor/editor_base_item.h"
#include "game/house/editor/editor_ui.h"
#include "game/house/editor/interior_panel_element.h"
#include "game/house/editor/item_panel.h"
#include "game/house/editor/placers.h"

using namespace engine;
using namespace Game::Scripts::Common::VectorExtensions;

ENGINE_COMPONENT(BedRoomStep);
ENGINE_COMPONENT(BathRoomTutorial);
ENGINE_COMPONENT(RugStep);
ENGINE_COMPONENT(WallStep);

namespace {

constexpr const char* kBedVoice = "nar_tb_zv-21";
constexpr const char* kWhatNextVoice = "nar_tb_zv-22";
constexpr const char* kPullVoice = "nar_tb_zv-23";
constexpr Vec2 kHintOffset{-3.f, 0.f};
constexpr Vec2 kBedHintOffset{-2.f, -0.5f};
/// Time for the list to be laid out.
constexpr float kHintDelay = 0.1f;

}  // namespace

// Binds what the steps have in common. Each derived step binds _tab and whichever of _typeButton
// and _silhouette it uses; the others stay null, and the shared code checks for that.
void FurnishingStep::Describe(Fields& fields) {
    fields.Required("_buttonsRoomItems", _buttonsRoomItems);
    fields.Optional("_interiorPanel", _interiorPanel);
    fields.Inject(this, &FurnishingStep::Construct);
}

void FurnishingStep::StartStep() {
    _voice = _soundService->PlayVoice(_openingVoice);
    _voice.OnComplete({this, &FurnishingStep::OfferTab});
}

void FurnishingStep::OfferTab() {
    // In this order, so that the tab has filled the list by the time this step hears of the press.
    _tab->SetEnabled(true);
    _tab->Button()->onClick += {this, &FurnishingStep::OnTabPressed};
    ShowFinger(_tab->Owner()->Position(), FingerAnimation::Tap, 2.f);
}

void FurnishingStep::OnTabPressed() {
    _finger->Hide();
    _tab->SetEnabled(false);
    // Drops every handler on the tab's button, not just this step's, so another tap cannot refill
    // the list once it has been cut down.
    _tab->Button()->onClick.Clear();
    if (_typeButton) {
        PointerEvent press;
        // The step presses the type button on the child's behalf, to put that kind of item in the
        // list. This has to come before the list is cut to one icon.
        _typeButton->OnPointerClick(press);
        _typeButton->SetEnabled(false);
    }
    // An earlier step may have disabled the group already, and the tab has just made it listen again.
    _buttonsRoomItems->Hide();
    _buttonsRoomItems->SetEnabled(false);
    if (_interiorPanel) _interiorPanel->Show();
    RemoveItemFromPanel(*_itemInPanel);
    // Throws if the list is empty, so the tab or the type button must have filled it by now.
    currentPanelElement = _itemInPanel->PanelElements().at(0);

    _voice.Stop();
    // Assigned before ShowSilhouette, because BedRoomStep hangs its callback on whatever _voice
    // holds at that moment.
    _voice = _soundService->PlayVoice(kPullVoice);
    ShowSilhouette();
    AwaitPull();
}

void FurnishingStep::ShowSilhouette() {
    if (_silhouette) _silhouette->SetActive(true);
}

void FurnishingStep::AwaitPull() {
    // C++ demands that a protected base method be named through the derived class, yet the pointer
    // still has the type of a TutorialStep member, hence the cast. It also matches the pair that
    // TutorialStep removes.
    currentPanelElement->OnSelectedItem +=
        {static_cast<TutorialStep*>(this), &FurnishingStep::DisableObjectIntersectionChecker};
    currentPanelElement->OnSelectedItem += {this, &FurnishingStep::OnPiecePulled};
    _tween = tween::DelayedCall(this, kHintDelay, [this] {
        const Vec3 icon = currentPanelElement->Owner()->Position();
        // The offset is added to the icon's position: with an icon at (10, 2), kHintOffset puts
        // the hand at (7, 2) and kBedHintOffset at (8, 1.5).
        ShowFinger(AddY(AddX(icon, _hintOffset.x), _hintOffset.y), FingerAnimation::SwipeLeft, 1.f);
    });
}

void FurnishingStep::OnPiecePulled(Ref<EditorBaseItem> piece) {
    _piece = piece;
    // A child who pulls before kHintDelay is over would otherwise see the finger appear after it
    // has been hidden.
    _tween.Kill();
    _finger->Hide();
    piece->GetComponent<Game::Features::DragFeature::Drag>()->OnStopMoving += {this, &FurnishingStep::OnPieceDropped};
    // Removed after one pull, so that selecting the icon again does not add a second
    // OnPieceDropped.
    currentPanelElement->OnSelectedItem -= {this, &FurnishingStep::OnPiecePulled};
}

void FurnishingStep::OnPieceDropped() {
    SetItemOnFloor(_piece, _silhouette);
    DisableItemInPanelList(_itemInPanel->PanelElements());
    CompleteStep();
}

void FurnishingStep::CompleteStep() {
    WEQ::AnalyticsManager::Log("Tutorial", _analyticsValue);
    StartRoutine(AwaitOpenPanel({this, [this] { FinishStep(); }}));
}

BedRoomStep::BedRoomStep() : FurnishingStep(kBedVoice, "HouseSetBed", kBedHintOffset) {}

void BedRoomStep::Describe(Fields& fields) {
    FurnishingStep::Describe(fields);
    fields.Required("_bedRoom", _tab);
    fields.Required("_buttonsItems", _typeButton);
    fields.Required("_bedSilhouette", _silhouette);
}

void BedRoomStep::StartStep() {
    _finger->Hide();
    FurnishingStep::StartStep();
}

void BedRoomStep::ShowSilhouette() {
    // A quick child has the bed in place before the narrator is done.
    _voice.OnComplete({this, [this] { _silhouette->SetActive(!_isPlaced); }});
}

void BedRoomStep::OnPieceDropped() {
    // Set before the base hides the silhouette, so that a voice ending later finds the flag and
    // does not show it again.
    _isPlaced = true;
    FurnishingStep::OnPieceDropped();
}

BathRoomTutorial::BathRoomTutorial() : FurnishingStep(kWhatNextVoice, "HouseSetWashStand", kHintOffset) {}

void BathRoomTutorial::Describe(Fields& fields) {
    FurnishingStep::Describe(fields);
    fields.Required("_bathRoom", _tab);
    fields.Required("_washStandSilhouette", _silhouette);
}

RugStep::RugStep() : FurnishingStep(kWhatNextVoice, "HouseSetTable", kHintOffset) {}

void RugStep::Describe(Fields& fields) {
    FurnishingStep::Describe(fields);
    fields.Required("_bedRoom", _tab);
    fields.Required("_rugButton", _typeButton);
    fields.Required("_rugSilhouette", _silhouette);
}

WallStep::WallStep() : FurnishingStep(kWhatNextVoice, "HouseSetWall", kHintOffset) {}

void WallStep::Describe(Fields& fields) {
    FurnishingStep::Describe(fields);
    fields.Required("WallRoom", _tab);
}

// With nothing to snap to, success passes two nulls to SetItemOnFloor, which then only hides the
// finger. After a miss AwaitPull can subscribe afresh without doubling, because both of its
// handlers removed themselves during the pull.
void WallStep::OnPieceDropped() {
    if (_piece->GetComponentInChildren<WallPlacer>()->IsOnWall()) {
        SetItemOnFloor(nullptr, nullptr);
        CompleteStep();
    } else {
        _interiorPanel->Show();
        AwaitPull();
    }
}
