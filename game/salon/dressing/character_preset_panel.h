/*
 * Declares the preset panel together with the provider through which other components reach it.
 * The panel owns the list of cards and exposes it, the apply button and the scroll view, which is
 * what the preset tutorial needs to lock the row and point at things. The provider is a plain
 * holder: whoever has the panel calls SetPanel, and readers call GetPanel later.
 */
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "game/flow/container/service.h"
#include "game/flow/scenes/initializable.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine
class CharacterCard;
class ICameraProvider;
class ICharacterFactory;
class ICharacterProvider;
class IDressingService;
class ISoundService;
class IStaticDataService;

/// A row of ready-made looks. Tapping one brings the new doll on stage wearing it.
class CharacterPresetPanel : public engine::Component, public IInitializable {
public:
    void Describe(engine::Fields& fields) override;
    // Creates the cards. Until it has run, GetContent returns an empty list, which is why the
    // tutorial waits before reading it.
    void Initialize() override;
    // Handles a card's click: shows the apply button and the doll, then puts the card's outfit on
    // her. Does nothing when there is no doll at index 0.
    void ApplyPreset(engine::Ref<CharacterCard> card);

    // Refers to the panel's own list, so a caller that must keep the cards should copy it, as the
    // tutorial does.
    const std::vector<engine::Ref<CharacterCard>>& GetContent() const { return _characterCards; }
    engine::Ref<engine::Button> GetApplyButton() const { return _applyButton; }
    engine::Ref<engine::ScrollView> GetScrollRect() const { return _scrollRect; }

private:
    void Construct(engine::Ref<ICharacterFactory> characterFactory, engine::Ref<ISoundService> soundService,
                   engine::Ref<IStaticDataService> staticDataService, engine::Ref<IDressingService> dressingService,
                   engine::Ref<ICameraProvider> cameraProvider, engine::Ref<ICharacterProvider> characterProvider);

    engine::Ref<engine::SceneObject> _parentCard;
    std::vector<engine::Ref<CharacterCard>> _characterCards;
    engine::Ref<engine::Button> _applyButton;
    engine::Ref<engine::ScrollView> _scrollRect;
    engine::Ref<ICharacterFactory> _characterFactory;
    engine::Ref<ISoundService> _soundService;
    engine::Ref<IStaticDataService> _staticDataService;
    engine::Ref<IDressingService> _dressingService;
    engine::Ref<ICameraProvider> _cameraProvider;
    engine::Ref<ICharacterProvider> _characterProvider;
};

/// Holds the scene's preset panel.
class ICharacterPresetPanelProvider : public IService {
public:
    // Empty until SetPanel has been called, so test the result if the order is not certain.
    virtual engine::Ref<CharacterPresetPanel> GetPanel() const = 0;
    virtual void SetPanel(engine::Ref<CharacterPresetPanel> panel) = 0;
};

class CharacterPresetPanelProvider : public ICharacterPresetPanelProvider {
public:
    engine::Ref<CharacterPresetPanel> GetPanel() const override { return _panel; }
    // Replaces whatever panel was held before; only the latest one is kept.
    void SetPanel(engine::Ref<CharacterPresetPanel> panel) override { _panel = panel; }

private:
    engine::Ref<CharacterPresetPanel> _panel;
};
