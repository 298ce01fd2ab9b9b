#pragma once

// Tables of cases kept in tests/cases, so that the desktop's tests and the
// page's tests run the very same cases: one case a line, its fields separated
// by tabs, "#" starting a comment line.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace velmora::testing {

using CaseRow = std::vector<std::string>;

// The rows of tests/cases/<name>, each with at least `fields` fields (a shorter
// line gets empty ones). Fails the test when the file is missing or holds no case.
inline std::vector<CaseRow> ReadCaseTable(const std::string& name, std::size_t fields) {
    std::ifstream file(std::string(VELMORA_CASES_DIR) + "/" + name, std::ios::binary);
    std::vector<CaseRow> rows;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        CaseRow row;
        std::size_t start = 0;
        for (std::size_t tab = line.find('\t'); tab != std::string::npos;
             tab = line.find('\t', start)) {
            row.push_back(line.substr(start, tab - start));
            start = tab + 1;
        }
        row.push_back(line.substr(start));
        if (row.size() < fields) {
            row.resize(fields);
        }
        rows.push_back(std::move(row));
    }
    EXPECT_FALSE(rows.empty()) << "no cases in tests/cases/" << name;
    return rows;
}

}  // namespace velmora::testing
