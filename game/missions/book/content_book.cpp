/*
 * Runs the album from opening to closing, with the animator's state changes setting the pace.
 * Enable pauses the game, lays out the tabs that were open last and starts to listen; once the
 * book is open the controls slide in, and then input is let through. Tabs and swipes end in
 * OpenCategory, which places the new page's entries while they are hidden, and OnPageReady shows
 * them when the sheet has settled. m_AllowAction shuts out input during a turn. CloseBook slides
 * the controls out, and OnClosed undoes what Enable set up.
 */
#include "game/missions/book/content_book.h"

#include <algorithm>

#include "core/audio/audio_controller_base.h"
#include "core/runtime/pause_manager.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphic.h"
#include "game/flow/common/enumerable_extensions.h"
#include "game/interaction/animation/fsm.h"
#include "game/missions/book/book_tabs.h"
#include "game/missions/book/swipe.h"

using namespace engine;

/// Lets the states of the book's animator report to it.
class BookStateMachineBehavior : public StateMachineBehaviorBase<ContentBook::BookState> {};

ENGINE_DATA(BookStateMachineBehavior);
ENGINE_COMPONENT(ContentBook);
ENGINE_COMPONENT(ContentBook::ContentItem);

namespace {

constexpr const char* kKeyPrefix = "ContentBook";
constexpr const char* kManyPagesSound = "book multiply";
constexpr float kSlideDistance = 2.f;
constexpr float kSlideSeconds = 0.5f;
// Factors for Control::away. They must stay opposite: opening and closing each make one move of
// both kinds, which leaves the controls where they began.
constexpr float kAway = 1.f, kBack = -1.f;

void PlayThroughPause(const std::string& sound) {
    // The book's sounds play while the game is paused, so they have to ignore the pause.
    AudioControllerBase::Play(sound).IgnorePause(true).Start();
}

}  // namespace

void ContentBook::UnlockContent(const std::string& key) {
    // Saved under prefix and key together, so "Star" becomes "ContentBookStar". With another
    // prefix, Locked would no longer find what was won before.
    Prefs::SetInt(kKeyPrefix + key, 1);
}

bool ContentBook::Locked(const std::string& key) {
    return Prefs::GetInt(kKeyPrefix + key) == 0;
}

void ContentBook::Describe(Fields& fields) {
    fields.Required("m_Background", m_Background);
    fields.Optional("m_State", m_State);
    fields.Required("m_ContentPack", m_ContentPack);
    fields.Required("m_SheetSettings", m_SheetSettings);
    fields.Required("m_AnimationSettings", m_AnimationSettings);
    fields.Required("m_Buttons", m_Buttons);
    fields.Optional("OnOpenBook", OnOpenBook);
    fields.Optional("OnCloseBook", OnCloseBook);
    fields.Method("Enable", this, &ContentBook::Enable);
    fields.Method("CloseBook", this, &ContentBook::CloseBook);
    fields.Method("ChangePage", this, &ContentBook::ChangePage);
}

void ContentBook::Awake() {
    // The static Select methods, which the tabs call, reach the book through this, so it must be
    // awake before a tab is used.
    m_Instance = this;
}

void ContentBook::OnDisable() {
    // Swipe's events are static and outlast this component, so it has to take itself off them.
    StopListening();
    // TogglePause flips the state, so ask first: after OnClosed the game already runs, and a
    // second toggle would pause it again.
    if (PauseManager::IsPaused()) PauseManager::TogglePause();
}

void ContentBook::Enable() {
    const auto book = m_AnimationSettings.Animator->Owner();
    // A book that already shows is left alone, so the listeners below aren't added a second time.
    if (book->IsActiveSelf()) return;
    if (!PauseManager::IsPaused()) PauseManager::TogglePause();
    m_Background->SetActive(true);
    OnOpenBook();
    // Gathered at each opening, inactive ones too, and before the loops below go through them.
    m_ContentPack.Collect();
    book->SetActive(true);
    ShowControls(false);
    m_SheetSettings.CurrentPage = 0;

    for (const auto& tab : m_ContentPack.ToggleCharacters) {
        // m_State already holds this character, so a change reported by the toggle stops in
        // SelectCharacter and starts no turn.
        if (tab->Character() == m_State.Character) tab->SetToggleIsOn(true);
    }
    // The character's first tab stands in when none of its tabs has the saved category.
    Ref<ToggleCategory> leftOpen = FirstTabOf(m_State.Character);
    for (const auto& tab : m_ContentPack.ToggleCategories) {
        if (tab->Character() == m_State.Character && tab->Category() == m_State.Content) leftOpen = tab;
    }
    OpenCharacter(m_State.Character, leftOpen);

    Vostrel::Swipe::OnSwipeRight += {this, &ContentBook::PreviousPage};
    Vostrel::Swipe::OnSwipeLeft += {this, &ContentBook::NextPage};
    m_AnimationSettings.StateListener->OnStateChanged += {this, &ContentBook::OnStateChanged};
}

void ContentBook::CloseBook() {
    // With the flag down, a second press does nothing, and OnPageReady returns if a sheet settles,
    // or the opening slide completes, during the closing.
    if (!std::exchange(m_CanClose, false)) return;
    // The controls may still be sliding in, and have to leave from their places.
    m_Sequence.Complete();
    SetAllowAction(false);
    m_Sequence = SlideControls(kAway).OnComplete([this] {
        ShowControls(false);
        for (const auto& entry : m_ContentItems) entry->SetActive(false);
        // The closing clip waits until controls and entries are gone. The animator's step from
        // Idle to Close then leads to OnClosed.
        m_AnimationSettings.Animator->SetTrigger("CloseBook");
    });
}

void ContentBook::SelectCharacter(Enums::Characters character) {
    ContentBook& book = *m_Instance;
    // Refused while a sheet turns, and for the character that is already open.
    if (!book.m_AllowAction || character == book.m_State.Character) return;
    book.m_AnimationSettings.Animator->SetTrigger("FastTurn_Lf");
    book.OpenCharacter(character, book.FirstTabOf(character));
    PlayThroughPause(kManyPagesSound);
}

void ContentBook::SelectCategory(ContentCategory content) {
    ContentBook& book = *m_Instance;
    if (!book.m_AllowAction || content == book.m_State.Content) return;
    // OpenCharacter can lead here by switching a tab on. SelectCharacter has asked for its own
    // turn by then, and a second trigger would add another.
    if (!book.m_ChangeCharacter) book.m_AnimationSettings.Animator->SetTrigger("FastTurn_Rt");
    book.OpenCategory(content, 0);
    PlayThroughPause(kManyPagesSound);
}

void ContentBook::ChangePage(bool left) {
    if (!m_AllowAction) return;
    const int page = m_SheetSettings.CurrentPage + (left ? 1 : -1);
    // A page exists if its first entry does. With 6 places and 13 entries, page 2 starts at entry
    // 12 and is allowed; page 3 would start at 18 and is refused.
    if (page < 0 || page * std::ssize(Slots()) >= std::ssize(EntriesOf(m_State.Content))) return;
    m_AnimationSettings.Animator->SetTrigger(left ? "Turn_Rt" : "Turn_Lf");
    PlayThroughPause(EnumerableExtensions::GetRandomElement(m_SingleTurnSounds));
    OpenCategory(m_State.Content, page);
}

void ContentBook::SetAllowAction(bool allow) {
    m_AllowAction = allow;
    for (const auto& tab : m_ContentPack.ToggleCharacters) tab->SetToggleInteractable(allow);
    for (const auto& tab : m_ContentPack.ToggleCategories) tab->SetToggleInteractable(allow);
}

// The tab must not be null; its category decides which page is shown first.
void ContentBook::OpenCharacter(Enums::Characters character, Ref<ToggleCategory> tab) {
    m_State.Character = character;
    for (const auto& other : m_ContentPack.ToggleCategories) {
        other->Owner()->SetActive(other->Character() == character);
        // Compared by category, so a tab of another character with the same category is left as it
        // is.
        if (other->Category() != tab->Category()) other->SetToggleIsOn(false);
    }
    // Held only around the toggle, to tell SelectCategory that the change comes from here and not
    // from the child.
    m_ChangeCharacter = true;
    tab->SetToggleIsOn(true);
    m_ChangeCharacter = false;
    // Called outright, because the toggle may have been on already, or SelectCategory may have
    // refused, and then nothing would have laid out the page.
    OpenCategory(tab->Category(), 0);
}

// The page's entries are put in their places, but stay hidden until the sheet has come to rest.
void ContentBook::OpenCategory(ContentCategory content, int page) {
    m_State.Content = content;
    m_SheetSettings.CurrentPage = page;
    for (const auto& entry : m_ContentPack.ContentItems) entry->Owner()->SetActive(false);
    const auto& tabs = m_ContentPack.ToggleCategories;
    const auto tab = std::ranges::find_if(tabs, [content](const auto& each) { return each->Category() == content; });
    // Set before Slots is used below, since it picks the list of places. The first tab with this
    // category decides; without one the last layout stays.
    if (tab != tabs.end()) m_Position = (*tab)->PagePosition();

    const std::vector<ObjectRef> entries = EntriesOf(content);
    m_ContentItems.clear();
    // Skips the full pages before this one: with 2 places, page 3 starts at entry 6. A last page
    // that runs short leaves its remaining places empty.
    std::size_t next = page * Slots().size();
    for (const auto& slot : Slots()) {
        if (next >= entries.size()) break;
        m_ContentItems.push_back(entries[next++]);
        m_ContentItems.back()->SetPosition(slot->Position());
    }
}

// Null when the character has no tab; OpenCharacter needs a real one.
Ref<ToggleCategory> ContentBook::FirstTabOf(Enums::Characters character) const {
    for (const auto& tab : m_ContentPack.ToggleCategories) {
        if (tab->Character() == character) return tab;
    }
    return nullptr;
}

// Entries keep the order in which Collect found them, and that order fixes their page and place.
std::vector<Ref<SceneObject>> ContentBook::EntriesOf(ContentCategory content) const {
    std::vector<ObjectRef> entries;
    for (const auto& entry : m_ContentPack.ContentItems) {
        if (entry->Category() == content) entries.push_back(entry->Owner());
    }
    return entries;
}

const std::vector<Ref<SceneObject>>& ContentBook::Slots() const {
    return m_Position == PageLayout::Default ? m_SheetSettings.Points : m_SheetSettings.Points1;
}

// The pair of states matters, not the new one alone: Idle follows Open, when the controls must
// still slide in, but also TurnSheet, when the page is ready.
void ContentBook::OnStateChanged() {
    using enum BookState;
    const auto previous = m_AnimationSettings.StateListener->GetPrevState<BookState>();
    const auto current = m_AnimationSettings.StateListener->GetState<BookState>();
    if (previous == Open && current == Idle) OnOpened();
    if (previous == TurnSheet && current == Idle) OnPageReady();
    // Locked from the start of a turn until OnPageReady unlocks it.
    if (previous == Idle && current == TurnSheet) SetAllowAction(false);
    if (previous == Idle && current == Close) OnClosed();
}

void ContentBook::OnOpened() {
    m_CanClose = true;
    // Moved out before they are shown, so that they slide in to the places they had: a control at
    // x 100 with 2 to go starts at 102 and ends at 100.
    ShiftControls(kAway);
    ShowControls(true);
    m_Sequence = SlideControls(kBack).OnComplete({this, &ContentBook::OnPageReady});
}

void ContentBook::OnPageReady() {
    // The closing may have begun meanwhile; entries shown now would lie on a book that is folding
    // up.
    if (!m_CanClose) return;
    SetAllowAction(true);
    for (const auto& entry : m_ContentItems) entry->SetActive(true);
}

void ContentBook::OnClosed() {
    m_AnimationSettings.Animator->Owner()->SetActive(false);
    StopListening();
    // CloseBook left the controls away. They are put back while hidden, or the next opening would
    // start from the wrong places.
    ShiftControls(kBack);
    if (PauseManager::IsPaused()) PauseManager::TogglePause();
    OnCloseBook();
    m_Background->SetActive(false);
}

void ContentBook::StopListening() {
    Vostrel::Swipe::OnSwipeRight -= {this, &ContentBook::PreviousPage};
    Vostrel::Swipe::OnSwipeLeft -= {this, &ContentBook::NextPage};
    // Empties the whole event, not just the book's own entry.
    m_AnimationSettings.StateListener->OnStateChanged.Clear();
}

std::vector<ContentBook::Control> ContentBook::Controls() const {
    const Vec2 right{kSlideDistance, 0.f}, down{0.f, -kSlideDistance};
    return {{m_ContentPack.ParentCharacterToggles, right},
            {m_ContentPack.ParentCategoryToggles, -right},
            {m_Buttons.CloseButton, down},
            {m_Buttons.RightButton, down},
            {m_Buttons.LeftButton, down}};
}

void ContentBook::ShowControls(bool show) {
    for (const Control& control : Controls()) control.rect->Owner()->SetActive(show);
    // The entries' parent goes with the controls, so no entry is seen before the book is open,
    // whatever its own flag says.
    m_ContentPack.ParentContentItems->Owner()->SetActive(show);
}

void ContentBook::ShiftControls(float direction) {
    for (const auto& [rect, away] : Controls()) rect->SetAnchoredPosition(rect->AnchoredPosition() + away * direction);
}

Tween ContentBook::SlideControls(float direction) {
    // Unscaled because of the pause. The slides are inserted at 0 and so run together, each from
    // where its control is now.
    const Tween slide = tween::Sequence(this).SetUnscaled();
    for (const auto& [rect, away] : Controls()) {
        slide.Insert(0.f, tween::AnchorPos(rect, rect->AnchoredPosition() + away * direction, kSlideSeconds));
    }
    return slide;
}

void ContentBook::State::Describe(Fields& fields) {
    fields.Optional("Character", Character);
    fields.Optional("Content", Content);
}

void ContentBook::ContentPack::Describe(Fields& fields) {
    fields.Required("ParentCharacterToggles", ParentCharacterToggles);
    fields.Required("ParentCategoryToggles", ParentCategoryToggles);
    fields.Required("ParentContentItems", ParentContentItems);
}

void ContentBook::ContentPack::Collect() {
    ToggleCharacters = ParentCharacterToggles->GetComponentsInChildren<ToggleCharacter>(Inactive::Include);
    ToggleCategories = ParentCategoryToggles->GetComponentsInChildren<ToggleCategory>(Inactive::Include);
    ContentItems = ParentContentItems->GetComponentsInChildren<ContentItem>(Inactive::Include);
}

void ContentBook::SheetSettings::Describe(Fields& fields) {
    fields.Required("Points", Points);
    fields.Required("Points1", Points1);
}

void ContentBook::AnimationSettings::Describe(Fields& fields) {
    fields.Required("Animator", Animator);
    fields.Required("StateListener", StateListener);
}

void ContentBook::Buttons::Describe(Fields& fields) {
    fields.Required("CloseButton", CloseButton);
    fields.Required("LeftButton", LeftButton);
    fields.Required("RightButton", RightButton);
}

void ContentBook::ContentItem::Describe(Fields& fields) {
    fields.Required("m_SaveKey", m_SaveKey);
    fields.Optional("m_Graphic", m_Graphic);
    fields.Required("m_Content", m_Content);
}

void ContentBook::ContentItem::OnLoaded() {
    const auto isMissing = [](const auto& graphic) { return !graphic; };
    // One missing graphic is enough to drop the whole list and take those below instead.
    if (m_Graphic.empty() || std::ranges::any_of(m_Graphic, isMissing)) {
        m_Graphic = GetComponentsInChildren<Graphic>(Inactive::Include);
    }
}

void ContentBook::ContentItem::OnEnable() {
    // The lock is read at each showing, so a picture won since the last one turns from black to
    // white without a reload.
    for (const auto& graphic : m_Graphic) graphic->SetColor(Locked(m_SaveKey) ? Color::Black() : Color::White());
}
