/*
 * Gathers the machine's figures from SDL and the Linux cpufreq file, whose absence leaves the
 * clock at 0.
 */
#include "platform/system_info.h"

#include <SDL.h>

#include <fstream>

namespace platform {

SystemInfo SystemInfo::Read() {
    int kilohertz = 0;
    std::ifstream("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") >> kilohertz;
    return {SDL_GetPlatform(), SDL_GetCPUCount(), kilohertz / 1000, SDL_GetSystemRAM()};
}

}  // namespace platform
