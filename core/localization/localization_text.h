#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/startup/settings_types.h"

namespace engine {
class Fields;
}

struct LocalTextData {
    std::string key;
    std::string text;

    void Describe(engine::Fields& fields);
};

/// The texts of one language. Keys are compared exactly, and the first of two equal ones counts.
struct LocalizationText {
    static constexpr const char* empty = "####";

    std::vector<LocalTextData> data;
    Languages::Language loaded_lang = Languages::Language::None;

    void Describe(engine::Fields& fields);
    /// With an empty default, a missing key is an error.
    std::string Get(const std::string& key, const std::string& defVal) const;

    /// Throws on JSON or XML that is not well formed. `lang_key` picks the column of a comma-separated table.
    static bool TryParse(const std::string& content, TextFormat format, std::shared_ptr<LocalizationText>& result,
                         const std::string& lang_key);
};
