/*
 * Turns the content of a text file into a flat list of keys and texts and looks keys up in it.
 * `TryParse` chooses the reader by format and returns a new table through `result`. XML and JSON
 * content holds one language, while a CSV sheet has a column for each and needs the language's
 * name to pick one.
 */
#include "core/localization/localization_text.h"

#include "core/localization/csv_reader.h"
#include "core/runtime/debug.h"
#include "engine/assets/fields.h"
#include "engine/base/text.h"
#include "engine/storage/xml.h"

using namespace engine;

namespace {

constexpr const char* kKeyColumn = "Keys";

std::shared_ptr<LocalizationText> FromXml(const std::string& content) {
    const XmlElement root = XmlElement::Parse(content);
    // Thrown through `TryParse` to its caller; `LoadableLangText::Parse` catches it and reports
    // it.
    if (root.name != "LocalizationText") throw std::runtime_error("<" + root.name + "> is not a table of texts");
    const auto table = std::make_shared<LocalizationText>();
    for (const XmlElement& list : root.children) {
        // Several `data` lists are joined into one table in file order, and elements of other
        // names are skipped.
        if (list.name != "data") continue;
        for (const XmlElement& entry : list.children) {
            if (entry.name == "String") table->data.push_back({entry.Attribute("key"), entry.Attribute("text")});
        }
    }
    return table;
}

std::shared_ptr<LocalizationText> FromCsv(const std::string& content, const std::string& column) {
    const std::vector<CSVReader::Row> rows = CSVReader::Read(content);
    // Rows are maps from column name to cell, so the first row shows whether the language has a
    // column. Asking for "Russian" in a sheet that lacks it gives null, which `TryParse` turns
    // into false.
    if (rows.empty() || !rows.front().contains(column)) return nullptr;
    const auto table = std::make_shared<LocalizationText>();
    for (const CSVReader::Row& row : rows) {
        // `at` throws on a missing column, so incomplete rows are left out before it is called.
        if (!row.contains(kKeyColumn) || !row.contains(column)) continue;
        table->data.push_back({std::string(Trim(row.at(kKeyColumn))), std::string(Trim(row.at(column)))});
    }
    return table;
}

}  // namespace

void LocalTextData::Describe(Fields& fields) {
    fields.Optional("key", key);
    fields.Optional("text", text);
}

void LocalizationText::Describe(Fields& fields) {
    fields.Optional("data", data);
}

std::string LocalizationText::Get(const std::string& key, const std::string& defVal) const {
    // A linear search, in which the first of several equal keys wins. An entry that is found is
    // returned even if its text is empty; the default is only for absent keys.
    const auto entry = std::ranges::find(data, key, &LocalTextData::key);
    if (entry != data.end()) return entry->text;
    // If "play_btn" is absent and the default is "Play", the caller gets "Play" and nothing is
    // logged; the error below is for callers without a default.
    if (!defVal.empty()) return defVal;
    WEQDebugExtensions::Error(WEQDebug::Localization, "Text with key '" + key + "'  does not exist .");
    return empty;
}

bool LocalizationText::TryParse(const std::string& content, TextFormat format,
                                std::shared_ptr<LocalizationText>& result, const std::string& lang_key) {
    // Reset first, so that neither a failure nor an exception leaves the caller with a table from
    // an earlier attempt.
    result = nullptr;
    switch (format) {
        case TextFormat::JsonSingleRoot:
        case TextFormat::JsonSeveralRoot:
            result = std::make_shared<LocalizationText>(FromJson<LocalizationText>(content));
            break;
        case TextFormat::XmlSingleRoot:
        case TextFormat::XmlSeveralRoot:
            result = FromXml(content);
            break;
        case TextFormat::Obsolete:
            result = FromCsv(content, lang_key);
            break;
        case TextFormat::none:
            break;
    }
    return result != nullptr;
}
