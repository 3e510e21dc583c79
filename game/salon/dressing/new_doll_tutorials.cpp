/*
 * Holds two guided sequences for making a doll. The preset one waits for the cards, leaves only
 * the first one active, and on its tap moves the hand to the apply button. The avatar one needs
 * Initialize and then StartTutorial; after that it alternates between ShowNextTarget and
 * OnTargetTapped, with a delay between them, until the targets run out and the finish button
 * appears. Both block the other choices by disabling components, so the child can only follow the
 * hand.
 */
#include "game/salon/dressing/new_doll_tutorials.h"

#include "engine/assets/fields.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "game/flow/audio/sound_service.h"
#include "game/flow/features/attention/scaling.h"
#include "game/flow/progress/tutorial_keys.h"
#include "game/house/switching/scene_switch_buttons.h"
#include "game/interaction/dolls/panel/character_card.h"
#include "game/interaction/hints/hint_hand.h"
#include "game/salon/dressing/character_preset_panel.h"
#include "game/salon/dressing/dressing_buttons.h"

using namespace engine;

ENGINE_COMPONENT(SelectCharacterPresetTutorial);
ENGINE_COMPONENT(AvatarBuilderTutorial);

namespace {

/// The preset panel makes its cards in the same pass that starts the tutorial, and maybe later in it.
constexpr float kWaitForCards = 1.f;
constexpr float kTapsPerHint = 2.f;
constexpr int kStepDollMade = 1;

// Uses the target's position as it is, with no conversion between screen and room. Hiding the
// finger before moving it ends the previous hint.
void PointAt(Zelvaro::Finger& finger, const Component& target) {
    finger.Hide();
    finger.Owner()->SetPositionXY(target.Owner()->Position());
    finger.ShowRepeatly(FingerAnimation::Tap, kTapsPerHint);
}

// Writes the step only if the key is already stored, so it advances a tutorial in progress but
// does not start one.
void NoteDollMade() {
    if (Prefs::HasKey(TutorialKeys::kStep)) Prefs::SetInt(TutorialKeys::kStep, kStepDollMade);
}

}  // namespace

void SelectCharacterPresetTutorial::Describe(Fields& fields) {
    fields.Required("_finger", _finger);
    fields.Inject(this, &SelectCharacterPresetTutorial::Construct);
}

void SelectCharacterPresetTutorial::Construct(Ref<ICharacterPresetPanelProvider> characterPresetPanelProvider) {
    _characterPresetPanelProvider = characterPresetPanelProvider;
}

void SelectCharacterPresetTutorial::Initialize() {
    if (TutorialKeys::IsComplete()) return;
    // By the time the delay ends the panel must be registered and have at least one card, since
    // both are used without a check.
    tween::DelayedCall(this, kWaitForCards, {this, &SelectCharacterPresetTutorial::PointAtFirstCard});
}

void SelectCharacterPresetTutorial::PointAtFirstCard() {
    const Ref<CharacterPresetPanel> panel = _characterPresetPanelProvider->GetPanel();
    // A copy, so that PointAtApplyButton works on the same cards as this step.
    _characterCards = panel->GetContent();
    // She may have scrolled already, and the only card that answers must be in view.
    panel->GetScrollRect()->SetHorizontalNormalizedPosition(0.f);
    panel->GetScrollRect()->SetEnabled(false);

    const Ref<CharacterCard> first = _characterCards.at(0);
    PointAt(*_finger, *first);
    first->OnClick += {this, &SelectCharacterPresetTutorial::PointAtApplyButton};
    // Just the first card stays enabled, so the next tap on a card is the one this tutorial
    // listens for.
    for (const auto& card : _characterCards) card->SetEnabled(card == first);
}

void SelectCharacterPresetTutorial::PointAtApplyButton() {
    // Unsubscribing makes this step run once, and disabling the cards below fixes the choice that
    // was made.
    _characterCards.front()->OnClick -= {this, &SelectCharacterPresetTutorial::PointAtApplyButton};
    for (const auto& card : _characterCards) card->SetEnabled(false);

    const Ref<Button> apply = _characterPresetPanelProvider->GetPanel()->GetApplyButton();
    // The hand stays on the button until it is clicked, and this is what takes it away.
    apply->onClick += {_finger, &Zelvaro::Finger::Hide};
    PointAt(*_finger, *apply);
}

void AvatarBuilderTutorial::Describe(Fields& fields) {
    fields.Required("_finger", _finger);
    fields.Inject(this, &AvatarBuilderTutorial::Construct);
}

void AvatarBuilderTutorial::Construct(Ref<ISoundService> soundService) {
    _soundService = soundService;
}

// Only stores its arguments; StartTutorial uses the buttons without checking them. The targets
// should also be among all the buttons, since only that list is disabled at the start.
void AvatarBuilderTutorial::Initialize(CategoryButtons categoryButtons, CategoryButtons targetCategoryButtons,
                                       Ref<ScrollView> categoryScrollRect, Ref<SceneSwitcherOnClick> finishButton) {
    _allCategoryButtons = std::move(categoryButtons);
    _targetCategoryButtons = std::move(targetCategoryButtons);
    _categoryScrollRect = categoryScrollRect;
    _finishButton = finishButton;
}

void AvatarBuilderTutorial::StartTutorial() {
    _finishButton->OnClick += &NoteDollMade;
    // Hides the picture of the finish button until ShowFinishButton turns it back on.
    _finishButton->GetComponent<Image>()->SetEnabled(false);
    _categoryScrollRect->SetEnabled(false);
    DisableCategories();
    tween::DelayedCall(this, DelayShowFirstCategory, {this, &AvatarBuilderTutorial::ShowNextTarget});
}

void AvatarBuilderTutorial::DisableCategories() {
    for (const auto& button : _allCategoryButtons) button->SetEnabled(false);
}

// With two targets, the first is shown 1 second after the start and the second 3 seconds after the
// first is tapped. The index is 2 when this runs a third time, 3 seconds after the second tap, so
// the finish button comes up. An empty list goes straight there.
void AvatarBuilderTutorial::ShowNextTarget() {
    if (_indexCategoryButton >= _targetCategoryButtons.size()) {
        ShowFinishButton();
        return;
    }
    // Remembered so that OnTargetTapped can unsubscribe from and disable the same button.
    _targetCategoryButton = _targetCategoryButtons[_indexCategoryButton];
    _targetCategoryButton->SetEnabled(true);
    _targetCategoryButton->SelectedClothGroup += {this, &AvatarBuilderTutorial::OnTargetTapped};
    PointAt(*_finger, *_targetCategoryButton);
}

void AvatarBuilderTutorial::OnTargetTapped() {
    // Without this, a button listed twice among the targets would be subscribed twice and advance
    // the index by two on one tap.
    _targetCategoryButton->SelectedClothGroup -= {this, &AvatarBuilderTutorial::OnTargetTapped};
    // No category button is enabled during the pause that follows, which leaves the child with the
    // clothes of the category she has just opened.
    _targetCategoryButton->SetEnabled(false);
    _finger->Hide();
    ++_indexCategoryButton;
    tween::DelayedCall(this, DelayShowCategory, {this, &AvatarBuilderTutorial::ShowNextTarget});
}

void AvatarBuilderTutorial::ShowFinishButton() {
    _finishButton->Owner()->SetActive(true);
    // The finish button's object must carry both a Scaling and an Image, as neither is checked.
    _finishButton->GetComponent<Scaling>()->StartScale();
    _finishButton->GetComponent<Image>()->SetEnabled(true);
    PointAt(*_finger, *_finishButton);
    // Recorded as soon as the button is shown, so the step is kept even if she leaves without
    // tapping it.
    NoteDollMade();
    _soundService->PlayVoice("nar_tb_zv-6");
    DisableCategories();
}
