/*
 * Adds Tiblo, a first hint and boxes to the sorter. A right press sends the toy flying, Pack puts
 * it away on landing and sends off a waiting box, and SpawnBox brings the next. m_SortItems holds
 * the toys in flight, and comparing it with the waiting boxes shows whether another box is needed.
 * The countdown starts with the first right answer of the tutorial instead of in Mission.
 */
#include "game/missions/sorter/sorter_tiblo.h"

#include "core/runtime/utils.h"
#include "game/flow/audio/audio_controller.h"
#include "game/interaction/family/family_states.h"
#include "game/interaction/hints/simple_hints.h"
#include "game/interaction/visuals/tween_utils.h"
#include "game/missions/family/family_members.h"
#include "game/missions/items/voice_reactions.h"
#include "game/missions/sorter/button_sorter.h"
#include "game/missions/sorter/sorter_box.h"

using namespace engine;

ENGINE_COMPONENT(SorterTiblo);

namespace {

constexpr float kHintDelay = 2.f;
constexpr Vec3 kHintOffset{0.f, 0.5f, 0.f};
constexpr float kHintAngle = 45.f;
constexpr float kVoiceRestSeconds = 3.f;
constexpr float kBoxGrowSeconds = 0.3f;
constexpr float kNextBoxDelay = 0.5f;

bool TibloIsIn(TibloState state) {
    return Characters::Tiblo::instance->StateViewer->GetState<TibloState>() == state;
}

}  // namespace

void TibloLupsiSelection::Describe(Fields& fields) {
    fields.Required("m_Tiblo", m_Tiblo);
    fields.Optional("m_Lupsi", m_Lupsi);
    fields.Required("m_TibloSound", m_TibloSound);
    fields.Optional("m_LupsiSound", m_LupsiSound);
    fields.Required("m_GeneralSound", m_GeneralSound);
}

void TibloLupsiSelection::InitCharacter() const {
    m_Tiblo->SetActive(true);
    AudioController::Play({m_TibloSound, m_GeneralSound}).Group(StreamGroup::VOICE).Intervals({1.f, 0.5f}).Start();
}

void TibloLupsiSelection::CharacterYesAnim() {
    // An animation already running is not started again by quick answers.
    if (!TibloIsIn(TibloState::Yes)) Characters::Tiblo::instance->YesAnim();
}

void TibloLupsiSelection::CharacterNoAnim() {
    if (!TibloIsIn(TibloState::No)) Characters::Tiblo::instance->NoAnim();
}

void SorterTiblo::ConveyorPack::Describe(Fields& fields) {
    fields.Required("Target", Target);
    fields.Optional("JumpPower", JumpPower);
    fields.Optional("JumpDuration", JumpDuration);
}

void SorterTiblo::BoxSettings::Describe(Fields& fields) {
    fields.Required("BoxPrefabs", BoxPrefabs);
    fields.Optional("NumberOfPrefab", NumberOfPrefab);
    fields.Required("SpawnPosition", SpawnPosition);
    fields.Required("JumpPosition", JumpPosition);
    fields.Required("ConveyorTargetPosition", ConveyorTargetPosition);
}

void SorterTiblo::BoxSettings::InitBoxes() {
    for (const auto& original : BoxPrefabs) {
        for (int i = 0; i < NumberOfPrefab; ++i) BoxesInGame.push_back(Instantiate(original));
    }
}

void SorterTiblo::Describe(Fields& fields) {
    Sorter::Describe(fields);
    fields.Required("m_ConveyorPack", m_ConveyorPack);
    fields.Required("m_BoxSettings", m_BoxSettings);
    fields.Required("m_CharacterSelection", m_CharacterSelection);
}

void SorterTiblo::Mission() {
    InitSortItems();
    InitConveyor();
    // SpawnBox picks from the list that InitBoxes fills, so this order matters.
    m_BoxSettings.InitBoxes();
    SpawnBox();
    m_CharacterSelection.InitCharacter();
    InitTutorial();
}

// The hand and its sound must not follow a child who leaves without playing.
void SorterTiblo::OnDisable() {
    if (m_IsTutorial) FingerHelper::Hide();
}

void SorterTiblo::InitTutorial() {
    // The front item is looked up when the delay ends, so the hand points at the answer that is
    // right by then.
    const auto pointAtAnswer = [this] {
        if (SortItemsInGame.empty()) return;
        const auto answer = ButtonSettings.Buttons.at(SortItemsInGame.front()->Index);
        FingerHelper::Show(0.f, answer->Owner()->Position() + kHintOffset, kHintAngle, 1.f, "UI");
    };
    m_TutorialDelay = tween::DelayedCall(this, kHintDelay, pointAtAnswer, false);
}

void SorterTiblo::EndTutorial() {
    StartCountdown();
    // After a quick first answer the hint is still pending, and without this the hand would come
    // up in the middle of the game.
    m_TutorialDelay.Kill();
    m_IsTutorial = false;
    FingerHelper::Hide();
}

// The base method is not called because it would deactivate the toy at once. While it flies the
// toy stays active, and so cannot be dealt to the conveyor again until Pack puts it away.
void SorterTiblo::OnCorrectButtonPress(ItemRef item) {
    AudioController::PlaySound("scores");
    if (m_IsTutorial) EndTutorial();
    VoiceReactions::PlayRndSuccessSounds(kVoiceRestSeconds);
    m_CharacterSelection.CharacterYesAnim();

    const auto toy = item->Owner();
    m_SortItems.push_back(toy);
    // The pending box is dropped and the need worked out afresh. With one box waiting, a first toy
    // in flight gives 1 < 1 and nothing happens; a second gives 1 < 2 and brings another box now.
    m_NextBox.Kill();
    const auto waiting = std::ranges::count_if(m_BoxSettings.BoxesInGame, [](auto& box) { return box->IsWaiting(); });
    if (waiting < std::ssize(m_SortItems)) SpawnBox();
    const auto& pack = m_ConveyorPack;
    TweenExtensions::DoJump(toy, pack.Target->Position(), pack.JumpPower, 1, pack.JumpDuration)
        .OnComplete({this, [this, toy] { Pack(toy); }});
}

void SorterTiblo::Pack(Ref<SceneObject> toy) {
    std::erase(m_SortItems, toy);
    // Makes the toy free for the conveyor's next fill.
    toy->SetActive(false);
    const auto& boxes = m_BoxSettings.BoxesInGame;
    const auto box = std::ranges::find_if(boxes, [](auto& each) { return each->IsWaiting(); });
    if (box != boxes.end()) {
        (*box)->JumpAndMove(m_BoxSettings.JumpPosition->Position(), m_BoxSettings.ConveyorTargetPosition->Position());
    }
    // Toys that land close together share one pending box.
    if (!m_NextBox) m_NextBox = tween::DelayedCall(this, kNextBoxDelay, {this, &SorterTiblo::SpawnBox});
}

// Shuffling first makes the choice random among boxes that are neither waiting nor riding. If all
// are in use, nothing is spawned.
void SorterTiblo::SpawnBox() {
    Utils::ShuffleThis(m_BoxSettings.BoxesInGame);
    for (const auto& box : m_BoxSettings.BoxesInGame) {
        if (!box->Active) return box->Spawn(m_BoxSettings.SpawnPosition->Position(), kBoxGrowSeconds);
    }
}

void SorterTiblo::OnWrongButtonPress() {
    Sorter::OnWrongButtonPress();
    VoiceReactions::PlayRndNotCorrectSounds(kVoiceRestSeconds);
    m_CharacterSelection.CharacterNoAnim();
}

void SorterTiblo::CreateNewButton() {
    AudioController::PlaySound("Icon_puf");
    Sorter::CreateNewButton();
}
