/*
 * Supplies the typeface and its licence from the system's folders. The font is looked for when its
 * job runs, whereas the licence is read while its job is made, so a missing licence throws from
 * `FontLicenceJob` itself.
 */
#include "tools/baker/font.h"

#include <zlib.h>

#include <memory>

namespace baker {

// The recipe consists of names alone, not of the font's bytes.
Job FontJob(const std::string& name, const std::string& weight) {
    const std::string file = "Comfortaa-" + weight + ".ttf";
    return {file, "font " + name + " " + file, [name, file](const fs::path& folder) {
                // The search covers subfolders and ends at the first file of that name.
                for (const auto& item : fs::recursive_directory_iterator("/usr/share/fonts"))
                    if (item.path().filename() == file)
                        return WriteFile(folder / "fonts" / (name + ".ttf"), ReadFile(item.path()));
                throw std::runtime_error("the Comfortaa font is not installed");
            }};
}

Job FontLicenceJob() {
    // Debian keeps the licence compressed, and some systems keep only the copyright file, which quotes it whole.
    const fs::path docs = "/usr/share/doc/fonts-comfortaa";
    std::string licence;
    // When the file cannot be opened the pointer is null and `gzclose` is not called.
    if (const std::unique_ptr<gzFile_s, int (*)(gzFile)> file(gzopen((docs / "OFL.txt.gz").c_str(), "rb"), gzclose);
        file) {
        char buffer[16384];
        // `gzread` gives 0 at the end and -1 on an error; both end the loop.
        for (int read; (read = gzread(file.get(), buffer, sizeof buffer)) > 0;) licence.append(buffer, read);
    }
    if (licence.empty() && fs::exists(docs / "copyright")) licence = ReadFile(docs / "copyright");
    if (licence.empty()) throw std::runtime_error("the Comfortaa font's licence is not installed");
    // With the whole text in the recipe, a changed licence is installed anew.
    return {"fonts/OFL.txt", "font licence " + licence,
            [licence](const fs::path& folder) { WriteFile(folder / "fonts" / "OFL.txt", licence); }};
}

}  // namespace baker
