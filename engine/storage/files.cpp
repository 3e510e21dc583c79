#include "engine/storage/files.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <set>

#include "engine/base/log.h"
#include "engine/storage/encoding.h"
#include "engine/storage/prefs.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

fs::path& ChosenData() {
    static fs::path folder;
    return folder;
}

fs::path UserData() {
    char* text = SDL_GetPrefPath("", "tiblos-town");
    const fs::path folder = text ? text : "tiblos-town-data";
    SDL_free(text);
    return folder;
}

/// Every file the game writes is opened here. A link at the name is never followed, so that nothing planted in the
/// data folder can steer a write to a file outside it. A draft is always a new file: whatever a kill or anyone else
/// left at its name is removed first, and a link goes without its target.
std::FILE* OpenToWrite(const fs::path& file, bool isDraft) {
    // Not waiting, as the open would for a pipe that nothing reads.
    const int how = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | (isDraft ? O_EXCL : O_APPEND);
    constexpr mode_t kReadableByAll = 0666;
    int descriptor = open(file.c_str(), how, kReadableByAll);
    if (descriptor < 0 && isDraft && errno == EEXIST && unlink(file.c_str()) == 0) {
        descriptor = open(file.c_str(), how, kReadableByAll);
    }
    std::FILE* stream = descriptor < 0 ? nullptr : fdopen(descriptor, isDraft ? "wb" : "ab");
    if (!stream && descriptor >= 0) close(descriptor);
    return stream;
}

/// Whether a folder between the data folder and the file is a link, which would steer a write or a delete to a folder
/// outside. The data folder itself may be a link of the user's own.
bool IsBehindALink(const fs::path& file) {
    fs::path data = Folders::Data().lexically_normal();
    if (!data.has_filename()) data = data.parent_path();
    const fs::path within = file.lexically_normal().parent_path().lexically_relative(data);
    if (within.empty() || *within.begin() == "..") return false;
    fs::path folder = data;
    for (const fs::path& name : within) {
        if (name == ".") continue;
        folder /= name;
        std::error_code missing;
        if (fs::is_symlink(fs::symlink_status(folder, missing))) return true;
    }
    return false;
}

bool WriteSynced(const fs::path& file, std::string_view bytes) {
    std::FILE* stream = OpenToWrite(file, true);
    if (!stream) return false;
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream) == 1) &&
                         std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
    return std::fclose(stream) == 0 && written;
}

/// What reading a file came to: its bytes, or nothing and why; no reason means the file is not there.
struct Reading {
    std::optional<std::string> bytes;
    std::string refusal;
};

/// Reads a plain file of at most `largest` bytes. Opening never waits, as it would on a pipe with no writer, and
/// something that is no plain file (a folder, a pipe, a device, a socket) is refused without a byte read, as is a file
/// that is larger, whatever it holds.
Reading ReadPlainFile(const fs::path& file, std::size_t largest, bool followsLink) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followsLink ? 0 : O_NOFOLLOW));
    if (descriptor < 0) return {std::nullopt, errno == ENOENT ? "" : std::strerror(errno)};
    Reading reading;
    struct stat opened {};
    if (fstat(descriptor, &opened) != 0) {
        reading.refusal = std::strerror(errno);
    } else if (!S_ISREG(opened.st_mode)) {
        reading.refusal = "it is not a plain file";
    } else if (static_cast<std::uint64_t>(opened.st_size) > largest) {
        reading.refusal = fmt::format("it holds {} bytes, far more than the game ever writes", opened.st_size);
    } else {
        std::string bytes(static_cast<std::size_t>(opened.st_size), '\0');
        std::size_t got = 0;
        ssize_t part = 1;
        while (got < bytes.size() && part != 0) {
            part = read(descriptor, bytes.data() + got, bytes.size() - got);
            if (part < 0 && errno != EINTR) break;
            if (part > 0) got += static_cast<std::size_t>(part);
        }
        if (got == bytes.size()) {
            reading.bytes = std::move(bytes);
        } else {
            reading.refusal = part < 0 ? std::strerror(errno) : "it is shorter than it says";
        }
    }
    close(descriptor);
    return reading;
}

/// Files that are there, and could not be read.
std::set<fs::path>& OutOfReach() {
    static std::set<fs::path> files;
    return files;
}

bool IsOutOfReach(const fs::path& file) {
    return OutOfReach().contains(file.lexically_normal());
}

void PutOutOfReach(const fs::path& file, const std::string& reason) {
    if (!OutOfReach().insert(file.lexically_normal()).second) return;
    Log::Error(fmt::format("{} cannot be opened ({}); it is left as it is, and the game plays on without saving it",
                           file.string(), reason));
}

/// Where a file is written before it replaces the old one.
fs::path DraftOf(const fs::path& file) {
    return file.string() + ".tmp";
}

/// Writes the bytes beside the file and syncs them, leaving the old file as it is.
bool WriteDraft(const fs::path& file, std::string_view bytes) {
    if (IsBehindALink(file)) {
        Log::Error(fmt::format("Could not write {}: a folder on the way is a link", file.string()));
        return false;
    }
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    if (WriteSynced(DraftOf(file), bytes)) return true;
    Log::Error(fmt::format("Could not write {}: {}", file.string(), std::strerror(errno)));
    fs::remove(DraftOf(file), ignored);
    return false;
}

/// Puts the draft in the file's place. A failure is logged, and keeps the draft when `keepsDraft`.
bool Replace(const fs::path& file, bool keepsDraft = false) {
    if (std::rename(DraftOf(file).c_str(), file.c_str()) == 0) return true;
    Log::Error(fmt::format("Could not write {}: {}", file.string(), std::strerror(errno)));
    std::error_code ignored;
    if (!keepsDraft) fs::remove(DraftOf(file), ignored);
    return false;
}

constexpr const char* kLock = "in-use.lock";

/// Names the files of a `WriteTogether` that may not all be in place, one a line with the size and digest of the
/// draft that was written for it: "SIZE MD5 NAME", the name from the journal's own folder.
fs::path Journal() {
    return Folders::Data() / "saving.journal";
}

/// So that the renames in a folder reach the disk before what depends on them.
void SyncFolder(const fs::path& folder) {
    std::FILE* stream = std::fopen(folder.c_str(), "r");
    if (!stream) return;
    fsync(fileno(stream));
    std::fclose(stream);
}

/// The name a journal gives the file: from the data folder, within it, and neither the lock nor the journal itself.
/// Nothing for any other file.
std::optional<fs::path> JournalName(const fs::path& file) {
    const fs::path folder = Journal().parent_path();
    const fs::path name = file.lexically_normal().lexically_relative(folder.lexically_normal());
    if (name.empty() || name == "." || *name.begin() == "..") return std::nullopt;
    if (name == kLock || name == Journal().filename()) return std::nullopt;
    return name;
}

/// One line of a journal: a file of the data folder, and the draft that is to replace it.
struct Entry {
    fs::path file;
    std::uint64_t size = 0;
    std::string digest;
};

std::optional<Entry> ReadEntry(std::string_view line) {
    const std::size_t afterSize = line.find(' ');
    const std::size_t afterDigest = afterSize == line.npos ? line.npos : line.find(' ', afterSize + 1);
    if (afterDigest == line.npos) return std::nullopt;
    Entry entry;
    const auto [end, error] = std::from_chars(line.data(), line.data() + afterSize, entry.size);
    if (error != std::errc() || end != line.data() + afterSize) return std::nullopt;
    entry.digest = line.substr(afterSize + 1, afterDigest - afterSize - 1);
    // Only files of the data folder's own, whatever a planted journal names.
    const fs::path name(line.substr(afterDigest + 1));
    if (name.is_absolute()) return std::nullopt;
    const auto own = JournalName(Journal().parent_path() / name);
    if (!own) return std::nullopt;
    entry.file = Journal().parent_path() / *own;
    return entry;
}

/// Whether the draft beside the file is the one the journal was written for. Another one, say of a later save of the
/// file alone that was cut short, must never replace it.
bool IsTheDraft(const Entry& entry) {
    const Reading draft =
        ReadPlainFile(DraftOf(entry.file), std::min<std::uint64_t>(entry.size, Files::kLargestRead), false);
    return draft.bytes && draft.bytes->size() == entry.size && Md5(*draft.bytes) == entry.digest;
}

/// Moves a journal that cannot be read, or cannot be removed, out of the way: else no save of several files would go
/// through again.
bool MoveJournalAside() {
    Files::SetAside(Journal());
    std::error_code ignored;
    return !fs::exists(fs::symlink_status(Journal(), ignored));
}

/// Removes the journal once every file it names is in place, and makes that reach the disk: a journal that outlived
/// a power cut would otherwise come back. One that stays names only drafts that are gone, and does no harm.
void CloseJournal() {
    const fs::path journal = Journal();
    SyncFolder(journal.parent_path());
    if (!Files::Delete(journal)) {
        Log::Error(fmt::format("Could not remove {}", journal.string()));
        MoveJournalAside();
    }
    SyncFolder(journal.parent_path());
}

/// Completes the save that a journal left in the folder describes. False when the journal is still there: a file of
/// it could not be put in place, and the next try is to finish it.
bool FinishJournal() {
    const fs::path journal = Journal();
    std::error_code missing;
    if (!fs::exists(fs::symlink_status(journal, missing))) return true;
    const Reading read = ReadPlainFile(journal, Files::kLargestRead, true);
    if (!read.bytes) {
        Log::Error(fmt::format("{} cannot be opened ({}), so it is moved out of the way", journal.string(),
                               read.refusal.empty() ? "it is gone" : read.refusal));
        return MoveJournalAside();
    }
    const auto& lines = read.bytes;
    bool isFinished = true;
    std::size_t start = 0;
    for (std::size_t end; (end = lines->find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string_view line = std::string_view(*lines).substr(start, end - start);
        const auto entry = ReadEntry(line);
        if (!entry) {
            Log::Warning(fmt::format("{} names no draft of its own in \"{}\", which is passed over",
                                     journal.filename().string(), line.substr(0, 80)));
            continue;
        }
        // A draft that is gone has already replaced its file.
        if (IsBehindALink(entry->file) || !fs::exists(fs::symlink_status(DraftOf(entry->file), missing))) continue;
        if (!IsTheDraft(*entry)) {
            Log::Warning(fmt::format("{} is not the draft that {} was written for, so {} is left as it is",
                                     DraftOf(entry->file).filename().string(), journal.filename().string(),
                                     entry->file.filename().string()));
            continue;
        }
        // No draft ever replaces a folder, and a journal kept for it would stop every later save of several files.
        if (fs::is_directory(fs::symlink_status(entry->file, missing))) {
            Log::Error(fmt::format("{} is a folder, so {} cannot replace it and is passed over", entry->file.string(),
                                   DraftOf(entry->file).filename().string()));
            continue;
        }
        isFinished = Replace(entry->file, true) && isFinished;
    }
    if (!isFinished) {
        Log::Error(fmt::format("{} is kept, so that the save it names is finished later", journal.string()));
        return false;
    }
    Log::Info(fmt::format("A save that was cut short has been completed from {}", journal.filename().string()));
    CloseJournal();
    return true;
}

/// Why the file cannot be saved with others, if it cannot.
std::string WhyNotTogether(const fs::path& file) {
    if (IsOutOfReach(file)) return "it could not be read at the start";
    if (!JournalName(file)) return "it is none of the data folder's saves";
    std::error_code missing;
    const fs::file_status there = fs::symlink_status(file, missing);
    if (fs::exists(there) && !fs::is_regular_file(there) && !fs::is_symlink(there))
        return "something that is no plain file is in its place";
    return "";
}

}  // namespace

const fs::path& Folders::Data() {
    if (ChosenData().empty()) ChosenData() = UserData();
    return ChosenData();
}

fs::path Folders::Cache() {
    return Data() / "cache";
}

void Folders::SetData(const fs::path& folder) {
    ChosenData() = folder;
    Prefs::Reload();
}

bool Folders::Claim() {
    std::error_code ignored;
    fs::create_directories(Data(), ignored);
    const int lock = open((Data() / kLock).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (lock < 0) return true;
    if (flock(lock, LOCK_EX | LOCK_NB) == 0) return true;
    const bool isTaken = errno == EWOULDBLOCK;
    close(lock);
    return !isTaken;
}

bool Files::Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

std::optional<std::string> Files::Read(const fs::path& file, std::size_t largest) {
    Reading reading = ReadPlainFile(file, largest, true);
    if (!reading.bytes && !reading.refusal.empty()) PutOutOfReach(file, reading.refusal);
    return std::move(reading.bytes);
}

bool Files::Write(const fs::path& file, std::string_view bytes) {
    return !IsOutOfReach(file) && WriteDraft(file, bytes) && Replace(file);
}

// Once the journal is in place, the save is made: every draft it names is whole, and is checked to be the very one it
// names before it replaces its file, so that a draft of another save never does.
bool Files::WriteTogether(const std::vector<std::pair<fs::path, std::string>>& files) {
    const fs::path journal = Journal();
    // Else the files of an earlier save that is not finished would be left some old and some new.
    if (!FinishJournal()) {
        Log::Error(fmt::format("Could not save {} files together: an earlier save is not finished", files.size()));
        return false;
    }
    for (const auto& entry : files) {
        if (const std::string refusal = WhyNotTogether(entry.first); !refusal.empty()) {
            Log::Error(fmt::format("Could not save {} files together, so none of them is written: {} {}", files.size(),
                                   entry.first.string(), refusal));
            return false;
        }
    }
    const auto dropDrafts = [&] {
        std::error_code ignored;
        for (const auto& written : files) fs::remove(DraftOf(written.first), ignored);
        return false;
    };
    std::string lines;
    for (const auto& [file, bytes] : files) {
        if (!WriteDraft(file, bytes)) return dropDrafts();
        lines += fmt::format("{} {} {}\n", bytes.size(), Md5(bytes), JournalName(file)->string());
    }
    if (!WriteDraft(journal, lines) || !Replace(journal)) return dropDrafts();
    SyncFolder(journal.parent_path());
    bool isWhole = true;
    for (const auto& entry : files) isWhole = Replace(entry.first, true) && isWhole;
    if (!isWhole) {
        Log::Error(fmt::format("{} is kept, so that the save it names is finished later", journal.string()));
        return false;
    }
    CloseJournal();
    return true;
}

bool Files::FinishWriting() {
    return FinishJournal();
}

bool Files::Append(const fs::path& file, std::string_view bytes) {
    if (IsBehindALink(file) || IsOutOfReach(file)) return false;
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    std::FILE* stream = OpenToWrite(file, false);
    if (!stream) {
        if (errno == ENXIO) PutOutOfReach(file, "it is a pipe that nothing reads");
        return false;
    }
    struct stat opened {};
    const bool isOpened = fstat(fileno(stream), &opened) == 0;
    if (isOpened && !S_ISREG(opened.st_mode)) PutOutOfReach(file, "it is not a plain file");
    // A hard link at the name would add to a file that lives on under another name, perhaps outside the folder.
    if (!isOpened || !S_ISREG(opened.st_mode) || opened.st_nlink > 1) {
        std::fclose(stream);
        return false;
    }
    const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream) == 1;
    return std::fclose(stream) == 0 && written;
}

bool Files::Delete(const fs::path& file) {
    if (IsBehindALink(file)) return false;
    std::error_code error;
    fs::remove(file, error);
    return !error;
}

namespace {

fs::path AsideName(const fs::path& file) {
    fs::path aside = file.string() + ".bad";
    std::error_code ignored;
    for (int number = 2; fs::exists(fs::symlink_status(aside, ignored)); ++number)
        aside = fmt::format("{}.bad{}", file.string(), number);
    return aside;
}

}  // namespace

bool Files::SetAside(const fs::path& file) {
    const fs::path aside = AsideName(file);
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        Log::Error(fmt::format("Could not set {} aside: {}", file.string(), error.message()));
        return false;
    }
    Log::Warning(fmt::format("{} cannot be read; it is kept as {}", file.string(), aside.filename().string()));
    // The name is free again, for the game's own file.
    OutOfReach().erase(file.lexically_normal());
    return true;
}

bool Files::KeepCopy(const fs::path& file, std::string_view bytes) {
    const fs::path aside = AsideName(file);
    if (!Write(aside, bytes)) return false;
    Log::Warning(fmt::format("{} as it was is kept as {}", file.string(), aside.filename().string()));
    return true;
}

bool Files::IsPlainName(std::string_view name) {
    using namespace std::string_view_literals;
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}

}  // namespace engine
