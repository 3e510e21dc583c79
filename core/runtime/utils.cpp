/*
 * Collects small helpers that keep no state of their own; what must outlast a run goes through
 * Prefs. SetCurrentTimeToPref writes time stamps that HasTimePassed reads back, so both depend on
 * the same bit layout. FadeAction is a routine that advances once a frame at a speed taken from
 * CalcMultiplier.
 */
#include "core/runtime/utils.h"

#include "core/runtime/next_frame_call.h"
#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/storage/encoding.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"

using namespace engine;

namespace {

// A stored time stamp counts ticks of 100 ns since the year 1 in its low 62 bits; the top bit marks it as local time.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// The 719,162 days from the start of year 1 to 1970, at 864,000,000,000 ticks a day.
constexpr Ticks kTicksBefore1970{621'355'968'000'000'000};
constexpr std::uint64_t kTickBits = (std::uint64_t{1} << 62) - 1;
constexpr std::uint64_t kLocalTimeBit = std::uint64_t{1} << 63;

Ticks TicksNow() {
    return kTicksBefore1970 + std::chrono::duration_cast<Ticks>(Time::Calendar().time_since_epoch());
}

}  // namespace

float Utils::GetAspectDelta(float min_aspect, float max_aspect) {
    const auto camera = Camera::Main();
    // Sorting the bounds lets callers pass them in either order. An aspect of 1.5 between 4:3 and
    // 16:9 gives 0.375.
    return camera ? InverseLerp(std::min(min_aspect, max_aspect), std::max(min_aspect, max_aspect), camera->Aspect())
                  : 0.f;
}

std::string Utils::GetUID() {
    constexpr const char* kKey = "UID";
    if (!Prefs::HasKey(kKey)) {
        Prefs::SetString(kKey, Guid::New());
        NextFrameCall::SavePrefs();
    }
    return Prefs::GetString(kKey);
}

std::string Utils::Md5Sum(std::string_view strToEncrypt) {
    return Md5(strToEncrypt);
}

std::string Utils::UnencodeHtml(std::string str) {
    for (auto start = str.find("&#"); start != str.npos; start = str.find("&#", start)) {
        const auto end = str.find(';', start);
        if (end == str.npos) break;
        // The search resumes at the same position because the rest of the text has moved up: in
        // "a&#39;&#40;b" the second entity then starts at index 1 too.
        str.erase(start, end - start + 1);
    }
    return str;
}

void Utils::SetCurrentTimeToPref(const std::string& prefKey) {
    // The bit is set on the unsigned value; as a signed number the stamp is then negative, and it
    // is stored as such in decimal text.
    const auto stamp = static_cast<std::int64_t>(static_cast<std::uint64_t>(TicksNow().count()) | kLocalTimeBit);
    Prefs::SetString(prefKey, std::to_string(stamp));
    NextFrameCall::SavePrefs();
}

bool Utils::HasTimePassed(const std::string& prefKey, int days, bool defVal) {
    return HasTimePassed(prefKey, std::chrono::days(days), defVal);
}

bool Utils::HasTimePassed(const std::string& prefKey, std::chrono::seconds delay, bool defVal) {
    const auto stamp = ParseInteger(Prefs::GetString(prefKey));
    if (!stamp) return defVal;
    // The mask strips the local-time mark, without which the negative stamp would always look long
    // past. The comparison is strict, so exactly at the delay the answer is still false.
    return TicksNow() > Ticks(static_cast<std::int64_t>(static_cast<std::uint64_t>(*stamp) & kTickBits)) + delay;
}

float Utils::GetClipLength(Ref<Animator> animator, std::string_view clipName) {
    if (const AnimationClip* clip = animator->FindClip(clipName)) return clip->length;
    Log::Error(fmt::format("Animator [{}] have no clip with name: {}", animator->Owner()->Name(), clipName));
    return 0.f;
}

Routine Utils::FadeAction(Ref<CanvasGroup> group, float target, float duration, Callback callback, bool toggle_object) {
    target = Clamp01(target);
    if (toggle_object && target > 0.99f) group->Owner()->SetActive(true);
    // With no duration the speed below is 0, so the loop would never reach the target; setting
    // alpha first makes it end before its first step.
    if (duration <= 0.f) group->SetAlpha(target);
    // Fixed once from the starting distance: from 0.25 to 1 in half a second is 1.5 per second.
    const float speed = CalcMultiplier(group->Alpha(), target, duration);
    while (group->Alpha() != target) {
        group->SetAlpha(MoveTowards(group->Alpha(), target, speed * Time::UnscaledDelta()));
        co_await NextFrame();
    }
    if (toggle_object && target < 0.01f) group->Owner()->SetActive(false);
    callback();
}

float Utils::CalcMultiplier(float current, float target, float duration) {
    return duration == 0.f ? 0.f : std::abs(target - current) / duration;
}

float Utils::CalcMultiplier(Vec3 current, Vec3 target, float duration) {
    return CalcMultiplier(0.f, glm::distance(current, target), duration);
}

bool Utils::MayCreateAssetAt(const std::string& path) {
    return !Files::Exists(path) ||
           EditorBridge::DisplayDialog(
               "Confirm creation of the settings asset",
               "Failed to read current settings. You can create default settings or try again later. Path: " + path,
               "Create", "Cancel");
}
