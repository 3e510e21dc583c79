#include "tools/baker/font.h"

namespace baker {

Job FontJob(const std::string& name, const std::string& weight) {
    const std::string file = "Comfortaa-" + weight + ".ttf";
    return {file, "font " + name + " " + file, [name, file](const fs::path& folder) {
                for (const auto& item : fs::recursive_directory_iterator("/usr/share/fonts"))
                    if (item.path().filename() == file)
                        return WriteFile(folder / "fonts" / (name + ".ttf"), ReadFile(item.path()));
                throw std::runtime_error("the Comfortaa font is not installed");
            }};
}

}  // namespace baker
