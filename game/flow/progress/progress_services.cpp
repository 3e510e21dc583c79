/*
 * Keeps progress on disk as JSON, one file for each record type in the data folder, and tracks the
 * scene components that take part in loading and saving. The record's type alone picks the file,
 * so saving and loading meet at the same path without a name being passed. Saving everything
 * starts from the progress held in memory, so that must have been set before. The default config
 * goes another way: it is one text that holds the whole progress.
 */
#include "game/flow/progress/progress_services.h"

#include "engine/assets/fields.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"

using namespace engine;

namespace {

// Renaming a record type changes its path, and files saved under the old name are no longer found.
template <class T>
std::filesystem::path PathFor() {
    return Folders::Data() / (TypeName(typeid(T)) + ".json");
}

}  // namespace

template <class T>
void ISaveLoadService::SaveProgress(const T& record) {
    Prefs::SaveWith({{PathFor<T>(), ToJson(record, true)}});
}

template <class T>
std::optional<T> ISaveLoadService::LoadProgress() {
    const auto file = PathFor<T>();
    // A file that is there and cannot be opened, or is larger than the game could have written, is left alone, and is
    // not saved over.
    const auto text = Files::Read(file, kLargestFile);
    if (!text) return std::nullopt;
    // Only a `ContentError` counts as an unreadable file. Another exception passes on to the
    // caller, and the file stays where it is.
    try {
        return FromJson<T>(*text);
    } catch (const ContentError& error) {
        Log::Error(fmt::format("{} cannot be read and is set aside: {}", file.filename().string(), error.what()));
        Files::SetAside(file);
        return std::nullopt;
    }
}

void ISaveLoadService::SaveTogether(const PlayerProgress& player, const PurchasesProgress& purchases,
                                    const InteriorProgress& interior, const CharactersProgress& characters) {
    Prefs::SaveWith({{PathFor<PlayerProgress>(), ToJson(player, true)},
                     {PathFor<PurchasesProgress>(), ToJson(purchases, true)},
                     {PathFor<InteriorProgress>(), ToJson(interior, true)},
                     {PathFor<CharactersProgress>(), ToJson(characters, true)}});
}

// The template bodies are in this file, so a record type that other files save or load needs its
// own pair of lines here, or the program will not link.
template void ISaveLoadService::SaveProgress(const PlayerProgress&);
template void ISaveLoadService::SaveProgress(const PurchasesProgress&);
template void ISaveLoadService::SaveProgress(const InteriorProgress&);
template void ISaveLoadService::SaveProgress(const CharactersProgress&);
template std::optional<PlayerProgress> ISaveLoadService::LoadProgress();
template std::optional<PurchasesProgress> ISaveLoadService::LoadProgress();
template std::optional<InteriorProgress> ISaveLoadService::LoadProgress();
template std::optional<CharactersProgress> ISaveLoadService::LoadProgress();

void SaveLoadService::SaveDefaultConfig(const Progress& progress) {
    Files::Write(Content::SourceFolder() / "common/resources/DefaultConfig.json", ToJson(progress, true));
}

// The packaged text has to exist: `value()` throws when there is none.
Progress SaveLoadService::GetDefaultConfig() {
    return FromJson<Progress>(Resources::LoadText("DefaultConfig").value());
}

void SaveLoadService::SaveAllProgress() {
    const Progress& progress = _progress->Progress();
    SaveTogether(progress.Player, progress.Purchases, progress.Interior, progress.Characters);
}

void ContentProgressService::Cleanup() {
    _readers.clear();
    _writers.clear();
}

// The cast yields null for a component that only reads. Duplicates are not checked, so a component
// added twice is listed twice.
void ContentProgressService::Add(Ref<ISavedProgressReader> reader) {
    _readers.push_back(reader);
    if (const auto writer = reader.As<ISavedProgress>()) _writers.push_back(writer);
}
