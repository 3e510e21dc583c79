#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_event.h"
#include "engine/tween/tween.h"
#include "game/missions/store/family_characters.h"

namespace engine {
class Animator;
class Graphic;
class RectTransform;
}  // namespace engine
class FSM;
class ToggleCategory;
class ToggleCharacter;

/// How a category's pictures are laid out on the pages.
ENGINE_ENUM(PageLayout, Default, TwoPicturesBook);

/// The child's album of what she has won in the mini-games; what is still to win shows as a silhouette. Any game can
/// unlock an entry, with or without a book in its scene. The game is paused while the book is open.
class ContentBook : public engine::Component {
public:
    ENGINE_NESTED_ENUM(ContentCategory, SandFigures, GrandPaSorter, Fairy, TapMines, Binoculars, GrandMaCollectFruit,
                       MomPhoto, GrandMaNecklace, MomDressing, LupsiSurpriseBox, Attraction, MomRecipes = 12,
                       JumperSurprise, LupsiGalaxy, GrandMaKitchen, FatherRunner);
    /// As the animator reports them. `Close` comes after the closing clip.
    ENGINE_NESTED_ENUM(BookState, None, Open, Idle, TurnSheet, Close);
    class ContentItem;

    static void UnlockContent(const std::string& key);
    static bool Locked(const std::string& key);
    static void SelectCharacter(Enums::Characters character);
    static void SelectCategory(ContentCategory content);

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnDisable() override;

    /// Opens it on the tabs that were open last.
    void Enable();
    void CloseBook();
    /// A swipe to the left turns to the next page.
    void ChangePage(bool left);
    bool AllowAction() const { return m_AllowAction; }
    void SetAllowAction(bool allow);

    engine::SceneEvent<> OnOpenBook, OnCloseBook;

private:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    using RectRef = engine::Ref<engine::RectTransform>;

    struct State {
        void Describe(engine::Fields& fields);

        Enums::Characters Character = Enums::Characters::Tiblo;
        ContentCategory Content = ContentCategory::SandFigures;
    };
    struct ContentPack {
        void Describe(engine::Fields& fields);
        void Collect();

        RectRef ParentCharacterToggles, ParentCategoryToggles, ParentContentItems;
        std::vector<engine::Ref<ToggleCharacter>> ToggleCharacters;
        std::vector<engine::Ref<ToggleCategory>> ToggleCategories;
        std::vector<engine::Ref<ContentItem>> ContentItems;
    };
    struct SheetSettings {
        void Describe(engine::Fields& fields);

        /// The places on a page, in the default layout and in the one with two pictures.
        std::vector<ObjectRef> Points, Points1;
        int CurrentPage = 0;
    };
    struct AnimationSettings {
        void Describe(engine::Fields& fields);

        engine::Ref<engine::Animator> Animator;
        engine::Ref<FSM> StateListener;
    };
    struct Buttons {
        void Describe(engine::Fields& fields);

        RectRef CloseButton, LeftButton, RightButton;
    };
    /// A row of tabs or a button, and the way it goes to be tucked away.
    struct Control {
        RectRef rect;
        engine::Vec2 away;
    };

    void OpenCharacter(Enums::Characters character, engine::Ref<ToggleCategory> tab);
    void OpenCategory(ContentCategory content, int page);
    engine::Ref<ToggleCategory> FirstTabOf(Enums::Characters character) const;
    std::vector<ObjectRef> EntriesOf(ContentCategory content) const;
    const std::vector<ObjectRef>& Slots() const;
    void NextPage() { ChangePage(true); }
    void PreviousPage() { ChangePage(false); }

    void OnStateChanged();
    void OnOpened();
    void OnPageReady();
    void OnClosed();
    void StopListening();

    std::vector<Control> Controls() const;
    void ShowControls(bool show);
    /// 1 is away and -1 is back.
    void ShiftControls(float direction);
    engine::Tween SlideControls(float direction);

    static inline engine::Ref<ContentBook> m_Instance;

    ObjectRef m_Background;
    State m_State;
    ContentPack m_ContentPack;
    SheetSettings m_SheetSettings;
    AnimationSettings m_AnimationSettings;
    Buttons m_Buttons;
    engine::Tween m_Sequence;
    /// The entries of the open page.
    std::vector<ObjectRef> m_ContentItems;
    bool m_AllowAction = false;
    bool m_ChangeCharacter = false;
    /// From the end of the opening to the first press on the close button.
    bool m_CanClose = false;
    std::vector<std::string> m_SingleTurnSounds{"book single 1", "book single 2"};
    PageLayout m_Position = PageLayout::Default;
};

/// One picture of the album: black until its key is unlocked.
class ContentBook::ContentItem : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    /// Content that lists no graphics means all of those below.
    void OnLoaded() override;
    void OnEnable() override;

    const std::string& SaveKey() const { return m_SaveKey; }
    ContentCategory Category() const { return m_Content; }

private:
    std::string m_SaveKey;
    std::vector<engine::Ref<engine::Graphic>> m_Graphic;
    ContentCategory m_Content = ContentCategory::SandFigures;
};
