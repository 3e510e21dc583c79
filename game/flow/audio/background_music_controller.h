#pragma once

#include <deque>
#include <string>

/// How loud both music players play.
inline constexpr float kBackgroundMusicVolume = 0.4f;

/// The town's four tunes, round and round from start-up on. Each starts the next when it stops for any reason, so
/// this takes the music group back from anything else that plays in it.
class BackgroundMusicController {
public:
    static void StartMusic();

private:
    static void PlayNext();

    static inline std::deque<std::string> _backSounds;
    static inline std::string newSound;
    static inline int _missingInARow = 0;
};
