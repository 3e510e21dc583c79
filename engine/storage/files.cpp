#include "engine/storage/files.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

#include "engine/base/log.h"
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
    const int how = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (isDraft ? O_EXCL : O_APPEND);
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

bool Replace(const fs::path& file) {
    if (std::rename(DraftOf(file).c_str(), file.c_str()) == 0) return true;
    Log::Error(fmt::format("Could not write {}: {}", file.string(), std::strerror(errno)));
    std::error_code ignored;
    fs::remove(DraftOf(file), ignored);
    return false;
}

/// Names, one a line and from its own folder, the files of a `WriteTogether` that may not all be in place.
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
    const int lock = open((Data() / "in-use.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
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

std::optional<std::string> Files::Read(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) {
        if (error != std::errc::no_such_file_or_directory) PutOutOfReach(file, error.message());
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    if (!stream) {
        PutOutOfReach(file, std::strerror(errno));
        return std::nullopt;
    }
    const bool whole = std::fread(bytes.data(), 1, size, stream) == size;
    std::fclose(stream);
    if (!whole) {
        PutOutOfReach(file, "it is shorter than it says");
        return std::nullopt;
    }
    return bytes;
}

bool Files::Write(const fs::path& file, std::string_view bytes) {
    return !IsOutOfReach(file) && WriteDraft(file, bytes) && Replace(file);
}

// The journal names the files, one a line, and is itself written whole or not at all. Once it is there, every draft
// it names is whole, and a draft that is missing has already replaced its file.
bool Files::WriteTogether(const std::vector<std::pair<fs::path, std::string>>& files) {
    const fs::path journal = Journal();
    const auto dropDrafts = [&] {
        std::error_code ignored;
        for (const auto& written : files) fs::remove(DraftOf(written.first), ignored);
        return false;
    };
    std::string names;
    for (const auto& [file, bytes] : files) {
        if (IsOutOfReach(file)) continue;
        if (!WriteDraft(file, bytes)) return dropDrafts();
        names += file.lexically_relative(journal.parent_path()).string() + '\n';
    }
    // Not `Write`: a journal that a start could not open is the game's own, and is replaced, lest no save go through.
    if (!WriteDraft(journal, names) || !Replace(journal)) return dropDrafts();
    SyncFolder(journal.parent_path());
    bool whole = true;
    for (const auto& entry : files) whole = (IsOutOfReach(entry.first) || Replace(entry.first)) && whole;
    // A draft that could not replace its file is gone as well, so the journal names nothing left to finish; kept, it
    // would take the draft of a later save, perhaps cut short, for a whole one.
    SyncFolder(journal.parent_path());
    Delete(journal);
    return whole;
}

void Files::FinishWriting() {
    const fs::path journal = Journal();
    const auto names = Read(journal);
    if (!names) return;
    std::size_t start = 0;
    for (std::size_t end; (end = names->find('\n', start)) != std::string::npos; start = end + 1) {
        // Only files of the data folder's own, whatever a planted journal names.
        const fs::path name = fs::path(names->substr(start, end - start)).lexically_normal();
        if (name.empty() || name.is_absolute() || *name.begin() == "..") continue;
        const fs::path file = journal.parent_path() / name;
        if (!IsBehindALink(file) && Exists(DraftOf(file))) Replace(file);
    }
    SyncFolder(journal.parent_path());
    Log::Info(fmt::format("A save that was cut short has been completed from {}", journal.filename().string()));
    Delete(journal);
}

bool Files::Append(const fs::path& file, std::string_view bytes) {
    if (IsBehindALink(file)) return false;
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    std::FILE* stream = OpenToWrite(file, false);
    if (!stream) return false;
    // A hard link at the name would add to a file that lives on under another name, perhaps outside the folder.
    struct stat opened {};
    if (fstat(fileno(stream), &opened) != 0 || opened.st_nlink > 1) {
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

bool Files::SetAside(const fs::path& file) {
    fs::path aside = file.string() + ".bad";
    for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.bad{}", file.string(), number);
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        Log::Error(fmt::format("Could not set {} aside: {}", file.string(), error.message()));
    } else {
        Log::Warning(fmt::format("{} cannot be read; it is kept as {}", file.string(), aside.filename().string()));
    }
    return !error;
}

bool Files::IsPlainName(std::string_view name) {
    using namespace std::string_view_literals;
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}

}  // namespace engine
