// tiblo-bake CONTENT_DIR OUT_DIR [ICON_SVG]: turns drawings, tunes and spoken lines into the files the game loads, and
// the game's icon into the desktop's.

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "tools/baker/art.h"
#include "tools/baker/bundles.h"
#include "tools/baker/font.h"
#include "tools/baker/icons.h"
#include "tools/baker/sound.h"

namespace {

/// Shared by all build folders, so that a second preset or checkout bakes nothing twice.
baker::fs::path CacheFolder(const baker::fs::path& out) {
    if (const char* cache = std::getenv("XDG_CACHE_HOME")) return baker::fs::path(cache) / "tiblo-bake";
    if (const char* home = std::getenv("HOME")) return baker::fs::path(home) / ".cache" / "tiblo-bake";
    return out / "cache";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        fmt::print(stderr, "usage: tiblo-bake CONTENT_DIR OUT_DIR [ICON_SVG]\n");
        return 2;
    }
    const baker::fs::path content = argv[1], out = argv[2];
    try {
        std::vector<baker::Job> jobs = baker::ArtJobs(content);
        jobs.push_back(baker::FontJob("default", "Bold"));
        jobs.push_back(baker::FontJob("regular", "Regular"));
        jobs.push_back(baker::FontLicenceJob());
        if (argc == 4) jobs.push_back(baker::IconJob(argv[3]));
        for (baker::Job& job : baker::SoundJobs(content)) jobs.push_back(std::move(job));
        auto errors = baker::RunJobs(jobs, out, CacheFolder(out));
        // Bundles are packed from what has just been baked.
        if (errors.empty()) errors = baker::RunJobs(baker::BundleJobs(content, out), out / "bundles", CacheFolder(out));
        for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
        return errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
