#pragma once

// The program's CSV output read back by its own reader, line by line and by
// column name.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "cli/csv.h"

namespace velmora::testing {

// All lines of a CSV text, each as its fields.
inline std::vector<std::vector<std::string>> CsvLines(const std::string& text,
                                                      char delimiter = ',') {
    std::FILE* file = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
    cli::CsvReader reader(file, delimiter);
    cli::CsvRecord record;
    std::vector<std::vector<std::string>> lines;
    while (reader.Next(record)) {
        EXPECT_EQ(record.fault, cli::RecordFault::None);
        lines.emplace_back(record.fields.begin(), record.fields.end());
    }
    std::fclose(file);
    return lines;
}

// The header's columns with the fields of one line.
inline std::map<std::string, std::string> Columns(const std::vector<std::string>& header,
                                                  const std::vector<std::string>& line) {
    EXPECT_EQ(header.size(), line.size());
    std::map<std::string, std::string> columns;
    for (std::size_t i = 0; i < std::min(header.size(), line.size()); ++i) {
        columns[header[i]] = line[i];
    }
    return columns;
}

}  // namespace velmora::testing
