/*
 * Maps the names of scenes and resources to the files or nodes that hold them. Mount only walks
 * folders and notes names; a set file is put aside, since its names are unknown until it is
 * parsed. Looking up or listing resources first opens the sets that could hold them, which adds
 * their entries to the same map. Text is parsed on request, and ParsedResource keeps the result
 * for later calls.
 */
#include "engine/assets/catalogue.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/assets/resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSetEnding = ".set.yaml";

template <class Iterator>
std::vector<fs::path> SortedEntries(const fs::path& folder) {
    std::error_code absent;
    std::vector<fs::path> entries;
    // With an error code, a folder that can't be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : Iterator(folder, absent)) entries.push_back(entry.path());
    // Directory order is unspecified, and the first source of a name wins, so sorting makes the
    // winner predictable.
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::string FolderOf(std::string_view name) {
    // "ui/icons/star" gives "ui/icons/". Without a slash, rfind returns npos, adding 1 wraps it to
    // 0, and the result is empty.
    return std::string(name.substr(0, name.rfind('/') + 1));
}

}  // namespace

bool ReportingBadContent(const std::function<void()>& load) {
    try {
        load();
        return true;
    } catch (const ContentError& error) {
        Log::MissingContent(error.what());
        return false;
    }
}

std::string Catalogue::Source::ReadText() const {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

Node Catalogue::Source::Parse() const {
    if (parsed) return *parsed;
    return Node::ParseYaml(ReadText(), file.lexically_proximate(Content::SourceFolder().parent_path()).string());
}

Catalogue& Catalogue::Get() {
    static Catalogue catalogue = [] {
        Catalogue game;
        // Places are mounted in sorted order, so a name in an earlier place stands against the
        // same name in a later one.
        for (const fs::path& place : SortedEntries<fs::directory_iterator>(Content::SourceFolder())) game.Mount(place);
        return game;
    }();
    return catalogue;
}

void Catalogue::Insert(Sources& sources, const std::string& name, Source source) {
    const auto [existing, isNew] = sources.try_emplace(name, source);
    // The existing source stays in either case. A clash is not reported if that source was added
    // from code and has no file, or if both come from the same file.
    if (!isNew && !existing->second.file.empty() && existing->second.file != source.file) {
        Log::MissingContent(
            fmt::format("{}: '{}' is also in {}", source.file.string(), name, existing->second.file.string()));
    }
}

void Catalogue::Mount(const fs::path& place) {
    for (const fs::path& file : SortedEntries<fs::directory_iterator>(place / "scenes")) {
        if (file.extension() == ".yaml") Insert(_scenes, file.stem().string(), {file});
    }
    const fs::path resources = place / "resources";
    for (const fs::path& file : SortedEntries<fs::recursive_directory_iterator>(resources)) {
        if (!fs::is_regular_file(file)) continue;
        const std::string relative = file.lexically_relative(resources).generic_string();
        if (relative.ends_with(kSetEnding)) {
            _unopenedSets.push_back({FolderOf(relative), file});
        } else {
            // The name loses its extension, so star.png and star.yaml in one folder clash. The
            // rank keeps the full file name.
            Insert(_resources, fs::path(relative).replace_extension().generic_string(), {file, {relative, 0}});
        }
    }
}

void Catalogue::AddScene(const std::string& name, Node scene) {
    // Replaces a source of that name, whereas Insert would keep it.
    _scenes[name] = {{}, {}, std::move(scene)};
}

void Catalogue::AddResource(const std::string& name, Node resource) {
    _resources[name] = {{}, {name, 0}, std::move(resource)};
}

Node Catalogue::ParseScene(const std::string& name) const {
    const auto found = _scenes.find(name);
    if (found == _scenes.end()) throw ContentError("there is no scene '" + name + "'");
    return found->second.Parse();
}

std::vector<std::string> Catalogue::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, source] : _scenes) names.push_back(name);
    return names;
}

template <class Matches>
void Catalogue::OpenSets(Matches matchesFolder) {
    std::erase_if(_unopenedSets, [&](const UnopenedSet& set) {
        if (!matchesFolder(set.folder)) return false;
        ReportingBadContent([&] { OpenSet(set); });
        // A set that failed is dropped too, so it is reported once and not at each lookup. Entries
        // added before the failure remain.
        return true;
    });
}

void Catalogue::OpenSet(const UnopenedSet& set) {
    const Node entries = Source{set.file}.Parse();
    if (!entries.IsMap()) entries.Fail("a set is a map from names to resources");
    for (std::size_t i = 0; i < entries.Size(); ++i) {
        const std::string& key = entries.Keys()[i];
        // These two keys are defaults for the entries of the set, not resources; an entry's own
        // value takes precedence.
        if (key == "class" || key == "from") continue;
        Node entry = entries.Items()[i];
        if (entry.IsList() || entry.IsScalar()) entry.Fail("a resource is a map");
        for (const char* shared : {"class", "from"}) {
            if (entries.Find(shared) && !entry.Find(shared)) entry.Set(shared, entries.At(shared));
        }
        // The rank holds the set's path and the entry's place in it, so entries stay together in
        // the order they were written.
        Insert(_resources, set.folder + key,
               {set.file, {set.folder + set.file.filename().string(), i}, std::move(entry)});
    }
}

const Catalogue::Source* Catalogue::FindResource(std::string_view name) {
    // Only sets lying directly in the name's own folder are opened, and none if the name is
    // already known.
    if (!_resources.contains(name))
        OpenSets([own = FolderOf(name)](const std::string& folder) { return folder == own; });
    const auto found = _resources.find(name);
    return found == _resources.end() ? nullptr : &found->second;
}

const Node* Catalogue::ParsedResource(std::string_view name) {
    if (const Source* source = FindResource(name); !source || !source->IsYaml()) return nullptr;
    // Looked up again because FindResource returns a const source and the parsed node is stored
    // here. Map entries don't move, so the returned pointer outlasts later insertions.
    Source& source = _resources.find(name)->second;
    if (!source.parsed) source.parsed = source.Parse();
    return &*source.parsed;
}

std::vector<std::string> Catalogue::ListResources(std::string_view folder) {
    std::string prefix(folder);
    // The slash keeps "ui" from matching "uikit/star". An empty folder stays empty and matches all
    // names.
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    // Must come before the names are gathered, as it adds to the map. Sets in subfolders are
    // opened too.
    OpenSets([&](const std::string& setFolder) { return setFolder.starts_with(prefix); });

    std::vector<std::string> names;
    for (const auto& [name, source] : _resources) {
        if (name.starts_with(prefix)) names.push_back(name);
    }
    std::sort(names.begin(), names.end(),
              [this](const auto& a, const auto& b) { return _resources.at(a).rank < _resources.at(b).rank; });
    return names;
}

}  // namespace engine
