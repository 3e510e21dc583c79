/*
 * Keeps the coins, tickets and unlock flags in static fields, with a copy of each under its own
 * key in the stored settings. The loader fills the fields from those keys before the first scene,
 * and from then on getters read memory alone. A change updates both copies, and listeners hear of
 * it only afterwards. Rest after a mission has no flag or timer: a local time is stored per
 * character, and sleep is worked out from it on each question.
 */
#include "game/missions/store/game_data_manager.h"

#include <cstdio>
#include <ctime>

#include "engine/base/math.h"
#include "engine/base/registration.h"
#include "engine/base/time.h"
#include "engine/scene/application.h"
#include "engine/storage/prefs.h"

using namespace engine;
namespace chrono = std::chrono;

ENGINE_ON_LOAD(BeforeFirstScene, GameDataManager::LoadDataManager);

namespace {

using DateTime = GameDataManager::DateTime;

constexpr const char* kTicketsKey = "AttractionTickets";
constexpr chrono::seconds kRestAfterMission = chrono::minutes(5);
// Far enough back that a rest added to it has long ended, so a character with no readable time
// counts as awake.
constexpr DateTime kLongAgo = chrono::local_days(chrono::year(1) / 1 / 1);

ENGINE_REGISTER(Prefs::DeclareCount(GameDataManager::m_CoinsKey), Prefs::DeclareCount(kTicketsKey));

// Lantern0 gives "SkinLockStateLantern0". Despite the word lock, a stored 1 means unlocked.
std::string KeyOf(Skins skin) {
    return "SkinLockState" + EnumName(skin);
}

std::string KeyOf(GameDataManager::RewardCharacter character) {
    return "LockedCharacters" + EnumName(character);
}

// Leaving out None lets the contains() checks below turn it away like any unknown value.
template <class Enum, class Value>
std::map<Enum, Value> ForAllButNone(Value value) {
    std::map<Enum, Value> entries;
    for (const Enum key : EnumValues<Enum>()) {
        if (key != Enum::None) entries[key] = value;
    }
    return entries;
}

// Shifts UTC by the zone's offset to get wall-clock time, the form the stored times have. At 12:00
// UTC with an offset of 7200 seconds this is 14:00.
DateTime LocalNow() {
    const std::time_t now = chrono::system_clock::to_time_t(Time::Calendar());
    std::tm local{};
    localtime_r(&now, &local);
    return DateTime(chrono::seconds(now + local.tm_gmtoff));
}

}  // namespace

std::map<Skins, bool> GameDataManager::m_Skins = ForAllButNone<Skins>(false);
std::map<GameDataManager::RewardCharacter, bool> GameDataManager::m_UnLockedCharacters =
    ForAllButNone<RewardCharacter>(false);
const std::map<Enums::Characters, chrono::seconds> GameDataManager::m_RestartMissionTime =
    ForAllButNone<Enums::Characters>(kRestAfterMission);

// Writes the fields directly, so no change event is raised for the loaded values.
void GameDataManager::LoadDataManager() {
    m_Coins = Prefs::GetInt(m_CoinsKey);
    m_tickets = Prefs::GetInt(kTicketsKey);
    for (auto& [skin, unlocked] : m_Skins) unlocked = Prefs::GetInt(KeyOf(skin)) != 0;
    for (auto& [character, unlocked] : m_UnLockedCharacters) unlocked = Prefs::GetInt(KeyOf(character)) != 0;
    Log::Info(fmt::format("<color=green>DataManager was loaded. \n Coins: </color>{}", m_Coins));
}

void GameDataManager::AddCoins(int value) {
    // The exchange hands back the old total for the event. A negative value lowers the total.
    const int before = std::exchange(m_Coins, SaturatingAdd(m_Coins, value));
    Prefs::SetInt(m_CoinsKey, m_Coins);
    Prefs::Save();
    // Raised after the field and the setting are written, so a listener that asks for Coins() gets
    // the new total.
    OnCoinsValueChanged(before, m_Coins);
    Log::Info(fmt::format("Coins new value: {}", m_Coins));
}

void GameDataManager::AddTickets(int value) {
    m_tickets = SaturatingAdd(m_tickets, value);
    Prefs::SetInt(kTicketsKey, m_tickets);
    Prefs::Save();
    OnTicketsValueChanged(m_tickets);
    Log::Info(fmt::format("Tickets new value: {}", m_tickets));
}

void GameDataManager::UnlockSkin(Skins skin) {
    // Cleared first, so that a refused skin does not leave the previous one standing as the last
    // unlocked.
    m_LastUnlockedSkin = Skins::None;
    if (!m_Skins.contains(skin)) return;
    Prefs::SetInt(KeyOf(skin), 1);
    m_Skins[skin] = true;
    m_LastUnlockedSkin = skin;
}

bool GameDataManager::IsUnlocked(Skins skin) {
    // The contains() test must come first: operator[] would insert a missing key as locked, and
    // GetLockedSkins would then list it.
    return m_Skins.contains(skin) && m_Skins[skin];
}

std::vector<Skins> GameDataManager::GetLockedSkins() {
    std::vector<Skins> locked;
    for (const auto& [skin, unlocked] : m_Skins) {
        if (!unlocked) locked.push_back(skin);
    }
    return locked;
}

void GameDataManager::UnlockCharacter(RewardCharacter character) {
    if (!m_UnLockedCharacters.contains(character)) {
        m_LastUnlockedSkin = Skins::None;
        return;
    }
    Prefs::SetInt(KeyOf(character), 1);
    m_UnLockedCharacters[character] = true;
    // Raised on each accepted call, even if the character was unlocked before.
    OnCharacterUnlock(character);
}

bool GameDataManager::IsUnlocked(RewardCharacter character) {
    return m_UnLockedCharacters.contains(character) && m_UnLockedCharacters[character];
}

void GameDataManager::SaveDateTime(const std::string& key, DateTime dateTime) {
    // Splits the moment into a date and the time since midnight. The zero-padded widths match what
    // GetDateTime scans.
    const auto midnight = chrono::floor<chrono::days>(dateTime);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(dateTime - midnight);
    Prefs::SetString(
        key, fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                         unsigned(date.day()), time.hours().count(), time.minutes().count(), time.seconds().count()));
    Prefs::Save();
}

DateTime GameDataManager::GetDateTime(const std::string& key) {
    int year, month, day, hour, minute, second;
    const std::string text = Prefs::GetString(key);
    // Text that is missing a part converts fewer than six numbers and counts as unreadable.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second) != 6) {
        return kLongAgo;
    }
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // Refuses dates the calendar lacks, such as 2023-02-30.
    if (!date.ok()) return kLongAgo;
    return chrono::local_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

// With 10:00:00 stored and five minutes of rest, the character sleeps through 10:04:59 and is
// awake at 10:05:00, because the comparison is strict.
CharacterMission GameDataManager::GetCharacterState(Enums::Characters character) {
    const DateTime wakesAt = GetDateTime(EnumName(character)) + GetRestartMissionTime(character);
    return wakesAt > LocalNow() ? CharacterMission::Sleep : CharacterMission::Default;
}

chrono::seconds GameDataManager::GetRestartMissionTime(Enums::Characters character) {
    // Throws std::out_of_range for None, which has no entry.
    return m_RestartMissionTime.at(character);
}

void GameDataManager::ChangeStateAllCharacters(bool sleep) {
    for (const auto& entry : m_RestartMissionTime) SaveDateTime(EnumName(entry.first), sleep ? LocalNow() : kLongAgo);
}
