#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The files of a zip archive, by name.
using ZipEntries = std::map<std::string, std::string>;

/// Unpacks into memory only, so no entry's name ever becomes a path. Nothing when any of it is damaged.
std::optional<ZipEntries> Unzip(std::string_view archive);

}  // namespace engine
