#pragma once

/// A child's first session ends after a quarter of an hour, or at the second start. The stored settings keep track.
namespace FirstSession {

inline constexpr const char* FirstEntryKey = "FirstOpen";
inline constexpr const char* kEndedKey = "FirstSessionEnd";
inline constexpr const char* kAdsActiveKey = "AdsActive";

/// Once at every start.
void FirstPlayAds();
/// At every scene load.
void FirsSessionCheck();

}  // namespace FirstSession
