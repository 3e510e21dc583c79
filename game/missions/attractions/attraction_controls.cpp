/*
 * Turns a press on a ride's play button into an event and switches the play and finish buttons
 * around the ride. The order is EnablePlayButtons, DisablePlayButtons as the ride starts, then
 * CompleteAttraction.
 */
#include "game/missions/attractions/attraction_controls.h"

#include "engine/assets/fields.h"

using namespace engine;

ENGINE_COMPONENT(AttractionSelectButton);
ENGINE_COMPONENT(GUIAttraction);

namespace {
constexpr float kShortestRideSeconds = 10.f;
}

void AttractionSelectButton::Describe(Fields& fields) {
    WorldSpaceButton::Describe(fields);
    fields.Required("AttractionType", AttractionType);
    fields.Optional("OnSelectAttraction", OnSelectAttraction);
}

void AttractionSelectButton::OnClick() {
    // The scene's own reactions run before the static event that starts the ride.
    OnSelectAttraction();
    LoadAttraction(AttractionType);
}

void GUIAttraction::Describe(Fields& fields) {
    fields.Required("m_playButtons", m_playButtons);
    fields.Required("m_finishButton", m_finishButton);
}

void GUIAttraction::EnablePlayButtons() {
    m_playButtons->SetActive(true);
}

void GUIAttraction::DisablePlayButtons() {
    m_playButtons->SetActive(false);
    // The tween is kept so that a ride ending earlier, say after 7 seconds, can cancel the offer.
    _finishOffer = tween::DelayedCall(this, kShortestRideSeconds, [this] { m_finishButton->SetActive(true); });
}

void GUIAttraction::CompleteAttraction() {
    // The slide is over before the button is due.
    _finishOffer.Kill();
    m_finishButton->SetActive(false);
}
