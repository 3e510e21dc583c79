/*
 * Runs bake jobs incrementally, with a ledger in the output folder and a cache of results by key.
 * `RunJobs` keeps what the ledger shows as done, removes stale files, and lets worker threads bake
 * the rest into the cache and install it from there. The new ledger is written once the workers
 * have ended. A job that throws becomes a line in the returned errors and does not stop the
 * others.
 */
#include "tools/baker/job.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace baker {
namespace {

/// The files in the baked folder, under the key of the job that made them.
using Ledger = std::map<std::string, std::vector<std::string>>;
constexpr const char* kLedgerName = "ledger.txt";

// Made from the recipe alone, so whatever affects a job's output has to be in its recipe. The
// length follows the hash: a recipe of 300 bytes gives a key ending in -300.
std::string KeyOf(const Job& job) {
    return fmt::format("{:016x}-{}", std::hash<std::string>{}(job.recipe), job.recipe.size());
}

// The key ends at the first space and the rest of the line is the path, which may contain spaces.
// Without a ledger the result is empty and all jobs are due.
Ledger ReadLedger(const fs::path& out) {
    Ledger ledger;
    std::ifstream in(out / kLedgerName);
    for (std::string key, file; in >> key && std::getline(in >> std::ws, file);) ledger[key].push_back(file);
    return ledger;
}

// A job that wrote no files leaves no line, so it is due again next time.
void WriteLedger(const fs::path& out, const Ledger& ledger) {
    std::string text;
    for (const auto& [key, files] : ledger)
        for (const auto& file : files) text += fmt::format("{} {}\n", key, file);
    WriteFile(out / kLedgerName, text);
}

/// Bakes in a scratch folder and renames it, so that the cache never shows another baker half a result.
void BakeInto(const Job& job, const fs::path& entry) {
    // The process id separates bakers that share a cache; within one process `RunJobs` drops
    // repeated keys. Lying beside the entry, the folder can simply be renamed.
    const fs::path scratch = fmt::format("{}.{}", entry.string(), getpid());
    std::error_code ignored;
    fs::create_directories(scratch);
    try {
        job.run(scratch);
    } catch (...) {
        // A failed cleanup must not replace the job's own error.
        fs::remove_all(scratch, ignored);
        throw;
    }
    // If another baker was first, renaming onto its filled folder fails, its result stays and the
    // scratch folder is removed below.
    fs::rename(scratch, entry, ignored);
    fs::remove_all(scratch, ignored);
}

// Copies rather than moves, so the cache entry can be used again, and returns the paths relative
// to `out` for the ledger.
std::vector<std::string> Install(const fs::path& entry, const fs::path& out) {
    std::vector<std::string> files;
    for (const auto& item : fs::recursive_directory_iterator(entry)) {
        if (!item.is_regular_file()) continue;
        const fs::path name = item.path().lexically_relative(entry);
        fs::create_directories((out / name).parent_path());
        fs::copy_file(item.path(), out / name, fs::copy_options::overwrite_existing);
        files.push_back(name.string());
    }
    return files;
}

}  // namespace

std::vector<std::string> RunJobs(const std::vector<Job>& jobs, const fs::path& out, const fs::path& cache) {
    Ledger before = ReadLedger(out);
    Ledger after;
    std::vector<const Job*> due;
    std::set<std::string> seen;
    for (const Job& job : jobs) {
        const std::string key = KeyOf(job);
        if (!seen.insert(key).second) continue;
        const auto done = before.find(key);
        // One missing file is enough to make a job due again. Finished entries move to `after`,
        // which leaves only stale ones in `before`.
        if (done != before.end() && std::ranges::all_of(done->second, [&](auto& f) { return fs::exists(out / f); }))
            after.insert(before.extract(done));
        else
            due.push_back(&job);
    }
    // Has to happen before the workers start: an edited sheet writes the same paths under a new
    // key, and removing the old ones later would delete the new files.
    for (const auto& [key, files] : before)
        for (const auto& file : files) fs::remove(out / file);

    std::vector<std::string> errors;
    std::mutex results;
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The atomic counter hands each index to one worker.
        for (size_t i = next++; i < due.size(); i = next++) {
            const Job& job = *due[i];
            try {
                const std::string key = KeyOf(job);
                // A recipe that returns to an earlier state finds its result here and is only
                // installed.
                if (!fs::exists(cache / key)) BakeInto(job, cache / key);
                // Baking runs in parallel, but installing and the shared `after` are left to one
                // worker at a time.
                const std::scoped_lock lock(results);
                after[key] = Install(cache / key, out);
            } catch (const std::exception& error) {
                // The lock taken in the try block is already released by unwinding, so this cannot
                // block on itself.
                const std::scoped_lock lock(results);
                errors.push_back(fmt::format("{}: error: {}", job.source, error.what()));
            }
        }
    };
    {
        // The threads are joined at the end of this scope, so `after` and `errors` are complete
        // below. The core count may be reported as 0, hence at least one worker.
        std::vector<std::jthread> workers;
        for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) workers.emplace_back(work);
    }
    // Failed jobs are absent from `after`, so the next run tries them again.
    WriteLedger(out, after);
    std::ranges::sort(errors);
    return errors;
}

std::vector<fs::path> SourceFiles(const fs::path& content, const std::string& kind, const std::string& extension) {
    std::vector<fs::path> files;
    for (const auto& place : fs::directory_iterator(content)) {
        if (!place.is_directory() || !fs::is_directory(place.path() / kind)) continue;
        for (const auto& item : fs::recursive_directory_iterator(place.path() / kind))
            if (item.path().extension() == extension) files.push_back(item.path());
    }
    // Directory order is unspecified; sorting gives the jobs a stable order.
    std::ranges::sort(files);
    return files;
}

// An empty file gives an empty string; only a failure to open throws.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Flushing inside the check brings out errors that buffering would hide until the file is
    // closed, such as a full disk.
    if (!(out << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace baker
