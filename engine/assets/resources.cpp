/*
 * Loads templates and data assets by name, finds the data folders and checks all content.
 * LoadResource does the work on first request: it parses, expands and builds, and keeps the result
 * in one cache. A "class" key at the top makes a data asset, and its absence a template object.
 * The cache entry exists before it is filled, which lets circular references end. Texts bypass the
 * cache and are read anew on each call.
 */
#include "engine/assets/resources.h"

#include <map>

#include "engine/assets/catalogue.h"
#include "engine/assets/expansion.h"
#include "engine/assets/fields.h"
#include "engine/assets/object_builder.h"
#include "engine/base/class_table.h"
#include "engine/scene/lifecycle.h"

namespace engine {

namespace detail {
extern const char* const kBuildContentFolder;
extern const char* const kBuildBakedFolder;
extern const char* const kDataBesideProgram;
extern const char* const kInstalledData;
}  // namespace detail

namespace {

namespace fs = std::filesystem;

/// At most one of the two is set.
struct Loaded {
    // The cache owns the template and hands out mere references to it, while a data asset is
    // shared with whoever loaded it.
    std::unique_ptr<SceneObject> root;
    std::shared_ptr<DataAsset> data;
};

// Never destroyed, so no resource is torn down among the other statics at exit. A map also keeps
// its entries in place when others are added, which LoadResource relies on; std::less<> allows a
// search by string_view without making a string.
std::map<std::string, Loaded, std::less<>>& Cache() {
    static auto& cache = *new std::map<std::string, Loaded, std::less<>>;
    return cache;
}

// Made on first use, so classes can register before the statics of this file are set up.
ClassTable<DataAsset::Factory>& DataClasses() {
    static ClassTable<DataAsset::Factory> classes;
    return classes;
}

std::shared_ptr<DataAsset> CreateNamedBy(const Node& className) {
    auto asset = DataAsset::Create(className.AsText());
    // Fails on the class name's own node, so the message gives that line.
    if (!asset) className.Fail("there is no data class '" + className.AsText() + "'");
    return asset;
}

void Fill(DataAsset& asset, const Node& node, const ReadContext& context) {
    // If reading throws, OnLoaded does not run.
    Fields::Of(asset).Read(node, context, "class");
    asset.OnLoaded();
}

// The resource is in the cache before its fields are read, so it may refer to itself, or to one that refers back.
void LoadInto(Loaded& loaded, std::string_view name) {
    const Node* source = Catalogue::Get().ParsedResource(name);
    if (!source) return;
    Node node = Expand(*source);
    if (const Node* className = node.Find("class")) {
        loaded.data = CreateNamedBy(*className);
        // Set before the fields are read, so that OnLoaded can already ask for the name.
        loaded.data->SetResourceName(std::string(name));
        Fill(*loaded.data, node, {});
        return;
    }
    // Asks the source and not the expanded node, so a name that came in by expansion gives way to
    // the resource's own: "enemies/bat" is called "bat". Without a slash, rfind gives npos, adding
    // 1 wraps to 0, and the whole name is used.
    if (!source->Find("name")) node.Set("name", Node::Text(std::string(name.substr(name.rfind('/') + 1))));
    ObjectBuilder builder;
    // The root is stored before ReadFields, so a field that loads this same resource finds the
    // object and not null.
    loaded.root = builder.Build(node);
    builder.ReadFields();
    SceneObject* const root = loaded.root.get();
    Lifecycle::FinishLoading({&root, 1});
}

const Loaded& LoadResource(std::string_view name) {
    static const Loaded nothing;
    if (const auto cached = Cache().find(name); cached != Cache().end()) return cached->second;
    // An unknown name leaves no entry behind, so it is looked up again the next time.
    if (!Resources::Exists(name)) return nothing;
    // This reference must outlive nested loads, which add entries of their own while LoadInto
    // runs.
    Loaded& loaded = Cache()[std::string(name)];
    // After a failure the entry stays with whatever had been made, and later calls return that
    // without another try.
    ReportingBadContent([&] { LoadInto(loaded, name); });
    return loaded;
}

struct DataFolders {
    fs::path content, baked;
};

// A program in the build folder plays what was just baked there. An installed one looks beside itself first, so that
// the installed tree may be moved, then where it was installed to, and never in a build folder.
DataFolders FindDataFolders() {
    std::error_code error;
    // With an error code, a failed read gives an empty path and does not throw; the search then
    // goes on to the other places.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path buildFolder = fs::path(detail::kBuildBakedFolder).parent_path();
    // Compares the folders themselves and not their spelling, so links and ".." make no
    // difference.
    if (fs::equivalent(programFolder, buildFolder, error))
        return {detail::kBuildContentFolder, detail::kBuildBakedFolder};
    std::vector<fs::path> tried;
    for (const fs::path& data :
         {(programFolder / detail::kDataBesideProgram).lexically_normal(), fs::path(detail::kInstalledData)}) {
        if (fs::is_directory(data / "content", error) && fs::is_directory(data / "baked", error))
            return {data / "content", data / "baked"};
        // Both candidates can be the same folder, which the message should name once.
        if (std::ranges::find(tried, data) == tried.end()) tried.push_back(data);
    }
    std::string places;
    for (const fs::path& data : tried) places += (places.empty() ? "" : " or ") + data.string();
    throw std::runtime_error("The game's pictures and sounds are missing: there are none in " + places +
                             ". Install the game again.");
}

const DataFolders& Data() {
    // If the search throws, the static stays unset and the next call searches again.
    static const DataFolders folders = FindDataFolders();
    return folders;
}

}  // namespace

std::string DataAsset::Name() const {
    return _resourceName.substr(_resourceName.rfind('/') + 1);
}

void DataAsset::Register(const std::type_info& type, Factory factory) {
    DataClasses().Add(type, factory);
}

std::shared_ptr<DataAsset> DataAsset::Create(std::string_view className) {
    const Factory factory = DataClasses().Find(className);
    return factory ? factory() : nullptr;
}

std::shared_ptr<DataAsset> detail::ReadDataAsset(const Node& node, const ReadContext& context,
                                                 DataAsset::Factory createDefault) {
    // A single value names a shared resource. Anything else is a record written in place, made
    // afresh on each read, with its own "class" or else the default one.
    if (node.IsScalar()) return Resources::LoadData(node.AsText());
    auto asset = node.Find("class") ? CreateNamedBy(node.At("class")) : createDefault();
    if (asset) Fill(*asset, node, context);
    return asset;
}

bool Resources::Exists(std::string_view name) {
    return Catalogue::Get().FindResource(name) != nullptr;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    return Catalogue::Get().ListResources(folder);
}

Ref<SceneObject> Resources::LoadTemplate(std::string_view name) {
    // Null for a data asset, as LoadData is for a template.
    return LoadResource(name).root.get();
}

std::shared_ptr<DataAsset> Resources::LoadData(std::string_view name) {
    return LoadResource(name).data;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    const Catalogue::Source* source = Catalogue::Get().FindResource(name);
    std::optional<std::string> text;
    // YAML resources give no text, and a failed read leaves the result empty.
    if (source && !source->IsYaml()) ReportingBadContent([&] { text = source->ReadText(); });
    return text;
}

const fs::path& Content::SourceFolder() {
    return Data().content;
}

const fs::path& Content::BakedFolder() {
    return Data().baked;
}

void Content::AddScene(const std::string& name, const std::string& yaml) {
    Catalogue::Get().AddScene(name, Node::ParseYaml(yaml, name));
}

void Content::AddResource(const std::string& name, const std::string& yaml) {
    // The text is parsed before anything is replaced, so bad YAML throws and leaves the earlier
    // content as it was.
    Catalogue::Get().AddResource(name, Node::ParseYaml(yaml, name));
    // Makes the next load build from the new content. This destroys a cached template, while data
    // assets already handed out live on with their holders.
    Cache().erase(name);
}

std::vector<std::string> Content::SceneNames() {
    return Catalogue::Get().SceneNames();
}

std::vector<std::string> Content::Check() {
    std::vector<std::string> problems;
    const int listener = Log::AddListener([&](LogLevel level, std::string_view message) {
        // A fault in a resource that several scenes use may be logged many times, but is listed
        // once.
        const bool isNew = std::find(problems.begin(), problems.end(), message) == problems.end();
        if (level >= LogLevel::Fault && isNew) problems.emplace_back(message);
    });
    for (const std::string& name : Resources::List("")) LoadResource(name);
    for (const std::string& name : SceneNames()) {
        // Owns the scene's objects until the end of this round, while FinishLoading works on plain
        // pointers to them.
        const auto owners = BuildScene(name);
        std::vector<SceneObject*> roots;
        for (const auto& root : owners) roots.push_back(root.get());
        Lifecycle::FinishLoading(roots);
    }
    // The listener holds a reference to the local list, so it must be gone before the function
    // returns.
    Log::RemoveListener(listener);
    return problems;
}

}  // namespace engine
