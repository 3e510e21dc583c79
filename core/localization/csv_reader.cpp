/*
 * Turns comma-separated text into one map per line, keyed by the names on the first line. Read
 * cuts the text into lines, SplitFields cuts a line into raw fields with their quotes still on,
 * and ValueOf then cleans each value.
 */
#include "core/localization/csv_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/text.h"

using namespace engine;

namespace {

/// A comma separates two fields when an even number of quotes follows it.
std::vector<std::string> SplitFields(std::string_view line) {
    std::vector<std::string> fields(1);
    // In a,"b,c",d the first comma has two quotes ahead and splits; the second has one ahead and
    // stays in its field.
    auto quotesAhead = std::ranges::count(line, '"');
    for (const char letter : line) {
        if (letter == '"') --quotesAhead;
        if (letter == ',' && quotesAhead % 2 == 0) {
            fields.emplace_back();
        } else {
            fields.back() += letter;
        }
    }
    return fields;
}

std::string ValueOf(std::string field) {
    // An empty field, or one of quotes alone, ends up empty without a special case: npos erases to
    // the end, and npos + 1 is 0.
    field.erase(0, field.find_first_not_of('"'));
    field.erase(field.find_last_not_of('"') + 1);
    std::erase(field, '\\');
    if (const auto whole = ParseInteger(field); whole && std::in_range<int>(*whole)) return std::to_string(*whole);
    const auto number = ParseNumber(field);
    return number && std::isfinite(*number) ? fmt::format("{}", static_cast<float>(*number)) : field;
}

}  // namespace

std::vector<CSVReader::Row> CSVReader::Read(std::string_view data) {
    // A break of two characters leaves an empty line, which is skipped like any other.
    const std::vector<std::string> lines = Split(ReplaceAll(data, "\r", "\n"), '\n');
    if (lines.size() < 2) return {};
    const std::vector<std::string> columns = SplitFields(lines.front());

    std::vector<Row> rows;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string> fields = SplitFields(lines[line]);
        // Tested while the quotes are still on, so a line that starts with "" is kept.
        if (fields.front().empty()) continue;
        Row& row = rows.emplace_back();
        // A short line leaves its missing columns out of the row, and surplus fields are dropped.
        for (std::size_t i = 0; i < std::min(columns.size(), fields.size()); ++i) row[columns[i]] = ValueOf(fields[i]);
    }
    return rows;
}
