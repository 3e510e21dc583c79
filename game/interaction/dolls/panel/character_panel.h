#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "game/flow/container/service.h"

namespace engine {
class ScrollView;
}
namespace Game::Features::DragFeature::Service {
class IDragService;
}
class CharacterCard;
class CharacterPanelButton;
class ICharacterFactory;
class ICharacterProvider;
class PanelController;
class RandomCharacter;
class SceneSwitcherOnClick;

/// The drawer of cards at the bottom of the screen. Pressing a card puts its doll under the finger, and a doll let go
/// over the drawer becomes a card again.
class CharacterPanel : public engine::Component {
public:
    /// A doll has been taken out.
    engine::Event<> OnTakePers;

    void Describe(engine::Fields& fields) override;

    void AddCard(engine::Ref<CharacterCard> characterCard) { _cards.push_back(characterCard); }
    /// Once, when the scene's cards have been added and its dolls registered.
    void Initialize();
    /// Whether the drawer closes when a doll is taken out.
    void EnableAutoHide(bool enable) { _isAutoHideEnabled = enable; }
    bool IsAutoHideEnabled() const { return _isAutoHideEnabled; }

    /// What the cards are children of.
    engine::Ref<engine::SceneObject> Parent() const { return _parent; }
    engine::Ref<SceneSwitcherOnClick> CreateCharacterButton() const { return _createCharacterButton; }
    engine::Ref<CharacterPanelButton> OpenCharacterPanelButton() const { return _openCharacterPanelButton; }
    engine::Ref<PanelController> GetPanelController() const { return _panelController; }
    const std::vector<engine::Ref<CharacterCard>>& CharacterCards() const { return _cards; }

private:
    using IDragService = Game::Features::DragFeature::Service::IDragService;

    void Construct(engine::Ref<ICharacterProvider> characterProvider, engine::Ref<IDragService> dragService,
                   engine::Ref<ICharacterFactory> characterFactory);
    void TakeOut(engine::Ref<CharacterCard> card);
    void PutBack(engine::Ref<RandomCharacter> doll);
    void AllowScrolling();

    engine::Ref<engine::SceneObject> _parent;
    engine::Ref<SceneSwitcherOnClick> _createCharacterButton;
    engine::Ref<CharacterPanelButton> _openCharacterPanelButton;
    engine::Ref<engine::ScrollView> _scrollRect;
    engine::Ref<PanelController> _panelController;
    std::vector<engine::Ref<CharacterCard>> _cards;
    bool _isAutoHideEnabled = false;
    engine::Ref<ICharacterProvider> _characterProvider;
    engine::Ref<IDragService> _dragService;
    engine::Ref<ICharacterFactory> _characterFactory;
};

/// Holds the scene's card panel.
class ICharacterPanelProvider : public IService {
public:
    virtual void SetPanel(engine::Ref<CharacterPanel> characterPanel) = 0;
    virtual engine::Ref<CharacterPanel> GetPanel() const = 0;
};

class CharacterPanelProvider : public ICharacterPanelProvider {
public:
    void SetPanel(engine::Ref<CharacterPanel> characterPanel) override { _panel = characterPanel; }
    engine::Ref<CharacterPanel> GetPanel() const override { return _panel; }

private:
    engine::Ref<CharacterPanel> _panel;
};
