/*
 * Declares the two stages around the washing: one records the choice, the other shows it. The ids
 * kept by ChooseHairState are the link between them, and the mask dye stage reads the colour id
 * from the same place, so that object has to stay alive until the dyeing is over.
 */
#pragma once

#include <vector>

#include "engine/scene/scene_event.h"
#include "game/interaction/dolls/clothing.h"
#include "game/interaction/stages/stage_base.h"

namespace engine {
class ParticleSystem;
}
class ClothesButton;
class ICharacterProvider;
class IDressingPanelProvider;
class IDressingService;
class ISoundService;
class OkButton;

/// The child picks a hairstyle and a colour. After the OK the customer wears plain white hair for washing.
class ChooseHairState : public StageBase {
public:
    void Describe(engine::Fields& fields) override;
    // A stage that is switched off must not go on receiving picks.
    void OnDisable() override { IgnoreButtons(); }
    void EnableAction(bool enable) override;

    int SelectedHairId() const { return _selectedHairID; }
    int SelectedHairColorId() const { return _selectedHairColorId; }

private:
    void Construct(engine::Ref<ISoundService> soundService, engine::Ref<ICharacterProvider> characterProvider,
                   engine::Ref<IDressingPanelProvider> dressingPanelProvider,
                   engine::Ref<IDressingService> dressingService);
    void Begin();
    void End();
    void ListenToButtons();
    void IgnoreButtons();
    void Pick(ClothGroup group, int id);
    void Confirm() { OnEnableNextStage(); }

    engine::Ref<OkButton> _okButton;
    // The buttons that Pick is attached to at present, kept so that IgnoreButtons can detach from
    // exactly these.
    std::vector<engine::Ref<ClothesButton>> _clothesButtons;
    // Both ids are overwritten from her clothes when the stage begins, so the zeros do not stand
    // for a choice.
    int _selectedHairID = 0;
    int _selectedHairColorId = 0;
    engine::Ref<ISoundService> _soundService;
    engine::Ref<ICharacterProvider> _characterProvider;
    engine::Ref<IDressingPanelProvider> _dressingPanelProvider;
    engine::Ref<IDressingService> _dressingService;
};

/// The child watches while the chosen hairstyle appears, still undyed.
class EnableHairState : public StageBase {
public:
    void Describe(engine::Fields& fields) override;
    void EnableAction(bool enable) override;

private:
    void Construct(engine::Ref<ISoundService> soundService, engine::Ref<ICharacterProvider> characterProvider,
                   engine::Ref<IDressingService> dressingService);
    // Rechecks that the customer is still there after the first wait, as she may leave during it.
    engine::Routine Reveal();

    engine::Ref<ChooseHairState> _chooseHairState;
    engine::Ref<engine::ParticleSystem> _stars;
    /// The moment at which the curlers come out.
    engine::SceneEvent<> _onReveal;
    engine::Ref<ISoundService> _soundService;
    engine::Ref<ICharacterProvider> _characterProvider;
    engine::Ref<IDressingService> _dressingService;
};
