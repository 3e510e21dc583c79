#include "tools/baker/font.h"

namespace baker {

Job FontJob() {
    static constexpr const char* kFile = "Comfortaa-Bold.ttf";
    return {kFile, std::string("font ") + kFile, [](const fs::path& folder) {
                for (const auto& item : fs::recursive_directory_iterator("/usr/share/fonts"))
                    if (item.path().filename() == kFile)
                        return WriteFile(folder / "fonts" / "default.ttf", ReadFile(item.path()));
                throw std::runtime_error("the Comfortaa font is not installed");
            }};
}

}  // namespace baker
