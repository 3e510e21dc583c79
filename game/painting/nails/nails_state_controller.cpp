/*
 * Keeps the working nail's record up to date and changes the pictures on the hand's nails, one by
 * one or all together. SetGameNails has to come before anything that touches the hand, and
 * SetCurrentGameNail before the working nail's record is changed. Nails are found either by place
 * in the list or by type, which works because both are the same number.
 */
#include "game/painting/nails/nails_state_controller.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/painting/nails/paint_scene_controller.h"
#include "game/painting/painting_common.h"

using namespace engine;

ENGINE_COMPONENT(NailsPaint::NailsStateController);

namespace NailsPaint {
namespace {

constexpr const char* kAllNailsSound = "sfx_all_nails";

int ChosenNail() {
    return PaintSceneController::Instance()->NailId();
}

}  // namespace

void NailsStateController::Describe(Fields& fields) {
    fields.Required("particleTemplate", particleTemplate);
    fields.Required("nailInApplyPanel", nailInApplyPanel);
}

void NailsStateController::SetGameNails(const std::vector<Ref<SceneObject>>& nails) {
    listNails = nails;
    // Filled in the order of the given nails, so the chosen nail's number can serve as an index.
    for (const auto& nail : nails) listGameNails.push_back(nail->GetComponent<GameNail>());
}

void NailsStateController::SetCurrentGameNail(Ref<GameNail> nail) {
    currentNail = nail;
    // The record is shared, so its flags can still be read and changed once the working nail
    // itself is gone.
    _current = nail->record;
}

// The whole record is replaced, so Type has to be carried over. Left out, it would fall back to
// Nail_1.
void NailsStateController::MarkPainted() {
    *_current = {.Type = _current->Type, .HasChanged = true, .IsClear = false, .IsColored = true};
}

void NailsStateController::FinishProcess() {
    *_current = {.Type = _current->Type, .HasChanged = true, .IsClear = true, .IsColored = false};
}

void NailsStateController::SetNailsColoredState(bool colored) {
    for (const auto& nail : listGameNails) nail->record->IsColored = colored;
}

void NailsStateController::SetNailsClearState(bool clear) {
    for (const auto& nail : listGameNails) nail->record->IsClear = clear;
}

bool NailsStateController::CheckIsAllNailsIsClear() const {
    // An empty list counts as all clear.
    if (!std::ranges::all_of(listGameNails, [](const auto& nail) { return nail->record->IsClear; })) return false;
    Log::Info("ALL_NAILS_CLEAR!!!!!!!!!!");
    return true;
}

void NailsStateController::SetOneNailPaintedSprite(SpritePtr sprite, int index) {
    // An index outside the list throws instead of touching another nail.
    listGameNails.at(index)->ColorSprite->sprite = std::move(sprite);
}

SpritePtr NailsStateController::GetOneNailPaintedSprite(int index) const {
    return listGameNails.at(index)->ColorSprite->sprite;
}

void NailsStateController::ShowWithSparkles(GameNail& nail, SpritePtr sprite) {
    Instantiate(particleTemplate, nail.Owner()->Position());
    nail.ColorSprite->sprite = std::move(sprite);
}

// The nail of the given type keeps its picture and gets no sparkles. With five nails and Nail_2
// given, the other four change.
void NailsStateController::DisplayAll(const SpritePtr& sprite, NailType nail) {
    Painting::KeepSounding(kAllNailsSound);
    for (const auto& other : listGameNails)
        if (other->record->Type != nail) ShowWithSparkles(*other, sprite);
}

// The chosen number is compared as a type, counted from zero, so 2 stands for Nail_3.
void NailsStateController::DisplayOne(const SpritePtr& sprite) {
    for (const auto& nail : listGameNails)
        if (nail->record->Type == static_cast<NailType>(ChosenNail())) nail->ColorSprite->sprite = sprite;
}

void NailsStateController::DisplayCleared() {
    Painting::KeepSounding(kAllNailsSound);
    // The bare nail's sprite takes the place of the painted picture. The flags are then set for
    // the whole hand, so CheckIsAllNailsIsClear answers true afterwards.
    for (const auto& nail : listGameNails) ShowWithSparkles(*nail, nail->StartSprite->sprite);
    SetNailsClearState(true);
    SetNailsColoredState(false);
}

void NailsStateController::ApplyLoadedSprite(bool cleared, NailType nail) {
    if (cleared) return DisplayCleared();
    // If the chosen nail has no picture, the hand stays as it is and no sound is played.
    if (const SpritePtr picture = GetOneNailPaintedSprite(ChosenNail())) DisplayAll(picture, nail);
}

void NailsStateController::ApplyLoadedSpriteToNailOnPanel() {
    nailInApplyPanel->SetSprite(GetOneNailPaintedSprite(ChosenNail()));
}

}  // namespace NailsPaint
