// velmora-calc where scripts and broken files push it: failed writes, values
// left out, numbers as other programs write them, hostile and cut input, and
// the batches people have.

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/program.h"
#include "tests/cli/csv_lines.h"
#include "tests/cli/json_reader.h"
#include "tests/cli/run_program.h"

namespace velmora::testing {
namespace {

using Output = RunOptions::Output;

// Seven of the nine quantities, which leaves P and sigma to be found.
const std::vector<std::string> kTypical{"p=10", "t=0.3",   "Dm=50",         "h=6",
                                        "N=10", "delta=5", "E=200000N/mm^2"};

// A batch of `lines` typical designs, each line a different wall thickness.
std::string TypicalBatch(int lines) {
    std::string batch = "p,t,Dm,h,N,delta,E,E_unit\n";
    for (int i = 0; i < lines; ++i) {
        // The digits of 100 + i follow the decimal point: t is 0.100 for i = 0 and 0.199 for i =
        // 99. Up to there each line is 33 bytes long, on which the worked position in the
        // read-error test rests.
        batch += "10,0." + std::to_string(100 + i) + ",50,6,10,5,200000,N/mm^2\n";
    }
    return batch;
}

std::size_t Count(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    // Moves on by one byte and not by the length of `part`, so overlapping matches count too: "aa"
    // is found twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(VelmoraCalcFaults, AFailedWriteHasItsOwnStatus) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string input;
        Output output;
        const char* reason;
    };
    // The cases cover one short answer, whose failure may show only when the stream is flushed,
    // and long outputs that fail on the way. The sweep from 0.000001 to 0.5 in steps of 0.000001
    // has 500,000 points.
    const Case cases[] = {
        {"one case into a full disk", kTypical, "", Output::Full, "No space left on device"},
        {"standard output closed", kTypical, "", Output::Closed, "Bad file descriptor"},
        {"a batch into a full disk",
         {"--batch", "-"},
         TypicalBatch(3000),
         Output::Full,
         "No space left on device"},
        {"a long sweep to a reader that has gone",
         {"p=10", "Dm=50", "h=6", "N=10", "delta=5", "E=200000N/mm^2", "--sweep",
          "t=0.000001:0.5:0.000001"},
         "",
         Output::GoneReader,
         "Broken pipe"},
        {"the help into a full disk", {"--help"}, "", Output::Full, "No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = RunCalc(c.args, c.input, {c.output});
        EXPECT_EQ(run.status, cli::kStatusWriteFailed);
        // Exactly one message: a batch or sweep that goes on after the first failed write must not
        // repeat it for each line.
        EXPECT_EQ(Count(run.err, "writing the output failed"), 1U) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    }
}

TEST(VelmoraCalcFaults, NothingToCalculateSaysWhatToGive) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
        const char* said;
    };
    // Status 2 goes with a command line that gives nothing at all, 3 with a set of quantities that
    // leads to no calculation. With p alone the other eight quantities are listed as unknown; with
    // all nine given none is left.
    const Case cases[] = {
        {"no arguments", {}, 2, "Usage: velmora-calc"},
        {"δ forgotten",
         {"p=10", "t=0.3", "Dm=50", "h=6", "N=10", "E=200000N/mm^2"},
         3,
         "the catalogue has no calculation that finds P, sigma and delta together; give one of "
         "P, sigma or delta as well (one fewer to find)"},
        {"one quantity alone",
         {"p=10"},
         3,
         "finds P, sigma, t, Dm, h, N, delta and E together; give at least 2 more, such as P and "
         "sigma"},
        {"everything given",
         {"P=1N", "sigma=2Pa", "p=1", "t=1", "Dm=1", "h=1", "N=1", "delta=1", "E=1N/mm^2"},
         3,
         "nothing to find: every quantity is given"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = RunCalc(c.args);
        EXPECT_EQ(run.status, c.status);
        // Standard output stays empty, so a script reading it cannot take the explanation for a
        // result.
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        // The Japanese word means the developer; the message must not send the user to one.
        EXPECT_EQ(run.err.find("開発元"), std::string::npos) << "no developer to tell";
    }
}

// A value the window counts as not filled in is never made a quantity to
// find: the case fails and names it, and the other cases go on.
TEST(VelmoraCalcFaults, AValueNotGivenIsAnErrorOfItsCase) {
    // Here delta=0 is typed as a value, so the program must not quietly find delta together with P
    // and sigma.
    const ProgramRun one =
        RunCalc({"p=10", "t=0.3", "Dm=50", "h=6", "N=10", "delta=0", "E=200000N/mm^2", "--json"});
    EXPECT_EQ(one.status, 2);
    // Cuts off the line break after the object. With empty output the count wraps around and
    // substr gives an empty text instead of throwing.
    const std::optional<Json> object = JsonReader(one.out.substr(0, one.out.size() - 1)).Read();
    ASSERT_TRUE(object.has_value()) << one.out;
    EXPECT_EQ((*object)["error"].Text(), "0 counts as not given; leave delta out to find it");
    EXPECT_EQ((*object)["inputs"]["delta"].Text(), "0");

    // The sweep has the points t = 0, 0.1 and 0.2, which with the header make four lines. Only the
    // first point fails, yet the status of the whole run is 2.
    const ProgramRun sweep = RunCalc({"p=10", "Dm=50", "h=6", "N=10", "delta=5", "E=200000N/mm^2",
                                      "--sweep", "t=0:0.2:0.1", "--csv"});
    EXPECT_EQ(sweep.status, 2);
    const auto points = CsvLines(sweep.out);
    ASSERT_EQ(points.size(), 4U) << sweep.out;
    EXPECT_EQ(Columns(points[0], points[1]).at("error"),
              "0 counts as not given; leave t out to find it");
    // The code is made of the digits of the quantities found, 1 for P and 2 for sigma; the last
    // point is still calculated after the failed one.
    EXPECT_EQ(Columns(points[0], points[3]).at("code"), "12");
    EXPECT_NE(sweep.err.find("velmora-calc: t=0: 0 counts as not given"), std::string::npos)
        << sweep.err;

    // Four lines in turn: a zero, an empty cell, a line of empty cells and a good one. Each keeps
    // its place in the output, so results can be matched to the input by position.
    const ProgramRun batch = RunCalc({"--batch", "-"},
                                     "p,t,Dm,h,N,delta,E,E_unit\n"
                                     "10,0.3,50,6,10,0,200000,N/mm^2\n"
                                     "10,0.3,50,,10,5,200000,N/mm^2\n"
                                     ",,,,,,,\n"
                                     "10,0.3,50,6,10,5,200000,N/mm^2\n");
    EXPECT_EQ(batch.status, 2);
    const auto lines = CsvLines(batch.out);
    ASSERT_EQ(lines.size(), 5U) << batch.out;
    const std::vector<std::string> errors{"0 counts as not given; leave delta out to find it",
                                          "an empty h counts as not given; leave h out to find it",
                                          "empty", ""};
    for (std::size_t i = 0; i < errors.size(); ++i) {
        EXPECT_EQ(Columns(lines[0], lines[i + 1]).at("error"), errors[i]);
    }
    // The line of empty cells is marked in the error column but adds nothing to standard error;
    // only the zero and the empty h are reported there.
    EXPECT_EQ(Count(batch.err, "counts as not given"), 2U) << "an empty line is no error";
}

// A cell that cannot be read stops its line, but the echo of the line shows
// every cell as it was read, and says why in plain words.
TEST(VelmoraCalcFaults, EveryCellIsEchoedAsRead) {
    // The comma is the delimiter here, so "0,3" and "200,000" arrive as single cells only because
    // they are quoted, and neither is then read as a number. The last line carries its unit inside
    // the E cell.
    const ProgramRun run = RunCalc({"--batch", "-", "--out", "sigma=N/mm^2"},
                                   "p,t,Dm,h,N,delta,E\n"
                                   "10,\"0,3\",50,6,10,5,200000\n"
                                   "10,0.3,50,6,10,5,\"200,000\"\n"
                                   "10,3e-1,50,6,10,5,2e5MPa\n");
    const auto lines = CsvLines(run.out);
    ASSERT_EQ(lines.size(), 4U) << run.out;
    const auto first = Columns(lines[0], lines[1]);
    // Dm, h and E stand after the cell that failed; their echo shows that the line is not cut off
    // at the first fault.
    for (const auto& [column, cell] : std::map<std::string, std::string>{
             {"p", "10"}, {"t", "0,3"}, {"Dm", "50"}, {"h", "6"}, {"E", "200000"}}) {
        EXPECT_EQ(first.at(column), cell) << column;
    }
    EXPECT_NE(first.at("error").find("\"0,3\" is not a number (t)"), std::string::npos)
        << first.at("error");
    EXPECT_NE(Columns(lines[0], lines[2]).at("error").find("\"200,000\" is not a number (E)"),
              std::string::npos);
    const auto notation = Columns(lines[0], lines[3]);
    EXPECT_EQ(notation.at("t"), "3e-1");
    // The unit typed as MPa comes back under its other spelling, N/mm^2, while t above keeps the
    // spelling of the input.
    EXPECT_EQ(notation.at("E_unit"), "N/mm^2");
    EXPECT_EQ(notation.at("P@P"), "456.4355") << "E-notation reads as the plain decimal";
}

TEST(VelmoraCalcFaults, UnitsLeftToTheDefaultAreSaidOrRefused) {
    // Both lines leave out the unit of E, the second also writing the number in another notation.
    const std::string batch = "p,t,Dm,h,N,delta,E\n10,0.3,50,6,10,5,200000\n10,0.3,50,6,10,5,2e5\n";
    const ProgramRun said = RunCalc({"--batch", "-"}, batch);
    EXPECT_EQ(said.status, 0);
    EXPECT_EQ(said.err,
              "velmora-calc: line 2: E=200000 has no unit and is taken in N/mm^2, the window's "
              "default; so is any other E without one\n");

    const ProgramRun strict = RunCalc({"--batch", "-", "--strict-units"}, batch);
    EXPECT_EQ(strict.status, 2);
    // With the option the missing unit is an error of each line, so both lines carry it, where the
    // notice before was given once.
    EXPECT_EQ(Count(strict.out, "--strict-units asks for one"), 2U) << strict.out;
}

// Runs the program in this process with a batch that fails to read after
// `goodBytes`, as a disk or a pipe can fail in the middle of a file.
cli::Streams FailingInput(const std::string& text, std::size_t goodBytes, std::FILE* out,
                          std::FILE* err) {
    struct Source {
        std::string text;
        std::size_t at = 0;
        std::size_t good = 0;
    };
    // Static because the stream returned keeps a pointer to it after this function ends. A second
    // call overwrites it, so only one such stream can be in use at a time.
    static Source source;
    source = {text, 0, goodBytes};
    cookie_io_functions_t io{};
    // A lambda without captures converts to the plain function pointer that the C interface takes;
    // its state comes in through the cookie.
    io.read = [](void* cookie, char* into, std::size_t size) -> ssize_t {
        Source& s = *static_cast<Source*>(cookie);
        // Returns -1 with errno set, since 0 would mean an ordinary end of file and the cut line
        // could pass for the last one.
        if (s.at >= s.good) {
            errno = EIO;
            return -1;
        }
        // Gives at most 1000 bytes a call, so the reader also has to join lines across short
        // reads. With 2029 good bytes and a large enough buffer the calls give 1000, 1000 and 29
        // bytes, then the error.
        const std::size_t n = std::min({size, s.good - s.at, std::size_t{1000}});
        std::memcpy(into, s.text.data() + s.at, n);
        s.at += n;
        return static_cast<ssize_t>(n);
    };
    // Only the read function is set; closing the stream needs none, as the source is static.
    return {fopencookie(&source, "r", io), out, err};
}

TEST(VelmoraCalcFaults, ALineCutByAReadErrorIsNeverCalculated) {
    const std::string batch = TypicalBatch(100);
    const std::size_t cut = batch.find("200000", 2000) + 4;  // in the middle of an E
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const cli::Streams streams = FailingInput(batch, cut, out, err);
    const std::vector<std::string_view> args{"--batch", "-"};
    // Called in this process, as a stream made by fopencookie cannot be handed to a spawned
    // program.
    const int status = cli::RunProgram(args, streams);
    std::fclose(streams.in);
    // Works because each file was only written to, so its position is its length. It also closes
    // the file, so it can be used once for each.
    const auto text = [](std::FILE* file) {
        std::string read(static_cast<std::size_t>(std::ftell(file)), '\0');
        std::rewind(file);
        EXPECT_EQ(std::fread(read.data(), 1, read.size(), file), read.size());
        std::fclose(file);
        return read;
    };
    const std::string written = text(out);
    const std::string said = text(err);
    EXPECT_EQ(status, 2);
    const auto lines = CsvLines(written);
    const std::size_t whole = static_cast<std::size_t>(
        std::count(batch.begin(), batch.begin() + static_cast<std::ptrdiff_t>(cut), '\n'));
    ASSERT_EQ(lines.size(), whole) << "the header and each line read whole, not the one cut";
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // A cut line that was calculated after all would show an E of 2000 here.
        EXPECT_EQ(Columns(lines[0], lines[i]).at("E"), "200000");
    }
    EXPECT_NE(said.find("reading the batch failed at line " + std::to_string(whole + 1) +
                        ", which is not calculated: " + std::strerror(EIO)),
              std::string::npos)
        << said;
}

TEST(VelmoraCalcFaults, HostileBatchesAreMarkedAndReadPast) {
    // A line of three mebibytes between two good ones.
    const std::string huge = "p,t,Dm,h,N,delta,E,E_unit\n10,0.3,50,6,10,5,200000,N/mm^2\n" +
                             std::string(3 << 20, '7') + "\n10,0.3,50,6,10,5,200000,N/mm^2\n";
    // The long line is the third of four, and each of them gives one line of output, the header
    // included.
    const ProgramRun run = RunCalc({"--batch", "-"}, huge);
    EXPECT_EQ(run.status, 2);
    const auto lines = CsvLines(run.out);
    ASSERT_EQ(lines.size(), 4U);
    // Small limits on both outputs show that a message or an echo quotes at most a short part of a
    // bad line.
    EXPECT_LT(run.out.size(), 2000U) << "the long line is not echoed whole";
    EXPECT_LT(run.err.size(), 400U) << run.err;
    EXPECT_NE(run.err.find("line 3: the line is 3145728 bytes long, more than a line may be"),
              std::string::npos)
        << run.err;
    // The good line after the long one is calculated, so the reader has found the next line start
    // again.
    EXPECT_EQ(Columns(lines[0], lines[3]).at("code"), "12");

    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string input;
        bool closedInput;
        const char* said;
    };
    const std::string directory = ::testing::TempDir();
    const Case cases[] = {
        {"a directory", {"--batch", directory}, "", false, "Is a directory"},
        {"a closed standard input", {"--batch", "-"}, "", true, "Bad file descriptor"},
        {"no such file",
         {"--batch", directory + "/no/such.csv"},
         "",
         false,
         "No such file or directory"},
        {"a quote never closed",
         {"--batch", "-"},
         "p,t,Dm,h,N,delta,E\n10,0.3,50,6,10,5,200000\n10,\"0.3,50,6,10,5,200000\n10,0.3\n",
         false,
         "line 3: a quote opened on line 3 is never closed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun broken = RunCalc(c.args, c.input, {Output::File, c.closedInput});
        EXPECT_EQ(broken.status, 2);
        EXPECT_NE(broken.err.find(c.said), std::string::npos) << broken.err;
    }
}

// Every JSON line is JSON in valid UTF-8, whatever the cells held; the CSV
// echo keeps the bytes as read; standard error shows control characters
// escaped, a NUL included.
TEST(VelmoraCalcFaults, BytesFromACellNeitherBreakJsonNorReachTheTerminal) {
    // The length is given because the text holds a NUL; without it the string would end after five
    // of its seven bytes. The cell has one byte that is invalid in UTF-8, an escape sequence for
    // terminals and the NUL.
    const std::string cell("\xFF\x1B[2J\0x", 7);
    const std::string batch =
        "id,p,t,Dm,h,N,delta,E\n" + cell + ",10," + cell + ",50,6,10,5,2e5MPa\n";
    const ProgramRun json = RunCalc({"--batch", "-", "--json"}, batch);
    const std::optional<Json> object = JsonReader(json.out.substr(0, json.out.size() - 1)).Read();
    ASSERT_TRUE(object.has_value()) << json.out;
    // The invalid byte 0xFF becomes the replacement character U+FFFD, three bytes in UTF-8, while
    // the control characters survive the trip through JSON. The NUL is appended as a string of its
    // own, since a literal would end at it.
    const std::string shown = "\xEF\xBF\xBD\x1B[2J" + std::string(1, '\0') + "x";
    EXPECT_EQ((*object)["passed"]["id"].Text(), shown);
    EXPECT_EQ((*object)["inputs"]["t"].Text(), shown);
    EXPECT_EQ(json.out.find('\xFF'), std::string::npos);

    const ProgramRun csv = RunCalc({"--batch", "-"}, batch);
    // The fields are the line number, id, an empty code because nothing was calculated, p and t;
    // both odd cells must keep their bytes.
    EXPECT_NE(csv.out.find("2," + cell + ",,10," + cell + ","), std::string::npos) << csv.out;
    for (const ProgramRun* run : {&json, &csv}) {
        EXPECT_NE(run->err.find("\\x1B[2J\\x00x\" is not a number (t)"), std::string::npos)
            << run->err;
        // An ESC byte reaching standard error could drive the terminal, so the raw byte must be
        // absent and its escaped form present.
        EXPECT_EQ(run->err.find('\x1B'), std::string::npos);
    }
}

// The output of a run, other columns and all, is the batch of the next.
TEST(VelmoraCalcFaults, OtherColumnsPassThroughAndTheOutputReadsBack) {
    // The note with a comma inside must be quoted again on output, or the second run would read it
    // as two cells.
    const std::string batch =
        "id,p,t,Dm,h,N,delta,E,E_unit,note\n"
        "A-1,10,0.3,50,6,10,5,200000,N/mm^2,\"first, of two\"\n"
        "\n"
        "B-2,10,0.2,50,6,10,5,200000,MPa,\n";
    const ProgramRun first = RunCalc({"--batch", "-"}, batch);
    ASSERT_EQ(first.status, 0) << first.err;
    // The first output already has the columns line, code, error and the results. The second run
    // must neither pass them on as foreign columns nor take the results for given quantities, so
    // both outputs begin with the same header.
    const ProgramRun second = RunCalc({"--batch", "-"}, first.out);
    ASSERT_EQ(second.status, 0) << second.err;
    for (const ProgramRun* run : {&first, &second}) {
        const auto lines = CsvLines(run->out);
        ASSERT_EQ(lines.size(), 4U) << run->out;
        EXPECT_EQ(std::vector<std::string>(lines[0].begin(), lines[0].begin() + 5),
                  (std::vector<std::string>{"line", "id", "note", "code", "p"}));
        const auto a = Columns(lines[0], lines[1]);
        EXPECT_EQ(a.at("id"), "A-1");
        EXPECT_EQ(a.at("note"), "first, of two");
        EXPECT_EQ(a.at("P@P"), "456.4355");
        // In the second run this line is not blank any more: it holds its number and the word
        // "empty". It must count as empty all the same.
        EXPECT_EQ(Columns(lines[0], lines[2]).at("error"), "empty");
        EXPECT_EQ(Columns(lines[0], lines[3]).at("E_unit"), "N/mm^2");
    }
    EXPECT_EQ(CsvLines(first.out)[3][0], "4");
    EXPECT_EQ(CsvLines(second.out)[3][0], "4") << "the second run numbers the lines it read";
}

TEST(VelmoraCalcFaults, SemicolonsDecimalCommasAndTheEndOfOptions) {
    // With the semicolon as delimiter "0,3" needs no quotes and reads as 0.3, giving the same load
    // as the designs written with a point. With the comma as delimiter the same cell is refused.
    const ProgramRun run = RunCalc({"--batch", "-", "--delimiter", ";"},
                                   "p;t;Dm;h;N;delta;E;E_unit\n10;0,3;50;6;10;5;200000;N/mm^2\n");
    EXPECT_EQ(run.status, 0) << run.err;
    const auto lines = CsvLines(run.out, ';');
    ASSERT_EQ(lines.size(), 2U) << run.out;
    EXPECT_EQ(Columns(lines[0], lines[1]).at("t"), "0,3");
    EXPECT_EQ(Columns(lines[0], lines[1]).at("P@P"), "456.4355");

    // After "--" the next word is a value whatever it starts with, so "--json" is refused as one
    // and does not switch the output format.
    const ProgramRun ended = RunCalc({"--", "--json"});
    EXPECT_EQ(ended.status, 2);
    EXPECT_NE(ended.err.find("\"--json\" is not NAME=VALUE"), std::string::npos) << ended.err;
}

// Each line of a batch gives what it gives alone: what is kept from the line
// before (its unit cell and what it named, which cells were plain numbers, the
// line number counted on) never shows in the next. Quantities past the 64th
// column, a cell over two lines and the carries of 9 and 99 included.
// The last design is read the careful way after one read the quick way:
// nothing found of that line holds for this one.
TEST(VelmoraCalcFaults, EachLineOfABatchGivesWhatItGivesAlone) {
    // Nearly the same design in many spellings: other units, blanks, quotes, E-notation, a
    // carriage return at the end, no unit at all and a thickness of zero. Neighbours differ so
    // that anything kept from one line would show in the next.
    const std::vector<std::string> designs = {
        "10,0.3,50,6,10,5,200000,N/mm^2",   "10,0.3,50,6,10,5,20400,kgf/mm^2",
        "10,0.3,50,6,10,5,200000,MPa",      "10,0.3,50,6,10,5,200000,psi",
        "10,0.3,50,6,10,5,200000,N/mm^2",   "10, 0.3 ,50,6,10,5,200000, N/mm^2 ",
        "10,\"0.3\",50,6,10,5,200000,Pa",   "10,3e-1,50,6,10,5,200000,N/mm^2",
        "10,0.3,50,6,10,5,2e5,N/mm^2\r",    "10,0.3,50,6,10,5,200000,",
        "10,0,50,6,10,5,200000,N/mm^2",     "10,0.3,50,6,10,5,200000,N/mm^2\r",
        "10,\"0\",50,6,10,5,200000,N/mm^2",
    };
    // With 70 columns in front, p is the 71st column and so lies past the 64th; with none, the
    // quantities are the first columns.
    for (const int passedColumns : {0, 70}) {
        SCOPED_TRACE(passedColumns);
        std::string header;
        std::string cells;
        for (int i = 0; i < passedColumns; ++i) {
            header += "c" + std::to_string(i) + ",";
            cells += std::to_string(i) + ",";
        }
        header += "p,t,Dm,h,N,delta,E,E_unit\n";
        std::string batch = header;
        std::vector<std::string> lines;
        std::vector<std::size_t> lineNumbers;
        std::size_t lineNumber = 2;
        // The 120 lines run through the designs about nine times and take the line number past 9
        // and 99.
        for (std::size_t i = 0; i < 120; ++i) {
            const bool twoLines = passedColumns > 0 && i == 60;
            lines.push_back((twoLines ? "\"two\nlines\"," + cells.substr(2) : cells) +
                            designs[i % designs.size()] + "\n");
            batch += lines.back();
            lineNumbers.push_back(lineNumber);
            lineNumber += twoLines ? 2 : 1;
        }
        const auto read = CsvLines(RunCalc({"--batch", "-"}, batch).out);
        ASSERT_EQ(read.size(), lines.size() + 1);
        std::map<std::string, std::vector<std::string>> alone;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(lines[i]);
            // Refers into the map, so that the run made on a line's first appearance is stored and
            // used again for its repeats. An empty entry means that the line has not been run yet.
            std::vector<std::string>& expected = alone[lines[i]];
            if (expected.empty()) {
                const auto own = CsvLines(RunCalc({"--batch", "-"}, header + lines[i]).out);
                ASSERT_EQ(own.size(), 2U);
                expected = own[1];
            }
            std::vector<std::string> got = read[i + 1];
            // The line number is the one field that must differ from the run alone, where it is 2.
            // It is checked by itself and then replaced, so that the rest can be compared whole.
            EXPECT_EQ(got.front(), std::to_string(lineNumbers[i]));
            got.front() = expected.front();
            EXPECT_EQ(got, expected);
        }
    }
}

// Where a batch's quantity and unit columns stand together in the output's
// order, a line is echoed by its own bytes of them; in any other layout, or
// with a quantity given on the command line among them, each cell is echoed
// in the output's column, under its own name.
TEST(VelmoraCalcFaults, EchoedCellsLandInTheirOwnColumnsInEveryLayout) {
    // The expected cell for each column. Quantities given on the command line are listed too,
    // since they must be echoed like the others; id is expected only where the layout has it.
    const std::map<std::string, std::string> design = {
        {"p", "10"},    {"t", "0.3"},   {"Dm", "50"},           {"h", "6"},  {"N", "10"},
        {"delta", "5"}, {"E", "20400"}, {"E_unit", "kgf/mm^2"}, {"id", "a7"}};
    struct Layout {
        const char* header;
        std::vector<std::string> constants;
    };
    // The first two layouts keep the quantities together in the output's order. The others swap
    // two columns, put id between them or leave out a quantity that the command line gives
    // instead.
    const Layout layouts[] = {
        {"p,t,Dm,h,N,delta,E,E_unit", {}},     {"id,p,t,Dm,h,N,delta,E,E_unit", {}},
        {"t,p,Dm,h,N,delta,E,E_unit", {}},     {"p,t,Dm,h,N,delta,E_unit,E", {}},
        {"p,t,Dm,h,N,id,delta,E,E_unit", {}},  {"p,t,Dm,h,N,E,E_unit,id", {"delta=5"}},
        {"p,t,Dm,h,delta,E,E_unit", {"N=10"}},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.header);
        std::vector<std::string> names;
        std::string line;
        // Splits the header at its commas. The last name has none, so both positions are limited
        // to the length of the rest: for "h,N" it takes "h" and drops two characters, then takes
        // "N" and drops one.
        for (std::string_view rest = layout.header; !rest.empty();) {
            const std::size_t comma = std::min(rest.find(','), rest.size());
            names.emplace_back(rest.substr(0, comma));
            line += (line.empty() ? "" : ",") + design.at(names.back());
            rest.remove_prefix(std::min(comma + 1, rest.size()));
        }
        std::vector<std::string> args = {"--batch", "-"};
        args.insert(args.end(), layout.constants.begin(), layout.constants.end());
        // The same line is given twice, as a layout handled well on the first line could still go
        // wrong on later ones.
        const ProgramRun run =
            RunCalc(args, std::string(layout.header) + "\n" + line + "\n" + line + "\n");
        EXPECT_EQ(run.status, 0) << run.err;
        const auto lines = CsvLines(run.out);
        ASSERT_EQ(lines.size(), 3U) << run.out;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const auto columns = Columns(lines[0], lines[i]);
            for (const auto& [name, cell] : design) {
                if (name != "id" || std::ranges::find(names, name) != names.end()) {
                    EXPECT_EQ(columns.at(name), cell) << name;
                }
            }
            // A kgf counts as 9.8 N here: 20400 kgf/mm^2 is 199920 N/mm^2, and 456.4355, the load
            // for 200000, times 199920 / 200000 is 456.2529.
            EXPECT_EQ(columns.at("P@P"), "456.2529");
        }
    }
}

// A word of the program's own that holds the delimiter ("Pa" under "a") is
// quoted on every line, not only the first.
TEST(VelmoraCalcFaults, OwnWordsHoldingTheDelimiterAreQuotedOnEveryLine) {
    const std::string row = "10a0.3a50a6a10a5a200000aN/mm^2\n";
    // The name delta ends in the delimiter and has to be quoted in the header, or it would split
    // into "delt" and an empty name.
    const ProgramRun run = RunCalc({"--batch", "-", "--delimiter", "a"},
                                   "pataDmahaNa\"delta\"aEa\"E_unit\"\n" + row + row);
    EXPECT_EQ(run.status, 0) << run.err;
    const auto lines = CsvLines(run.out, 'a');
    ASSERT_EQ(lines.size(), 3U) << run.out;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Without quotes "Pa" would be read back as "P" and an empty cell, moving the columns
        // after it by one.
        EXPECT_EQ(Columns(lines[0], lines[i]).at("sigma@sigma_unit"), "Pa") << run.out;
        EXPECT_EQ(Columns(lines[0], lines[i]).at("P@P"), "456.4355") << run.out;
    }
}

// The terms and sources between a line's numbers are the same on every line
// that has them: one without values between two with them, and terms that
// hold the delimiter (" " under a blank), change nothing of the next.
TEST(VelmoraCalcFaults, TermsStandOnEveryLineThatHasThem) {
    // The terms contain blanks, so with a blank as delimiter they need quotes, while with a comma
    // they need none.
    for (const char delimiter : {',', ' '}) {
        SCOPED_TRACE(std::string(1, delimiter));
        std::string batch =
            "P,P_unit,sigma,sigma_unit,Dm,E,E_unit\n"
            "500,N,300,N/mm^2,50,200000,N/mm^2\n"
            "500,N,x,N/mm^2,50,200000,N/mm^2\n"
            "500,N,300,N/mm^2,50,200000,N/mm^2\n";
        // None of the cells holds a comma of its own, so replacing them all changes only the
        // delimiters.
        std::ranges::replace(batch, ',', delimiter);
        const ProgramRun run =
            RunCalc({"--batch", "-", "--delimiter", std::string(1, delimiter)}, batch);
        const auto lines = CsvLines(run.out, delimiter);
        ASSERT_EQ(lines.size(), 4U) << run.out;
        for (const std::size_t line : {1U, 3U}) {
            const auto columns = Columns(lines[0], lines[line]);
            EXPECT_EQ(columns.at("term1"), "t^3δ / (p/2)^0.5h^2.5N") << run.out;
            EXPECT_EQ(columns.at("term1_value"), "7.5E-05") << run.out;
            EXPECT_EQ(columns.at("term2_source"), "sigma") << run.out;
            EXPECT_EQ(columns.at("error"), "") << run.out;
        }
        // The failed line leaves its term cells empty and does not repeat those of the line before
        // it.
        EXPECT_EQ(Columns(lines[0], lines[2]).at("term1"), "") << run.out;
        EXPECT_EQ(Columns(lines[0], lines[2]).at("term1_value"), "") << run.out;
    }
}

TEST(VelmoraCalcFaults, TheWindowsMessagesInEnglish) {
    const ProgramRun run = RunCalc(
        {"p=10", "t=1..2", "Dm=50", "h=6", "N=10", "delta=5", "E=200000N/mm^2", "--lang", "en"});
    EXPECT_EQ(run.status, 1);
    // The whole of standard error is compared: each line of the window's message has the program's
    // name in front, and nothing else is said.
    EXPECT_EQ(run.err,
              "velmora-calc: \"wall thickness\": the value \"1..2\" cannot be read as a number.\n"
              "velmora-calc: Type the number again.\n");
}

// A program that writes one line and waits for its answer before the next
// must get the answer: the output is flushed before each read that may wait.
TEST(VelmoraCalcFaults, AnswersEachLineBeforeWaitingForTheNext) {
    int toProgram[2];
    int fromProgram[2];
    ASSERT_EQ(pipe(toProgram), 0);
    ASSERT_EQ(pipe(fromProgram), 0);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, toProgram[0], 0);
    posix_spawn_file_actions_adddup2(&files, fromProgram[1], 1);
    // The actions run in the order added, so the copies to 0 and 1 are made first. The originals
    // are then closed in the child: if it kept the write end of its own input, it would not see
    // the end of the batch.
    for (const int end : {toProgram[0], toProgram[1], fromProgram[0], fromProgram[1]}) {
        posix_spawn_file_actions_addclose(&files, end);
    }
    // The strings are held in variables because argv takes pointers to writable characters.
    std::string program = VELMORA_CALC;
    std::string batch = "--batch";
    std::string dash = "-";
    char* argv[] = {program.data(), batch.data(), dash.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, VELMORA_CALC, &files, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&files);
    // The parent closes the ends that the child uses. With its own copy of the output's write end
    // open, a read would wait on after the child has ended instead of returning 0.
    close(toProgram[0]);
    close(fromProgram[1]);
    const auto send = [&](std::string_view line) {
        EXPECT_EQ(write(toProgram[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
    };
    // Waits up to ten seconds for `lines` more lines of output.
    std::string received;
    // `lines` counts all line breaks received since the start: 2 for the header and the first
    // answer, 3 once the second answer has come. Output that arrived earlier thus counts without
    // another read.
    const auto receive = [&](std::size_t lines) {
        while (static_cast<std::size_t>(std::count(received.begin(), received.end(), '\n')) <
               lines) {
            pollfd ready{fromProgram[0], POLLIN, 0};
            // A result of 0 is a timeout and -1 an error; either ends the wait, so a program that
            // holds back its answer fails the test instead of hanging it. The ten seconds apply to
            // each wait anew.
            if (poll(&ready, 1, 10000) != 1) {
                return false;
            }
            char chunk[4096];
            const ssize_t n = read(fromProgram[0], chunk, sizeof chunk);
            if (n <= 0) {
                return false;
            }
            received.append(chunk, static_cast<std::size_t>(n));
        }
        return true;
    };
    send("p,t,Dm,h,N,delta,E,E_unit\n10,0.3,50,6,10,5,200000,N/mm^2\n");
    // The input is still open at this point, so the answer cannot come from the flush at the
    // program's end.
    EXPECT_TRUE(receive(2)) << "the header and the first answer, before the batch ends";
    send("10,0.2,50,6,10,5,200000,N/mm^2\n");
    EXPECT_TRUE(receive(3));
    // Ends the batch; without this the program would wait for more lines and waitpid below would
    // not return.
    close(toProgram[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    close(fromProgram[0]);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace velmora::testing
