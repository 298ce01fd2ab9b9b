// What velmora-calc reads: CSV as spreadsheets write it, and sweeps counted in
// decimal.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/csv.h"
#include "cli/output_buffer.h"
#include "cli/sweep.h"

namespace velmora::cli {
namespace {

using enum RecordFault;

// The tests hand literal texts to the CSV reader, the CSV writer and the sweep parser, and compare
// what comes out with tables of expected results. ReadAll drives CsvReader over an in-memory
// stream and copies what it yields into ReadRecord values, which compare whole with ==. The test
// of number marks runs the reader itself, since ReadRecord does not carry them. The writing tests
// let an OutputBuffer fill a zeroed string through such a stream, and look at the string only
// after the buffer is gone and the stream closed.
struct ReadRecord {
    std::vector<std::string> fields;
    std::size_t line;
    RecordFault fault = None;
    // Stays 0 unless a quote is left open, so the expected tables can omit it.
    std::size_t quoteLine = 0;
    bool operator==(const ReadRecord&) const = default;
};

std::vector<ReadRecord> ReadAll(const std::string& text, char delimiter = ',') {
    // The cast only satisfies fmemopen's non-const parameter: a stream opened "rb" does not write
    // to the text. The stream reads the string's own bytes, so the text must outlive it.
    std::FILE* file = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
    CsvReader reader(file, delimiter);
    CsvRecord record;
    std::vector<ReadRecord> records;
    while (reader.Next(record)) {
        // The same record is passed to each Next, so its fields are copied into strings of their
        // own before the next call.
        records.push_back({{record.fields.begin(), record.fields.end()},
                           record.line,
                           record.fault,
                           record.quoteLine});
    }
    // The loop ends on any false from Next; this check tells the end of the text from a failed
    // read.
    EXPECT_FALSE(reader.Failed());
    std::fclose(file);
    return records;
}

TEST(CsvReader, ReadsWhatSpreadsheetsWrite) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<ReadRecord> records;
        char delimiter = ',';
    };
    // In the stray-quote case, text after a closing quote is dropped ("a"b reads as a), while a
    // quote inside a bare cell is kept (e"f); both set the fault. A quote never closed takes the
    // rest of the text, last line feed included. A hex escape runs on through hex digits, so the
    // character after \xBF must not be one.
    const Case cases[] = {
        {"plain lines", "p,t\n10,0.3\n", {{{"p", "t"}, 1}, {{"10", "0.3"}, 2}}},
        {"carriage returns and no last line feed",
         "p,t\r\n10,\r\n,0.3",
         {{{"p", "t"}, 1}, {{"10", ""}, 2}, {{"", "0.3"}, 3}}},
        {"quotes around commas, quotes and line feeds",
         "\"a,b\",\"say \"\"5\"\"\"\r\n\"two\nlines\",x\n3,4\n",
         {{{"a,b", "say \"5\""}, 1}, {{"two\nlines", "x"}, 2}, {{"3", "4"}, 4}}},
        {"a byte-order mark, and empty lines each a record",
         "\xEF\xBB\xBFp\n\n10\r\n\r\n20\n",
         {{{"p"}, 1}, {{""}, 2}, {{"10"}, 3}, {{""}, 4}, {{"20"}, 5}}},
        {"stray quotes",
         "\"a\"b,c\nd,e\"f\n",
         {{{"a", "c"}, 1, StrayQuote}, {{"d", "e\"f"}, 2, StrayQuote}}},
        {"a quote never closed names its line",
         "p\n1,\"two\nthree\n",
         {{{"p"}, 1}, {{"1", "two\nthree\n"}, 2, OpenQuote, 2}}},
        {"a semicolon between cells of decimal commas",
         "t;E\n\"0,3\";200000\n",
         {{{"t", "E"}, 1}, {{"0,3", "200000"}, 2}},
         ';'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadAll(c.text, c.delimiter), c.records);
    }
}

// The cells the reader marks as numbers are typed and written back without
// another look: a mark on a cell that is not digits and "." alone would type
// it untrimmed or write it unquoted. A quick split of a plain line marks every
// number it holds; other lines need none marked.
TEST(CsvReader, MarksOnlyCellsOfDigitsAndPoints) {
    struct Case {
        std::string text;
        std::vector<std::uint64_t> numbers;  // of each record; empty: only that no mark is wrong
        char delimiter = ',';
    };
    // Seventy cells against a mask of 64 bits: the expected mask is all ones, and the last six
    // cells have no bit.
    std::string wide;
    for (int i = 0; i < 70; ++i) {
        wide += i == 0 ? "7" : ",7";
    }
    // Bit i stands for cell i, from the lowest. The first line marks cells 0, 1 and 7 (10, 0.3 and
    // the lone point), giving 0b10000011; the empty cell, those with spaces, 1e5, -1 and x stay
    // unmarked. A carriage return inside a line also keeps its cell unmarked, as the second case
    // shows.
    const Case cases[] = {
        {"10,0.3,,1 , 2,1e5,-1,.,x\n", {0b10000011}},
        {"5\r\n5\r5\r\n\r\n00\n", {1, 0, 0, 1}},
        {"10;0,3;0.3\n", {0b101}, ';'},
        {"\"10\",0.3\n10,0.3", {}},
        {wide + "\n", {~std::uint64_t{0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::FILE* file = fmemopen(const_cast<char*>(c.text.data()), c.text.size(), "rb");
        CsvReader reader(file, c.delimiter);
        CsvRecord record;
        std::vector<std::uint64_t> numbers;
        while (reader.Next(record)) {
            numbers.push_back(record.numbers);
            // Stops at 64 because shifting a 64-bit value by 64 or more is undefined.
            for (std::size_t i = 0; i < std::min<std::size_t>(record.fields.size(), 64); ++i) {
                const std::string_view field = record.fields[i];
                if (((record.numbers >> i) & 1U) != 0) {
                    EXPECT_TRUE(!field.empty() &&
                                field.find_first_not_of("0123456789.") == std::string_view::npos)
                        << field;
                }
            }
        }
        std::fclose(file);
        if (!c.numbers.empty()) {
            EXPECT_EQ(numbers, c.numbers);
        }
    }
}

// The reader holds a megabyte at a time; a record cut by the end of what it
// holds, quotes and all, must read as if it were not.
TEST(CsvReader, RecordsAcrossItsBufferReadWhole) {
    std::string text;
    const int lines = 70000;  // about 1.5 MB
    for (int i = 0; i < lines; ++i) {
        text += "\"x\"\"y,z\"," + std::to_string(i) + "\n";
    }
    const std::vector<ReadRecord> records = ReadAll(text);
    // The size must be asserted before the loop indexes by line number; a mismatch inside the loop
    // stops the test at once instead of reporting thousands.
    ASSERT_EQ(records.size(), static_cast<std::size_t>(lines));
    for (int i = 0; i < lines; ++i) {
        const ReadRecord expected{{"x\"y,z", std::to_string(i)}, static_cast<std::size_t>(i + 1)};
        ASSERT_EQ(records[static_cast<std::size_t>(i)], expected);
    }
}

TEST(CsvReader, QuotesOnlyWhatNeedsThem) {
    struct Case {
        const char* field;
        const char* written;
    };
    // A space inside a cell needs no quotes, but spaces at its ends do.
    const Case cases[] = {
        {"0.3", "0.3"},
        {"", ""},
        {"σ =", "σ ="},
        {" 計算結果 ", "\" 計算結果 \""},
        {"a,b", "\"a,b\""},
        {"say \"5\"", "\"say \"\"5\"\"\""},
        {"two\nlines", "\"two\nlines\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        std::string written(64, '\0');
        std::FILE* file = fmemopen(written.data(), written.size(), "wb");
        {
            // The inner scope destroys the buffer before fclose, so text it still holds can reach
            // an open stream.
            OutputBuffer out(file);
            AppendCsvField(out, c.field);
        }
        std::fclose(file);
        // Comparing through c_str() stops at the first zero byte, leaving out the unused rest of
        // the string.
        EXPECT_EQ(written.c_str(), std::string(c.written));
    }
}

// Short texts are copied in line, a word or two at a time: every length
// around the sizes of those words comes out whole.
TEST(OutputBuffer, WritesTextsOfEveryLengthWhole) {
    const std::string letters = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ";
    std::string expected;
    std::string written(2048, '\0');
    std::FILE* file = fmemopen(written.data(), written.size(), "wb");
    {
        OutputBuffer out(file);
        // The start moves by size % 5 so that copies begin at differing offsets. The furthest
        // reach is 4 + 39 = 43 of the 46 letters, so substr never cuts a text short. All texts and
        // their bars come to 820 + 41 = 861 bytes, well within the 2048.
        for (std::size_t size = 0; size <= 40; ++size) {
            out.Append(std::string_view(letters).substr(size % 5, size));
            out.Append('|');
            expected += letters.substr(size % 5, size) + "|";
        }
    }
    std::fclose(file);
    EXPECT_EQ(written.c_str(), expected);
}

TEST(Sweep, CountsInDecimalAndTypesAsTheWindowReads) {
    struct Case {
        const char* written;
        std::vector<std::string> values;
        std::optional<int> unitItem;
    };
    // The end is included only when a step lands on it: 0.1 to 0.5 by 0.05 gives nine values, but
    // 1 to 1.05 by 0.1 gives just 1. Values drop trailing zeros and gain a leading one (.5 becomes
    // 0.5). A unit may follow the step or the ends; it is left out of the values and reported as
    // unitItem.
    const Case cases[] = {
        {"t=0.1:0.5:0.05",
         {"0.1", "0.15", "0.2", "0.25", "0.3", "0.35", "0.4", "0.45", "0.5"},
         std::nullopt},
        {"N=5:15:5", {"5", "10", "15"}, std::nullopt},
        {"t=0:1:0.25", {"0", "0.25", "0.5", "0.75", "1"}, std::nullopt},
        {"t=.5:1.5:.5", {"0.5", "1", "1.5"}, std::nullopt},
        {"t=1:1.05:0.1", {"1"}, std::nullopt},
        {"P=100:300:100kgf", {"100", "200", "300"}, 1},
        {"σ=1Pa:2Pa:1", {"1", "2"}, 2},
        {"t=0.000000000000000001:0.000000000000000003:0.000000000000000001",
         {"0.000000000000000001", "0.000000000000000002", "0.000000000000000003"},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        const Checked<Sweep> sweep = Sweep::Parse(c.written);
        ASSERT_TRUE(sweep.ok()) << sweep.failure().message;
        std::vector<std::string> values;
        for (std::uint64_t k = 0; k < sweep.value().Count(); ++k) {
            values.push_back(sweep.value().ValueText(k));
        }
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(sweep.value().unitItem(), c.unitItem);
    }
}

}  // namespace
}  // namespace velmora::cli
