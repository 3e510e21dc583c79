#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Where the game may write.
class Folders {
public:
    /// Settings and progress: the user's own data folder, unless `SetData` named another.
    static const std::filesystem::path& Data();
    /// Downloads, which may be deleted at any time.
    static std::filesystem::path Cache();
    /// Moves both folders, and makes the stored settings read the new place.
    static void SetData(const std::filesystem::path& folder);
    /// Takes the data folder for this process, with an advisory lock on a file in it that lasts as long as the
    /// process. False when another process has it; true also where no lock can be taken, as on a read-only folder.
    static bool Claim();
};

/// Whole-file reads and writes that never throw, and never leave half a file behind. No write follows a link at the
/// file's own name, and no write or delete goes through a folder of the data folder that is a link.
class Files {
public:
    static bool Exists(const std::filesystem::path& file);
    /// Nothing when the file is missing or cannot be read. A file that is there but cannot be opened or read is
    /// logged, once, and is written no more by this process: what it holds may be whole, and only out of reach.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    /// Writes beside the file, syncs and renames; makes missing folders. A failure is logged and keeps the old file.
    static bool Write(const std::filesystem::path& file, std::string_view bytes);
    /// Adds to the end of the file, which it makes if need be, with no sync. False when that could not be done, also
    /// when the file has another name as well (a hard link).
    static bool Append(const std::filesystem::path& file, std::string_view bytes);
    /// Replaces several files as one step, in the order given. A kill or a failure halfway leaves a journal in the
    /// data folder, from which `FinishWriting` completes the step at the next start; until the journal is whole, the
    /// old files stay as they were.
    static bool WriteTogether(const std::vector<std::pair<std::filesystem::path, std::string>>& files);
    /// Completes a step that was cut short. Runs before the settings are read, and again whenever it is called.
    static void FinishWriting();
    /// True when the file is gone afterwards.
    static bool Delete(const std::filesystem::path& file);
    /// Renames a file that makes no sense to "NAME.bad" (or ".bad2"...), so that defaults do not overwrite it.
    static bool SetAside(const std::filesystem::path& file);
    /// Whether a name from outside can only mean an entry of the folder it is appended to.
    static bool IsPlainName(std::string_view name);
};

}  // namespace engine
