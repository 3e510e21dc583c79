/*
 * Describes a catalogue row and fills its paths from the content folder. `SetPath` picks the files
 * whose stem equals the row's name and passes them to `FormatPath`, which turns a file path into a
 * resource name and may also set `Index`.
 */
#include "game/house/interior/interior_item_so.h"

#include <filesystem>
#include <set>

#include "engine/assets/fields.h"
#include "engine/base/text.h"
#include "game/flow/data/asset_provider.h"

using namespace engine;
namespace fs = std::filesystem;

ENGINE_DATA(InteriorItemSO);

void InteriorItemSO::Describe(Fields& fields) {
    fields.Required("Type", Type);
    fields.Required("Index", Index);
    fields.Optional("EditorTemplatePath", EditorTemplatePath);
    fields.Optional("PlayTemplatePath", PlayTemplatePath);
    fields.Optional("IconPath", IconPath);
    fields.Required("PaidConfig", PaidConfig);
    fields.Optional("FloorColor", FloorColor);
}

void InteriorItemSO::SetPath() {
    const fs::path folder = Content::SourceFolder() / ResourcesFolderPath;
    if (fs::is_directory(folder)) {
        // Directory iteration has no fixed order; the set sorts the paths, so if two files match,
        // the last in path order wins on each run.
        const std::set<fs::path> files(fs::recursive_directory_iterator(folder), {});
        for (const fs::path& file : files) {
            if (file.stem() != Name()) continue;
            if (file.extension() == ".yaml") PlayTemplatePath = FormatPath(file.string());
            if (file.extension() == ".svg") IconPath = FormatPath(file.string());
        }
    } else {
        Log::Error(fmt::format("Folder does not exist: {}", ResourcesFolderPath));
    }
    EditorTemplatePath = AssetAddress::GetPathByType(Type);
}

std::string InteriorItemSO::FormatPath(std::string filePath) {
    constexpr std::string_view kRoot = "resources/";
    filePath = ReplaceAll(filePath, "\\", "/");
    // Lower case serves the search only; the name is cut from the text as it was.
    // "Game\Resources\Items\Sofa 3.svg" gives "Items/Sofa 3" and sets `Index` to 3.
    const std::size_t root = ToLower(filePath).rfind(kRoot);
    fs::path path = root == std::string::npos ? filePath : filePath.substr(root + kRoot.size());

    const auto words = Split(path.stem().string(), ' ');
    // A single word, or a last word that is no number, leaves `Index` as it was.
    if (words.size() > 1) Index = static_cast<int>(ParseInteger(words.back()).value_or(Index));
    return path.replace_extension().generic_string();
}
