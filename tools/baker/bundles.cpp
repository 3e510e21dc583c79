/*
 * Packs folders of baked files into zip archives, one set for each yaml, together with a manifest
 * of their digests. The baked files are read while the jobs are made, not when they run, so
 * `baked` must already hold its final content when `BundleJobs` is called. The manifest doubles as
 * the job's recipe, so a changed file leads to a new digest, a new key and a new set.
 */
#include "tools/baker/bundles.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <yaml-cpp/yaml.h>
#include <zip.h>

#include <array>
#include <map>

namespace baker {
namespace {

/// File contents by name.
using Entries = std::map<std::string, std::string>;

// The map keeps names sorted, so the digest does not depend on the order in which a directory is
// listed. Names are hashed too, and the zero byte keeps `ab` with `c` apart from `a` with `bc`.
std::string Digest(const Entries& entries) {
    std::string all;
    for (const auto& [name, bytes] : entries) all += name + '\0' + bytes;
    std::array<unsigned char, 16> digest{};
    EVP_Digest(all.data(), all.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

void WriteZip(const fs::path& file, const Entries& entries) {
    fs::create_directories(file.parent_path());
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    bool sound = zip != nullptr;
    for (const auto& [name, bytes] : entries) {
        // The final 0 leaves the bytes owned by `entries`, which must stay alive until the archive
        // is closed.
        sound = sound && zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0),
                                      ZIP_FL_ENC_UTF_8) >= 0;
    }
    // Closing does the actual writing and frees the handle on success. After a failure the handle
    // is still open and has to be discarded.
    if (sound && zip_close(zip) == 0) return;
    zip_discard(zip);
    throw std::runtime_error("cannot write " + file.string());
}

Job SetJob(const fs::path& file, const fs::path& baked) {
    std::map<std::string, Entries> archives;
    std::string manifest;
    for (const auto& row : YAML::LoadFile(file)) {
        const auto fail = [&](const std::string& what) {
            // Marks count lines from 0.
            return std::runtime_error(fmt::format("line {}: {}", row.first.Mark().line + 1, what));
        };
        Entries& entries = archives[row.first.Scalar()];
        for (const auto& folder : row.second) {
            if (!fs::is_directory(baked / folder.Scalar())) throw fail("nothing is baked into " + folder.Scalar());
            for (const auto& item : fs::directory_iterator(baked / folder.Scalar())) {
                // Entries go by file name without the folder, so of two files with the same name
                // the one from the folder listed later stays. Subfolders are not entered.
                if (item.is_regular_file()) entries[item.path().filename()] = ReadFile(item.path());
            }
        }
        if (entries.empty()) throw fail(row.first.Scalar() + " would be empty");
        manifest += fmt::format("{} {}\n", Digest(entries), row.first.Scalar());
    }
    const std::string set = file.stem();
    // Stored under the set's own name, so the set `extras` has its manifest in extras/extras.
    archives[set] = {{"AssetBundleManifest.txt", manifest}};
    // The job holds a copy of the bytes, so what it writes matches the digests even if `baked`
    // changes meanwhile.
    return {file, "bundles " + set + "\n" + manifest, [set, archives](const fs::path& folder) {
                for (const auto& [name, entries] : archives) WriteZip(folder / set / name, entries);
            }};
}

}  // namespace

std::vector<Job> BundleJobs(const fs::path& content, const fs::path& baked) {
    std::vector<Job> jobs;
    for (const fs::path& file : SourceFiles(content, "bundles", ".yaml")) {
        try {
            jobs.push_back(SetJob(file, baked));
        } catch (const std::exception& error) {
            // Thrown while the list is built, outside the handler in `RunJobs` that names a job's
            // source, so the file is added here.
            throw std::runtime_error(file.string() + ": " + error.what());
        }
    }
    return jobs;
}

}  // namespace baker
