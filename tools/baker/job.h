#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace baker {

namespace fs = std::filesystem;

/// One piece of baking: a sheet of art, an effect, a tune. Jobs run side by side on several threads.
/// A job whose recipe was baked before does not run again; its files come from the cache.
struct Job {
    /// Named in errors: "content/house/art/kitchen.svg", with ":line" where it helps.
    std::string source;
    /// Everything the result depends on: the source text, the names written, a version of the method.
    std::string recipe;
    /// Writes the results below the given empty folder, laid out as in the baked folder. Throws on failure.
    std::function<void(const fs::path& folder)> run;
};

/// Brings `out` up to date with the jobs and removes what earlier jobs left there. Returns the errors.
std::vector<std::string> RunJobs(const std::vector<Job>& jobs, const fs::path& out, const fs::path& cache);

/// Every file with this extension in or below content/<place>/<kind>, sorted.
std::vector<fs::path> SourceFiles(const fs::path& content, const std::string& kind, const std::string& extension);

std::string ReadFile(const fs::path& file);
/// Makes the folders on the way.
void WriteFile(const fs::path& file, const std::string& bytes);

}  // namespace baker
