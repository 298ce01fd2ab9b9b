#pragma once

// Comma-separated values as spreadsheets write them: fields split by ","
// (or another delimiter, as ";" where the comma is the decimal sign), records
// ended by LF or CR LF, a field in double quotes may hold delimiters, line
// breaks and doubled quotes ("" for "). A byte-order mark at the start, which
// some spreadsheets write, is skipped.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/output_buffer.h"

namespace velmora::cli {

// What is wrong with a record as a whole.
enum class RecordFault : std::uint8_t {
    None,
    StrayQuote,  // a quote that does not open or close a field
    OpenQuote,   // a quote never closed: the record ran to the end of the input
    TooLong,     // longer than kMaxRecordBytes: not read, its one field is its start
};

// One record, its fields pointing into the reader's buffer: they hold until
// the next call of Next. An empty line is a record of one empty field.
struct CsvRecord {
    std::vector<std::string_view> fields;
    // Bit i: field i (of the first 64) is digits and "." alone, as nearly every
    // cell of a batch is, seen so while the line was split: such a cell needs
    // no trimming, is a number as an input box holds it, and never needs
    // quotes when written back (no delimiter is a digit or a point). A bit not
    // set says nothing: the field is to be looked at.
    std::uint64_t numbers = 0;
    std::size_t line = 0;  // where the record starts, from 1
    RecordFault fault = RecordFault::None;
    std::size_t quoteLine = 0;  // for OpenQuote: the line where the quote opened
    std::size_t bytes = 0;      // for TooLong: how long the record was
};

// No design needs a line of a megabyte; a longer one is a broken file, and is
// read past in constant memory.
inline constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;

class CsvReader {
  public:
    // `beforeWait` runs before each read of the input that may wait for more
    // of it: a program that drives this one line by line through a pipe must
    // see the answer to a line before it writes the next.
    explicit CsvReader(std::FILE* input, char delimiter = ',',
                       std::function<void()> beforeWait = {});

    // The next record; false at the end of the input or at a read error. A
    // record cut short by a read error is never returned: it was not read whole.
    bool Next(CsvRecord& record);

    // Whether reading stopped on an error of the input rather than at its end,
    // the errno of that error, and the line of the record it cut.
    bool Failed() const { return error_ != 0; }
    int Error() const { return error_; }
    std::size_t Line() const { return line_; }

  private:
    bool Fill();
    std::size_t ReadSome(char* into, std::size_t size);
    std::optional<std::size_t> RecordEnd() const;
    std::size_t SplitFields(std::size_t recordEnd, CsvRecord& record);
    bool SplitPlain(CsvRecord& record, std::size_t& recordEnd);
    bool SkipLong(CsvRecord& record);

    std::FILE* input_;
    int descriptor_;
    char delimiter_;
    std::array<std::uint8_t, 256> kinds_{};  // each byte's part in a line without quotes
    std::function<void()> beforeWait_;
    // Not filled when made: only what is read into it is ever looked at, and a
    // short batch should not pay for clearing a megabyte.
    std::unique_ptr<char[]> buffer_;
    std::string longStart_;  // the first bytes of a record too long to read
    std::size_t begin_ = 0;  // the first byte not yet parsed
    std::size_t end_ = 0;    // the end of the bytes read
    std::size_t line_ = 1;
    bool atEnd_ = false;
    int error_ = 0;
    bool started_ = false;
};

// Appends `field` to `out`, in double quotes when it holds a comma, a quote, a
// line break or blanks at either end (which some readers would trim), or
// the delimiter.
void AppendCsvField(OutputBuffer& out, std::string_view field, char delimiter = ',');

}  // namespace velmora::cli
