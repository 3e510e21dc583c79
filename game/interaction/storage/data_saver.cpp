/*
 * Keeps JSON lists on disk, each paired with a flag in the settings. Store writes file and flag
 * together, DropIfOrphaned deletes a file whose flag is gone, and Load hands the text to the
 * caller's parser. The typed saver runs the orphan check before it loads for a read.
 */
#include "game/interaction/storage/data_saver.h"

#include "engine/storage/files.h"
#include "engine/storage/prefs.h"

using namespace engine;

namespace {

std::string FlagOf(const std::string& fileName) {
    // For a list named "pets" the flag is "JSONDatapets" and the file "pets.json".
    return "JSONData" + fileName;
}

}  // namespace

ListFiles::ListFiles() : _txtFile(Folders::Data()) {}

void ListFiles::ClearData(const std::string& fileName) const {
    if (Files::Exists(PathOf(fileName))) {
        Files::Delete(PathOf(fileName));
    } else {
        Log::Info("List is empty");
    }
}

std::filesystem::path ListFiles::PathOf(const std::string& fileName) const {
    return _txtFile / (fileName + ".json");
}

void ListFiles::DropIfOrphaned(const std::string& fileName) const {
    if (Prefs::GetInt(FlagOf(fileName)) != 1) ClearData(fileName);
}

bool ListFiles::Load(const std::string& fileName, const std::function<void(const std::string&)>& parse) const {
    const auto json = Files::Read(PathOf(fileName));
    if (!json) return false;
    try {
        parse(*json);
        return true;
    } catch (const ContentError& error) {
        // Only ContentError is handled here; anything else that the parser throws reaches the
        // caller. Once set aside, the file no longer blocks a fresh list.
        Log::Warning(fmt::format("The list {} makes no sense and is set aside: {}", fileName, error.what()));
        Files::SetAside(PathOf(fileName));
        return false;
    }
}

bool ListFiles::Store(const std::string& fileName, const std::string& json) const {
    // In one write with the file, or a kill would leave a good file looking orphaned.
    Prefs::SetInt(FlagOf(fileName), 1);
    return Prefs::SaveWith({{PathOf(fileName), json}});
}
