#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// The stored settings: whole numbers, fractions and texts by key, kept in one file of the data folder.
/// A key that is missing, or holds another type, reads as the fallback. Changes reach the disk at `Save`,
/// which the engine also calls at each scene load, pause and quit. A stored value that is no setting (a nest, a
/// number beyond its type) is left out with a log line, the file as it was kept as "settings.json.bad"; a file that
/// is no object of settings is set aside whole.
class Prefs {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    /// Sets a text that is dear to make, such as an encoded picture, which `make` makes only when it is first needed:
    /// read, or written to the disk. Until then the key is there; a set, a delete or a reload in the meantime drops it,
    /// so `make` must not depend on what may change before then. A `make` that throws is logged, and leaves the key as
    /// it was before.
    static void SetStringWhenNeeded(std::string_view key, std::function<std::string()> make);

    /// Marks a key as a tally that the player builds up, such as coins or a best score. There a whole number beyond an
    /// int reads as the nearest end of one, where under any other key it is no setting; a fraction, which another key
    /// keeps as a float, is none there. A key ending in '*' marks every key that begins with the rest. The file is
    /// judged as it is first read, so declare from ENGINE_REGISTER.
    static void DeclareCount(std::string_view key);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    using FileText = std::pair<std::filesystem::path, std::string>;

    /// Holds back every save while one lives, and as the last of them ends, saves once what was held: what is set
    /// meanwhile, such as a price and what it buys, reaches the disk in one write or not at all.
    class OneWrite {
    public:
        OneWrite();
        ~OneWrite();
        OneWrite(const OneWrite&) = delete;
        OneWrite& operator=(const OneWrite&) = delete;
    };

    /// Writes the file if anything changed. A failure is logged, and tried again by the next call.
    static void Save();
    /// Writes `files` and, if anything changed, the settings, all in one write: after a kill at any moment, either all
    /// of them are new or none is. False when it failed, which is logged; the settings are then tried again by the next
    /// save. Inside a `OneWrite` the files wait for its end with the settings, and true says only that.
    static bool SaveWith(std::vector<FileText> files);
    /// For a save that writes the settings together with other files: the file and its new text, with every text set
    /// to be made when needed made, when anything changed, after which the caller writes it and calls `Saved`.
    static std::optional<FileText> Unsaved();
    static void Saved();
    /// Forgets unsaved changes, as a restart would: the next use reads the file again.
    static void Reload();
};

}  // namespace engine
