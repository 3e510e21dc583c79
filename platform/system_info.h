#pragma once

#include <string>

namespace platform {

/// For the developers' menu. What cannot be found out is 0.
struct SystemInfo {
    static SystemInfo Read();

    std::string operatingSystem;
    int processorCount = 0;
    int processorMegahertz = 0;
    int memoryMegabytes = 0;
    int graphicsMegabytes = 0;
};

}  // namespace platform
