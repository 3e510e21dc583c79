/*
 * Reads and writes currency counts straight through Prefs, keeping no copy here. Each change is
 * stored before its event is raised, so a listener that asks for the count gets the new one.
 */
#include "game/house/coins/bank.h"

#include "engine/base/math.h"
#include "engine/base/registration.h"
#include "engine/storage/prefs.h"

using namespace engine;

namespace {

void DeclareCurrencies() {
    for (const Currency currency : EnumValues<Currency>()) Prefs::DeclareCount(EnumName(currency));
}
ENGINE_REGISTER(DeclareCurrencies());

}  // namespace

void Bank::Add(Currency currency, int count) {
    SetAmound(currency, SaturatingAdd(GetCountCurrency(currency), count));
}

void Bank::SetAmound(Currency currency, int count) {
    Prefs::SetInt(EnumName(currency), count);
    OnAdd(currency);
}

void Bank::Remove(Currency currency, int count) {
    if (count <= 0) return;
    // Removing 8 from 5 gives -3, which is stored as 0.
    Prefs::SetInt(EnumName(currency), std::max(SaturatingAdd(GetCountCurrency(currency), -count), 0));
    OnRemove(currency);
}

int Bank::GetCountCurrency(Currency currency) {
    return Prefs::GetInt(EnumName(currency));
}
