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
    /// The most that `Read` takes in by default: far above any file the game writes (the largest thing it stores is a
    /// painted nail's picture, some 30 KB, and at most 1.4 MB were it pure noise), and well below what would exhaust
    /// the memory.
    static constexpr std::size_t kLargestRead = 256u << 20;

    static bool Exists(const std::filesystem::path& file);
    /// Nothing when the file is missing or cannot be read. A file that is there but cannot be opened or read is
    /// logged, once, and is written no more by this process: what it holds may be whole, and only out of reach. So is
    /// one that is no plain file, such as a folder or a pipe (the open never waits), and one larger than `largest`,
    /// which is not read at all.
    static std::optional<std::string> Read(const std::filesystem::path& file, std::size_t largest = kLargestRead);
    /// Writes beside the file, syncs and renames; makes missing folders. A failure is logged and keeps the old file.
    static bool Write(const std::filesystem::path& file, std::string_view bytes);
    /// Adds to the end of the file, which it makes if need be, with no sync. False when that could not be done, also
    /// when the file has another name as well (a hard link). Something there that is no plain file, such as a pipe,
    /// is out of reach as for `Read`.
    static bool Append(const std::filesystem::path& file, std::string_view bytes);
    /// Replaces several files of the data folder as one step, in the order given. When any of them cannot be written
    /// (out of reach, a folder in its place, a draft that fails), none is replaced, and a line says why. A kill or a
    /// failed rename halfway leaves a journal in the data folder, from which `FinishWriting` completes the step at the
    /// next start or before the next such save; until the journal is whole, the old files stay as they were.
    static bool WriteTogether(const std::vector<std::pair<std::filesystem::path, std::string>>& files);
    /// Completes a step that was cut short, with only the drafts that were written for it. Runs before the settings are
    /// read, and again whenever it is called. A journal that cannot be read is moved aside, and a file of it that a
    /// folder now stands in for is passed over. False when the step is still not complete.
    static bool FinishWriting();
    /// True when the file is gone afterwards.
    static bool Delete(const std::filesystem::path& file);
    /// Renames a file that makes no sense to "NAME.bad" (or ".bad2"...), so that defaults do not overwrite it.
    static bool SetAside(const std::filesystem::path& file);
    /// Keeps what a file held as "NAME.bad" (or ".bad2"...), leaving the file itself as it is: for one of which only a
    /// part makes no sense.
    static bool KeepCopy(const std::filesystem::path& file, std::string_view bytes);
    /// Whether a name from outside can only mean an entry of the folder it is appended to.
    static bool IsPlainName(std::string_view name);
};

}  // namespace engine
