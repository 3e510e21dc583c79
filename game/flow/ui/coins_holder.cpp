/*
 * Shows the coin count from the player's progress: injection subscribes to the bank's
 * `CoinsChanged`, and each change writes the current count into the label.
 */
#include "game/flow/ui/coins_holder.h"

#include "engine/assets/fields.h"
#include "engine/ui/text.h"
#include "game/flow/progress/progress_services.h"

using namespace engine;

ENGINE_COMPONENT(CoinsHolder);

void CoinsHolder::Describe(Fields& fields) {
    fields.Required("_counter", _counter);
    fields.Inject(this, &CoinsHolder::Construct);
}

void CoinsHolder::Construct(Ref<IPersistentProgressService> progressService) {
    _progressService = progressService;
    _progressService->Progress().Player.CoinsBank.CoinsChanged += {this, &CoinsHolder::UpdateValue};
    // The event tells only of later changes, so the label is filled once here.
    UpdateValue();
}

void CoinsHolder::UpdateValue() {
    _counter->SetText(std::to_string(_progressService->Progress().Player.CoinsBank.Coins()));
}
