#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Reads a comma-separated table whose first line names the columns. Commas between double quotes stay in their field.
class CSVReader {
public:
    /// Values by column name. A field that reads as a number is kept in its shortest form: 007 is 7.
    using Row = std::map<std::string, std::string>;

    static std::vector<Row> Read(std::string_view data);
};
