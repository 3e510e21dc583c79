#pragma once

// Which file holds which scene or resource. Files are only parsed when something in them is asked for.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/node.h"

namespace engine {

class Catalogue {
public:
    struct Source {
        std::filesystem::path file;
        /// Sorts a folder's resources by file name, then by their place in the file.
        std::pair<std::string, std::size_t> rank;
        std::optional<Node> parsed;

        bool IsYaml() const { return parsed || file.extension() == ".yaml"; }
        std::string ReadText() const;
        /// Throws ContentError.
        Node Parse() const;
    };

    /// With every place of the game's own content mounted.
    static Catalogue& Get();

    void Mount(const std::filesystem::path& place);
    void AddScene(const std::string& name, Node scene);
    void AddResource(const std::string& name, Node resource);

    bool HasScene(std::string_view name) const { return _scenes.contains(name); }
    Node ParseScene(const std::string& name) const;
    std::vector<std::string> SceneNames() const;

    const Source* FindResource(std::string_view name);
    /// Null when there is no such YAML resource.
    const Node* ParsedResource(std::string_view name);
    std::vector<std::string> ListResources(std::string_view folder);

private:
    using Sources = std::map<std::string, Source, std::less<>>;
    struct UnopenedSet {
        /// Empty, or ending in a slash.
        std::string folder;
        std::filesystem::path file;
    };

    static void Insert(Sources& sources, const std::string& name, Source source);
    template <class Matches>
    void OpenSets(Matches matchesFolder);
    void OpenSet(const UnopenedSet& set);

    Sources _scenes;
    Sources _resources;
    std::vector<UnopenedSet> _unopenedSets;
};

/// Runs `load`; a ContentError is logged as missing content and goes no further. False if there was one.
bool ReportingBadContent(const std::function<void()>& load);

}  // namespace engine
