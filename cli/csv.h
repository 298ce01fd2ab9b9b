#pragma once

// Comma-separated values as spreadsheets write them: fields split by ",",
// records ended by LF or CR LF, a field in double quotes may hold commas, line
// breaks and doubled quotes ("" for "). A byte-order mark at the start, which
// some spreadsheets write, is skipped.

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/output_buffer.h"

namespace velmora::cli {

// One record, its fields pointing into the reader's buffer: they hold until
// the next call of Next.
struct CsvRecord {
    std::vector<std::string_view> fields;
    std::size_t line = 0;    // where the record starts, from 1
    bool wellFormed = true;  // false: a quote that does not open or close a field
};

class CsvReader {
  public:
    explicit CsvReader(std::FILE* input);

    // The next record that is not an empty line; false at the end of the input.
    bool Next(CsvRecord& record);

    // Whether reading stopped on an error of the input rather than at its end.
    bool Failed() const { return failed_; }

  private:
    bool Fill();
    std::optional<std::size_t> RecordEnd() const;
    std::size_t SplitFields(std::size_t recordEnd, CsvRecord& record);
    bool SplitPlain(CsvRecord& record, std::size_t& recordEnd);

    std::FILE* input_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;  // the first byte not yet parsed
    std::size_t end_ = 0;    // the end of the bytes read
    std::size_t line_ = 1;
    bool atEnd_ = false;
    bool failed_ = false;
    bool started_ = false;
};

// Appends `field` to `out`, in double quotes when it holds a comma, a quote, a
// line break or blanks at either end (which some readers would trim).
void AppendCsvField(OutputBuffer& out, std::string_view field);

}  // namespace velmora::cli
