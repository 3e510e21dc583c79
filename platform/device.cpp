/*
 * Remembers the sleep timeout and, while SDL's video is up, turns the screen saver off for
 * kNeverSleep and on for other values.
 */
#include "platform/device.h"

#include <SDL.h>

namespace platform {
namespace {

int sleepTimeout = 60;

}  // namespace

bool Device::IsDevelopmentBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

int Device::SleepTimeout() {
    return sleepTimeout;
}

void Device::SetSleepTimeout(int seconds) {
    sleepTimeout = seconds;
    if (SDL_WasInit(SDL_INIT_VIDEO)) seconds == kNeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace platform
