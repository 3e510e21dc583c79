#pragma once

#include "engine/ui/pointer_event.h"
#include "game/interaction/dolls/clothing.h"
#include "game/interaction/touch/interactive_object.h"

namespace engine {
class Image;
class ScrollView;
}  // namespace engine
class ICharacterProvider;
class ISoundService;
class RandomCharacter;

/// A card of the older panel. A sideways drag scrolls the list; any other pulls the doll out.
class Card : public InteractiveObject,
             public engine::IBeginDrag,
             public engine::IDrag,
             public engine::IEndDrag,
             public engine::IPointerDown,
             public engine::IPointerUp {
public:
    /// These two carry the card's object.
    static inline engine::Event<engine::Ref<engine::SceneObject>> OnClickDownStatic, OnClickUpStatic;
    engine::Event<int> OnSetIndex;
    engine::Event<> OnTakePers;

    void Describe(engine::Fields& fields) override;
    void Start() override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent&) override;
    /// Takes the press, so as to hear of its release.
    void OnPointerDown(engine::PointerEvent&) override {}
    void OnPointerUp(engine::PointerEvent&) override;

    engine::Ref<::RandomCharacter> RandomCharacter() const { return _characterGO; }
    void SetCharacter(engine::Ref<::RandomCharacter> character) { _characterGO = character; }
    int UniqID() const { return _uniqID; }
    void SetIndex(int uniqID);

private:
    void Construct(engine::Ref<ISoundService> soundService, engine::Ref<ICharacterProvider> characterProvider);
    void TakeOut(engine::PointerEvent& event);
    /// Tells of the release and of the end of the drag when they went to the list or the doll instead.
    engine::Routine HearRelease();

    engine::Ref<engine::SceneObject> _root;
    engine::Ref<engine::ScrollView> _viewport;
    engine::Ref<::RandomCharacter> _characterGO;
    int _uniqID = 0;
    bool _heardUp = false, _heardEnd = false;
    engine::Ref<ISoundService> _soundService;
    engine::Ref<ICharacterProvider> _characterProvider;
};

/// One picture of an older card.
struct CardBodyPart {
    ::ClothPart ClothPart = ::ClothPart::None;
    engine::Ref<engine::Image> SvgImage;

    void Describe(engine::Fields& fields);
};

/// Says where on an older card the doll's picture stands.
class UICard : public engine::Component {
public:
    engine::Ref<engine::SceneObject> charRoot;

    void Describe(engine::Fields& fields) override;
};

/// Marks an entry of the older panel.
class CharacterPanelItem : public engine::Component {};
