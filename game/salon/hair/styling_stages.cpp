/*
 * Covers the choice of a hairstyle and its later reveal. While ChooseHairState is enabled it
 * follows the buttons of the dressing panel and records the picked ids; disabling it puts the
 * washing hair on the customer and closes the panel. EnableHairState later reads the recorded
 * hairstyle, puts it on in a timed routine, fills the colour layers with matching sprites and asks
 * for the next stage.
 */
#include "game/salon/hair/styling_stages.h"

#include "engine/assets/fields.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/audio/sound_service.h"
#include "game/interaction/dolls/character_cloth.h"
#include "game/interaction/dolls/character_provider.h"
#include "game/interaction/dolls/dressing_service.h"
#include "game/interaction/dolls/random_character.h"
#include "game/salon/care/customer.h"
#include "game/salon/dressing/dressing_buttons.h"
#include "game/salon/dressing/dressing_panel.h"
#include "game/salon/hair/hair_props.h"
#include "game/salon/hair/hair_tools.h"

using namespace engine;

ENGINE_COMPONENT(ChooseHairState);
ENGINE_COMPONENT(EnableHairState);

namespace {
constexpr int kWashingHairId = 1;
constexpr float kSuspenseSeconds = 2.f;
constexpr float kAdmiringSeconds = 2.f;
constexpr const char* kHairChangeSound = "SFX_hair_change";
}  // namespace

void ChooseHairState::Describe(Fields& fields) {
    fields.Required("_okButton", _okButton);
    fields.Inject(this, &ChooseHairState::Construct);
}

void ChooseHairState::Construct(Ref<ISoundService> soundService, Ref<ICharacterProvider> characterProvider,
                                Ref<IDressingPanelProvider> dressingPanelProvider,
                                Ref<IDressingService> dressingService) {
    _soundService = soundService;
    _characterProvider = characterProvider;
    _dressingPanelProvider = dressingPanelProvider;
    _dressingService = dressingService;
}

void ChooseHairState::EnableAction(bool enable) {
    _isActive = enable;
    if (enable) {
        Begin();
    } else {
        End();
    }
}

void ChooseHairState::Begin() {
    const auto cloth = Customer(_characterProvider)->CharacterCloth();
    cloth->Group(ClothGroup::Hat)->BodyParts.at(0).View()->SetActive(false);
    // Starts from what she is wearing, so pressing OK with no new hair or colour picked keeps her
    // own.
    _selectedHairID = cloth->Group(ClothGroup::Hair)->DressData.Index;
    _selectedHairColorId = cloth->Group(ClothGroup::HairColor)->DressData.Index;
    // The panel has other buttons after a change of type, so they have to be looked up anew each
    // time. The direct call below covers those already showing.
    _dressingPanelProvider->GetPanel()->TypeChanged += {this, &ChooseHairState::ListenToButtons};
    ListenToButtons();
    _okButton->OnClick += {this, &ChooseHairState::Confirm};
}

void ChooseHairState::End() {
    const Customer customer(_characterProvider);
    // Must come before the index is set back, since the index is meant to differ from the hair on
    // view.
    _dressingService->PutOn(ClothGroup::Hair, kWashingHairId, customer->UniqID());
    // The washing hair is only for show: should the child leave now, it is her hairstyle that is saved.
    customer->CharacterCloth()->Group(ClothGroup::Hair)->SetIndex(_selectedHairID);
    customer.WhitenHair();
    _okButton->OnClick -= {this, &ChooseHairState::Confirm};
    const auto panel = _dressingPanelProvider->GetPanel();
    panel->TypeChanged -= {this, &ChooseHairState::ListenToButtons};
    panel->Owner()->SetActive(false);
}

void ChooseHairState::ListenToButtons() {
    // Lets go of the previous buttons first; one that is still showing would otherwise call Pick
    // twice for each press.
    IgnoreButtons();
    _clothesButtons = _dressingPanelProvider->GetPanel()->ActiveButtons();
    for (const auto& button : _clothesButtons) button->Selected += {this, &ChooseHairState::Pick};
}

void ChooseHairState::IgnoreButtons() {
    for (const auto& button : _clothesButtons) {
        // Buttons from an earlier list may have been destroyed since.
        if (button) button->Selected -= {this, &ChooseHairState::Pick};
    }
}

void ChooseHairState::Pick(ClothGroup group, int id) {
    // Picks from other groups leave both ids alone and play no sound here, yet they still bring up
    // the OK button.
    if (group == ClothGroup::Hair || group == ClothGroup::HairColor) {
        (group == ClothGroup::Hair ? _selectedHairID : _selectedHairColorId) = id;
        _soundService->Play(kHairChangeSound);
    }
    _okButton->Owner()->SetActive(true);
}

void EnableHairState::Describe(Fields& fields) {
    fields.Required("_chooseHairState", _chooseHairState);
    fields.Required("_stars", _stars);
    fields.Optional("_onReveal", _onReveal);
    fields.Inject(this, &EnableHairState::Construct);
}

void EnableHairState::Construct(Ref<ISoundService> soundService, Ref<ICharacterProvider> characterProvider,
                                Ref<IDressingService> dressingService) {
    _soundService = soundService;
    _characterProvider = characterProvider;
    _dressingService = dressingService;
}

void EnableHairState::EnableAction(bool enable) {
    _isActive = enable;
    // Disabling just clears the flag; a Reveal that is under way runs on.
    if (enable) StartRoutine(Reveal());
}

Routine EnableHairState::Reveal() {
    co_await Seconds(kSuspenseSeconds);
    // The child has pressed the way out meanwhile.
    if (_characterProvider->CharacterCount() == 0) co_return;
    _stars->Play();
    _onReveal();
    // Must precede the copying below, which reads the sprites of the hair she then wears.
    _dressingService->PutOnDefaultDoll(ClothGroup::Hair, _chooseHairState->SelectedHairId());
    const Customer customer(_characterProvider);
    const auto hair = customer.Hair();
    // The list is copied but its entries refer to the same renderers, so the sprites set here show
    // on the customer.
    const auto layers = customer->GetComponent<Zelvaro::HairSalon::CharacterHairSalon>()->HairColor;
    // Pairs by index, so there must be at least as many layers as hair pieces: with 3 pieces and 2
    // layers, at() throws on the third.
    for (std::size_t piece = 0; piece < hair.size(); ++piece) layers.at(piece)->sprite = hair[piece]->sprite;
    // Comes after the new hairstyle is on, so that it is this hair that turns white.
    customer.WhitenHair();

    co_await Seconds(kAdmiringSeconds);
    OnEnableNextStage();
    _soundService->Play(kHairChangeSound);
}
