/*
 * Shows the ticket count and spends tickets, with GameDataManager as the owner of the number.
 * Changes go out through AddTickets, and the count shown comes back through the value-changed
 * event into ShowCount. Start fetches the first value, since the event tells only of changes.
 */
#include "game/missions/attractions/map/tickets_controller.h"

#include "engine/assets/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/missions/store/game_data_manager.h"

using namespace engine;

ENGINE_COMPONENT(TicketsController);

namespace {
constexpr Vec3 kTicketOnEnd{0.f, 0.f, 90.f};
}

void TicketsController::Describe(Fields& fields) {
    fields.Required("m_ticketsCountImage", m_ticketsCountImage);
    fields.Optional("_countText", _countText);
    fields.Method("AddTicket", this, &TicketsController::AddTicket);
    fields.Method("AddTickets", this, &TicketsController::AddTickets);
}

void TicketsController::OnEnable() {
    GameDataManager::OnTicketsValueChanged += {this, &TicketsController::ShowCount};
}

void TicketsController::OnDisable() {
    GameDataManager::OnTicketsValueChanged -= {this, &TicketsController::ShowCount};
}

void TicketsController::Start() {
    ShowCount(GameDataManager::Tickets());
}

bool TicketsController::HasTicket() {
    // Tests the local copy, which only ShowCount writes; until a first count has arrived it is 0
    // and no ticket is spent.
    if (m_ticketsCount == 0) return false;
    // Asking costs a ticket: with one left the answer is true and the manager is told to take it,
    // so call this once for each ride.
    AddTickets(-1);
    return true;
}

void TicketsController::AddTickets(int count) {
    GameDataManager::AddTickets(count);
}

void TicketsController::ShowCount(int count) {
    m_ticketsCount = count;
    m_ticketsCountImage->Owner()->SetLocalEulerAngles(kTicketOnEnd);
    // The text is optional; the copy above is updated without it.
    if (_countText) _countText->SetText(std::to_string(count));
}
