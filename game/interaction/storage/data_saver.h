#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/flow/progress/json_helper.h"

/// The file side of a DataSaver. A stored flag ties each file to the settings: once those have been wiped, the next
/// read deletes the file instead of loading it.
class ListFiles {
public:
    ListFiles();
    void ClearData(const std::string& fileName) const;

protected:
    std::filesystem::path PathOf(const std::string& fileName) const;
    void DropIfOrphaned(const std::string& fileName) const;
    /// False when there is no file, or when `parse` throws, in which case the file is set aside.
    bool Load(const std::string& fileName, const std::function<void(const std::string&)>& parse) const;
    bool Store(const std::string& fileName, const std::string& json) const;

private:
    std::filesystem::path _txtFile;
};

/// A list of described records in a JSON file of its own. All savers of one record type share the list last seen.
template <class T>
class DataSaver : public ListFiles {
public:
    using List = std::vector<T>;

    /// Nothing when there is no file.
    std::optional<List> ReadFile(const std::string& fileName) {
        DropIfOrphaned(fileName);
        if (!LoadList(fileName)) return std::nullopt;
        engine::Log::Info("File" + PathOf(fileName).string() + " exist");
        return _list;
    }

    /// The list last seen when there is no file.
    std::optional<List> GetList(const std::string& fileName) {
        DropIfOrphaned(fileName);
        LoadList(fileName);
        return _list;
    }

    /// Appends.
    void WriteFile(const T& record, const std::string& fileName) {
        if (!LoadList(fileName)) _list.emplace();
        _list->push_back(record);
        if (StoreList(fileName)) engine::Log::Info("Data writed to path " + PathOf(fileName).string());
    }

    /// Replaces.
    void WriteFile(List list, const std::string& fileName) {
        _list = std::move(list);
        StoreList(fileName);
    }

private:
    bool LoadList(const std::string& fileName) {
        return Load(fileName, [](const std::string& json) { _list = Tools::JsonHelper::FromJson<T>(json); });
    }
    bool StoreList(const std::string& fileName) { return Store(fileName, Tools::JsonHelper::ToJson(*_list, true)); }

    static inline std::optional<List> _list;
};
