/*
 * Builds the dolls and panels of the salon scenes, each state doing so in its `Enter`. The hub
 * goes through all the saved dolls, while the other states pick or make a single doll and hand its
 * id and outfit to the character factory. The stored tutorial settings decide whether a scene adds
 * guidance or holds something back. Places are fixed for each scene, except in the hub, which uses
 * the saved ones, and for a new preset doll, which uses the scene's initial point.
 */
#include "game/flow/states/doll_scene_states.h"

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/flow/data/static_data_service.h"
#include "game/flow/progress/progress_services.h"
#include "game/flow/progress/tutorial_keys.h"
#include "game/flow/tasks/task_service.h"
#include "game/flow/ui/ui_factory.h"
#include "game/house/locks/purchase_handler.h"
#include "game/interaction/dolls/character_factory.h"
#include "game/interaction/dolls/character_provider.h"
#include "game/interaction/dolls/dressing_item.h"
#include "game/interaction/dolls/panel/character_panel.h"
#include "game/interaction/dolls/panel/move_to_character_panel.h"
#include "game/interaction/dolls/random_character.h"
#include "game/interaction/stages/scene_controller.h"
#include "game/salon/dressing/character_preset_panel.h"
#include "game/salon/dressing/dressing_buttons.h"
#include "game/salon/dressing/dressing_panel.h"
#include "game/salon/dressing/new_doll_tutorials.h"
#include "game/salon/hair/hair_salon_tutorial.h"

using namespace engine;

namespace {

constexpr Vec3 kAvatarBuilderPlace{-0.05f, -3.44f, 0.f};
constexpr Vec3 kFaceCarePlace{-2.93f, -7.68f, 0.f};
constexpr Vec3 kHairSalonPlace{-1.36f, -5.31f, 0.f};
constexpr Vec3 kDressingPlace{-4.4f, -2.95f, 0.f};
constexpr float kDressingScale = 0.5f;
/// A doll saved this close to the origin has no place in the salon.
constexpr float kNowhere = 1e-5f;

}  // namespace

LoadBeautySalonState::LoadBeautySalonState(DiContainer& container)
    : DollPlacingState(container),
      _tasks(container.GetService<ITaskService>()),
      _windows(container.GetService<IWindowService>()) {}

void LoadBeautySalonState::Enter() {
    _uiFactory->CreateUIRoot();
    CreateCharacters();
    if (TutorialKeys::IsComplete()) _uiFactory->CreateMoveToCharacterPanel(nullptr)->Initialize();
    ShowWinPanel();
}

// Each saved doll gets a figure, even one that ends up as a card. Only a doll with a place is
// switched on here and made known to the character provider.
void LoadBeautySalonState::CreateCharacters() {
    const Ref<CharacterPanel> panel = _uiFactory->CreateCharacterPanel(nullptr);
    for (const CharacterContainer& saved : SavedDolls()) {
        const Vec3 place = DataExtensions::AsVexoVector(saved.PositionOnBeautySalon);
        const auto doll = _characterFactory->CreateCharacterForBeautySalon(saved.UniqID(), Gender::Girl,
                                                                           saved.DressData, place, kUpright);
        // A position that was never set reads as (0, 0, 0), of length 0, and gives a card. One at
        // (0.5, 0, 0) has length 0.5 and stands in the salon.
        if (glm::length(place) < kNowhere) {
            AddCard(*panel, saved);
        } else {
            doll->SetActive(true);
            _characterProvider->AddCharacter(doll->GetComponent<RandomCharacter>());
        }
    }
    // Comes after the loop, when the panel has all its cards.
    panel->Initialize();
}

void LoadBeautySalonState::ShowWinPanel() {
    // Completion is asked about only when there is a current task.
    if (_tasks->GetCurrentTask() && _tasks->TaskCompleted()) _windows->Open(WindowId::WinPanel);
}

// Tries the carried doll, then the last in the saved list, then a new one, so the caller gets a
// doll even with nothing saved. The result is a copy: changing it does not change the saved doll.
CharacterContainer SingleDollState::TargetCharacter() const {
    const auto* carried = _progress->Progress().Characters.Find(_characterProvider->GetTransitionCharacterId());
    if (carried) return *carried;
    return SavedDolls().empty() ? CreateNewCharacter() : SavedDolls().back();
}

// The id is one more than the last saved doll's, or 0 for the first: after ids 0, 1 and 4 comes 5.
// It stays unique as long as the last doll has the highest id. The doll is not added to the list
// here, so a second call before that happens gives the same id.
CharacterContainer SingleDollState::CreateNewCharacter() const {
    CharacterContainer doll(Gender::Girl, SavedDolls().empty() ? 0 : SavedDolls().back().UniqID() + 1);
    doll.DressData = _staticData->ForDefaultCloth()->Dress;
    return doll;
}

void LoadAvatarBuilderState::Enter() {
    const CharacterContainer doll = CreateNewCharacter();
    _characterFactory->CreateCharacterForDressing(doll.UniqID(), Gender::Girl, doll.DressData, kAvatarBuilderPlace,
                                                  kUpright);
    const Ref<DressingPanel> panel = _uiFactory->CreateDressingPanelAvatarBuilder(_uiFactory->UIRoot());
    panel->Initialize();
    // Needs a tutorial that has begun, whereas the hair salon guides whenever it is not complete.
    if (TutorialKeys::IsUnderWay()) StartTutorial(*panel);
}

void LoadAvatarBuilderState::StartTutorial(DressingPanel& panel) {
    // `auto` makes a copy, so the erasing below leaves the panel's own list whole. The tutorial
    // receives both: all the categories, and the three it aims at.
    auto targets = panel.CategoryButtons();
    std::erase_if(targets, [](const Ref<DressingCategoryButton>& button) {
        return button->Type != ClothGroup::Dress && button->Type != ClothGroup::Hair &&
               button->Type != ClothGroup::Shoes;
    });
    const auto tutorial = FindFirst<AvatarBuilderTutorial>();
    tutorial->Initialize(panel.CategoryButtons(), targets, panel.CategoryScrollRect(), panel.ApplyButton());
    tutorial->StartTutorial();
}

// The root is created first because the preset panel is placed under it. The provider must already
// have its initial point, since the doll's place is read from there.
void LoadAddCharacterState::Enter() {
    _uiFactory->CreateUIRoot();
    const CharacterContainer doll = CreateNewCharacter();
    const Vec3 place = _characterProvider->CharacterInitialPoint()->Position();
    _characterFactory->CreateCharacterForSelectPreset(doll.UniqID(), Gender::Girl, doll.DressData, place, kUpright)
        ->SetActive(false);
    const auto panel = _uiFactory->CreatePanelCharacterPreset(_uiFactory->UIRoot());
    // Passes the panel, which exists only from now on, to the provider that others can ask for it.
    GetService<ICharacterPresetPanelProvider>()->SetPanel(panel->GetComponent<CharacterPresetPanel>());
}

void LoadFaceCareState::Enter() {
    const CharacterContainer doll = TargetCharacter();
    // Must follow `TargetCharacter`, which asks this same provider for the carried doll's id.
    _characterProvider->Dispose();
    _characterFactory->CreateCharacterForFaceFare(doll.UniqID(), Gender::Girl, doll.DressData, kFaceCarePlace,
                                                  kUpright);
}

void LoadHairSalonState::Enter() {
    const CharacterContainer doll = TargetCharacter();
    _characterFactory->CreateCharacterForHairSalon(doll.UniqID(), Gender::Girl, doll.DressData, kHairSalonPlace,
                                                   kUpright);
    const Ref<DressingPanel> panel = _uiFactory->CreateDressingPanelHairSalon(nullptr);
    panel->Initialize();
    if (!TutorialKeys::IsComplete()) InitializeTutorial(*panel);
    // Started last, when the doll, the panel and any tutorial limits are in place.
    FindFirst<SceneController>()->Play();
}

// Leaves the first item as the one to press and points the finger at it. The panel must have at
// least one active button and two categories, or `at` throws.
void LoadHairSalonState::InitializeTutorial(DressingPanel& panel) {
    const auto& buttons = panel.ActiveButtons();
    // Starts at 1 to spare the first button: of four, those at 1, 2 and 3 are turned off, together
    // with their purchase handling.
    for (std::size_t i = 1; i < buttons.size(); ++i) {
        buttons[i]->Interact(false);
        buttons[i]->GetComponent<PurchaseHandler>()->SetEnabled(false);
    }
    // With their raycasts off, the pictures of the second category no longer catch a touch.
    for (const auto& picture : panel.CategoryButtons().at(1)->GetComponentsInChildren<Image>())
        picture->raycastTarget = false;

    const auto tutorial = FindFirst<HairSalonTutorial>();
    tutorial->Active(true);
    tutorial->ShowFinger(buttons.at(0));
}

void LoadDressingState::Enter() {
    const CharacterContainer doll = TargetCharacter();
    const auto figure = _characterFactory->CreateCharacterForDressing(doll.UniqID(), Gender::Girl, doll.DressData,
                                                                      kDressingPlace, kUpright);
    _uiFactory->CreateDressingPanelDressRoom(nullptr)->Initialize();
    // The avatar builder uses the same factory call at full size, so the halving is done here, on
    // the finished figure.
    figure->SetLocalScale(Vec3(kDressingScale));
}
