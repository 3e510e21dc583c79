/*
 * Tracks the first session through stored settings alone, so it carries over between runs. The
 * first start stores the time and turns adverts off. Either a later start or a scene load after
 * the full length then sets the end mark and removes the stored time.
 */
#include "game/flow/progress/first_session.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/base/time.h"
#include "engine/storage/prefs.h"

using namespace engine;
using Clock = std::chrono::system_clock;

namespace {

constexpr auto kLength = std::chrono::minutes(15);
constexpr const char* kDateFormat = "%Y-%m-%d %H:%M:%S";

std::string LocalTimeText(Clock::time_point moment) {
    const std::time_t seconds = Clock::to_time_t(moment);
    std::ostringstream text;
    text << std::put_time(std::localtime(&seconds), kDateFormat);
    return text.str();
}

/// A stamp that cannot be read counts as long ago.
bool HasLastedLongEnough(const std::string& began) {
    std::tm local{};
    // The text does not record daylight saving, so -1 makes `mktime` work it out for that date.
    local.tm_isdst = -1;
    std::istringstream text(began);
    if (!(text >> std::get_time(&local, kDateFormat))) return true;
    // A session begun at 10:00:00 is too short at 10:14:59 (899 seconds) and long enough at
    // 10:15:00 (900).
    return std::chrono::duration<double>(std::difftime(Clock::to_time_t(Time::Calendar()), std::mktime(&local))) >=
           kLength;
}

void End() {
    Prefs::SetInt(FirstSession::kEndedKey, 1);
    Prefs::DeleteKey(FirstSession::FirstEntryKey);
}

}  // namespace

void FirstSession::FirstPlayAds() {
    if (Prefs::HasKey(kEndedKey)) {
        Prefs::SetInt(kAdsActiveKey, 1);
    } else if (Prefs::HasKey(FirstEntryKey)) {
        End();
    } else {
        Prefs::SetString(FirstEntryKey, LocalTimeText(Time::Calendar()));
        Prefs::SetInt(kAdsActiveKey, 0);
    }
}

void FirstSession::FirsSessionCheck() {
    if (Prefs::HasKey(kEndedKey) || !Prefs::HasKey(FirstEntryKey)) return;
    if (!HasLastedLongEnough(Prefs::GetString(FirstEntryKey))) return;
    Prefs::SetInt(kAdsActiveKey, 1);
    End();
}
