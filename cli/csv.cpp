#include "cli/csv.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>

#include "window/input_filter.h"

namespace velmora::cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// What a message quotes of a record too long to read.
constexpr std::size_t kLongStartBytes = 64;

// What a byte is to a line without quotes (CsvReader::kinds_): part of a
// number, anything else in a field, or the end of a field, of the record or of
// the quick split (a quote). A field whose bytes are all kNumberByte is a number.
constexpr std::uint8_t kNumberByte = 0;
constexpr std::uint8_t kOtherByte = 1;
constexpr std::uint8_t kEndByte = 2;

// The bytes that make a field need quotes wherever they stand.
constexpr std::array<bool, 256> kNeedsQuotes = [] {
    std::array<bool, 256> table{};
    for (const char c : {',', '"', '\r', '\n'}) {
        table[static_cast<unsigned char>(c)] = true;
    }
    return table;
}();

}  // namespace

CsvReader::CsvReader(std::FILE* input, char delimiter, std::function<void()> beforeWait)
    : input_(input),
      descriptor_(fileno(input)),
      delimiter_(delimiter),
      beforeWait_(std::move(beforeWait)),
      buffer_(std::make_unique_for_overwrite<char[]>(kMaxRecordBytes + 1)) {
    buffer_[0] = '\n';  // the stop after the bytes read: none yet
    kinds_.fill(kOtherByte);
    // A number cell is one the window's input box takes as it is.
    for (unsigned byte = 0; byte < kinds_.size(); ++byte) {
        if (window::IsNumberCharacter(byte)) {
            kinds_[byte] = kNumberByte;
        }
    }
    for (const char c : {delimiter_, '\n', '"'}) {
        kinds_[static_cast<unsigned char>(c)] = kEndByte;
    }
}

// Reads what the input has now, up to `size`: from its descriptor where it
// has one, so that a pipe gives each line as it comes (the stream's fread
// would wait until the whole piece is there); else through the stream.
std::size_t CsvReader::ReadSome(char* into, std::size_t size) {
    if (beforeWait_) {
        beforeWait_();
    }
    if (descriptor_ < 0) {
        // What came before the error is kept: the records it holds are whole.
        const std::size_t read = std::fread(into, 1, size, input_);
        if (std::ferror(input_) != 0) {
            error_ = errno != 0 ? errno : EIO;
        }
        return read;
    }
    for (;;) {
        const ssize_t read = ::read(descriptor_, into, size);
        if (read >= 0) {
            return static_cast<std::size_t>(read);
        }
        if (errno != EINTR) {
            error_ = errno;
            return 0;
        }
    }
}

bool CsvReader::Fill() {
    if (atEnd_ || error_ != 0) {
        return false;
    }
    // Keep the record begun so far, at the front, and read after it.
    if (begin_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
        buffer_[end_] = '\n';
    }
    if (end_ == kMaxRecordBytes) {
        return false;  // a record as long as the buffer: the caller skips it
    }
    const std::size_t read = ReadSome(buffer_.get() + end_, kMaxRecordBytes - end_);
    end_ += read;
    buffer_[end_] = '\n';  // stops the quick split at the end of what is read
    if (read == 0) {
        atEnd_ = error_ == 0;
        return false;
    }
    return true;
}

// Where the record that starts at begin_ ends: at its line feed, or at the end
// of the input when the last line has none. Nothing while the end is not yet
// read. A line feed inside quotes belongs to the field.
std::optional<std::size_t> CsvReader::RecordEnd() const {
    const char* const data = buffer_.get();
    bool inQuotes = false;
    bool fieldStart = true;
    for (std::size_t at = begin_; at < end_; ++at) {
        const char c = data[at];
        if (inQuotes) {
            if (c == '"') {
                if (at + 1 == end_ && !atEnd_) {
                    return std::nullopt;  // a doubled quote or the closing one?
                }
                if (at + 1 < end_ && data[at + 1] == '"') {
                    ++at;
                } else {
                    inQuotes = false;
                }
            }
            continue;
        }
        if (c == '\n') {
            return at;
        }
        if (c == '"' && fieldStart) {
            inQuotes = true;
            fieldStart = false;
            continue;
        }
        fieldStart = c == delimiter_;
    }
    return atEnd_ ? std::optional<std::size_t>(end_) : std::nullopt;
}

// Splits [begin_, recordEnd) into fields and returns the line feeds inside
// quotes. A quoted field is unquoted in place: without its quotes it is never
// longer, so it never overwrites what is still to be read.
std::size_t CsvReader::SplitFields(std::size_t recordEnd, CsvRecord& record) {
    char* const data = buffer_.get();
    std::size_t lineFeeds = 0;
    std::size_t at = begin_;
    bool stray = false;
    for (;;) {
        const std::size_t start = at;
        std::size_t fieldEnd = 0;
        if (at < recordEnd && data[at] == '"') {
            const std::size_t openedOn = line_ + lineFeeds;
            std::size_t write = at;
            bool closed = false;
            for (++at; at < recordEnd; ++at) {
                const char c = data[at];
                if (c == '"') {
                    if (at + 1 < recordEnd && data[at + 1] == '"') {
                        data[write++] = '"';
                        ++at;
                        continue;
                    }
                    closed = true;
                    ++at;
                    break;
                }
                lineFeeds += c == '\n' ? 1 : 0;
                data[write++] = c;
            }
            fieldEnd = write;
            const std::size_t tail = at;
            while (at < recordEnd && data[at] != delimiter_) {
                ++at;
            }
            const bool onlyReturn = at == recordEnd && at == tail + 1 && data[tail] == '\r';
            if (!closed && record.fault != RecordFault::OpenQuote) {
                record.fault = RecordFault::OpenQuote;
                record.quoteLine = openedOn;
            }
            stray = stray || (at != tail && !onlyReturn);
        } else {
            while (at < recordEnd && data[at] != delimiter_) {
                stray = stray || data[at] == '"';
                ++at;
            }
            fieldEnd = at;
            if (at == recordEnd && fieldEnd > start && data[fieldEnd - 1] == '\r') {
                --fieldEnd;
            }
        }
        record.fields.emplace_back(data + start, fieldEnd - start);
        if (at == recordEnd) {
            if (stray && record.fault == RecordFault::None) {
                record.fault = RecordFault::StrayQuote;
            }
            return lineFeeds;
        }
        ++at;  // the delimiter
    }
}

// Splits the record at begin_ when it is a whole line without quotes, as
// nearly every line is; else false, and the careful split does it (a quote, a
// line not read to its end, a last line without a line feed). A line feed
// always stands after the bytes read, so the scan needs no bound, and each
// byte is looked at once: a field's bytes are passed while they are part of a
// number, and only if one is not, the rest up to the field's end. The line
// feed after the bytes read is no line's end.
bool CsvReader::SplitPlain(CsvRecord& record, std::size_t& recordEnd) {
    const char* const data = buffer_.get();
    const char* const readEnd = data + end_;
    const std::uint8_t* const kinds = kinds_.data();
    const char delimiter = delimiter_;
    std::uint64_t numbers = 0;
    std::uint64_t bit = 1;  // the field's bit in `numbers`: 0 from the 65th field on
    const char* at = data + begin_;
    const char* start = at;
    const auto kindOf = [kinds](const char* c) { return kinds[static_cast<unsigned char>(*c)]; };
    bool number = true;  // whether the field's bytes are all kNumberByte
    for (;;) {
        // Digits and points first, as nearly every cell is nothing else; a
        // field with any other byte is no number, and only its end is looked for.
        while (kindOf(at) == kNumberByte) {
            ++at;
        }
        number = kindOf(at) == kEndByte;
        if (!number) {
            do {
                ++at;
            } while (kindOf(at) != kEndByte);
        }
        if (*at != delimiter) {
            break;
        }
        numbers |= number && at != start ? bit : 0;
        bit <<= 1U;
        record.fields.emplace_back(start, static_cast<std::size_t>(at - start));
        start = ++at;  // past the delimiter
    }
    if (*at == '"' || at == readEnd) {
        return false;
    }
    const char* const lineEnd = at;
    const char* fieldEnd = lineEnd;
    if (fieldEnd > start && fieldEnd[-1] == '\r') {
        --fieldEnd;  // CR LF: the CR is no part of the field
        number = std::all_of(start, fieldEnd, [kinds](char c) {
            return kinds[static_cast<unsigned char>(c)] == kNumberByte;
        });
    }
    numbers |= number && fieldEnd > start ? bit : 0;
    record.fields.emplace_back(start, static_cast<std::size_t>(fieldEnd - start));
    record.numbers = numbers;
    recordEnd = static_cast<std::size_t>(lineEnd - data);
    return true;
}

// Reads past a record that fills the whole buffer, keeping only its first
// bytes, its length and the lines it spans: memory stays the same however
// long the record is.
bool CsvReader::SkipLong(CsvRecord& record) {
    longStart_.assign(buffer_.get() + begin_, std::min(kLongStartBytes, end_ - begin_));
    record.fields.assign(1, longStart_);
    record.line = line_;
    record.fault = RecordFault::TooLong;
    record.bytes = 0;
    bool inQuotes = false;
    bool pendingQuote = false;  // in quotes, a quote that may be the first of two
    bool fieldStart = true;
    std::size_t quoteLine = 0;
    for (;;) {
        for (std::size_t at = begin_; at < end_; ++at) {
            const char c = buffer_[at];
            if (pendingQuote) {
                pendingQuote = false;
                if (c == '"') {
                    continue;
                }
                inQuotes = false;
            }
            if (c == '\n') {
                ++line_;
            }
            if (inQuotes) {
                pendingQuote = c == '"';
                continue;
            }
            if (c == '\n') {
                record.bytes += at - begin_;
                begin_ = at + 1;
                return true;
            }
            if (c == '"' && fieldStart) {
                inQuotes = true;
                quoteLine = line_;
            }
            fieldStart = c == delimiter_;
        }
        record.bytes += end_ - begin_;
        begin_ = end_ = 0;
        if (!Fill()) {
            if (error_ != 0) {
                return false;
            }
            if (inQuotes && !pendingQuote) {
                record.quoteLine = quoteLine;
            }
            return true;
        }
    }
}

bool CsvReader::Next(CsvRecord& record) {
    if (!started_) {
        started_ = true;
        Fill();
        if (std::string_view(buffer_.get(), end_).starts_with(kByteOrderMark)) {
            begin_ = kByteOrderMark.size();
        }
    }
    if (begin_ == end_ && !Fill()) {
        return false;
    }
    record.fields.clear();
    record.numbers = 0;
    record.fault = RecordFault::None;
    record.quoteLine = 0;
    record.bytes = 0;
    std::size_t recordEnd = 0;
    std::size_t lineFeeds = 0;
    // Most lines have no quotes: once their line feed is found, one pass splits them.
    if (!SplitPlain(record, recordEnd)) {
        record.fields.clear();  // what the quick split began
        record.numbers = 0;
        std::optional<std::size_t> end = RecordEnd();
        while (!end) {
            if (!Fill()) {
                if (error_ != 0) {
                    return false;
                }
                if (!atEnd_) {
                    return SkipLong(record);
                }
            }
            end = RecordEnd();
        }
        recordEnd = *end;
        lineFeeds = SplitFields(recordEnd, record);
    }
    record.line = line_;
    line_ += 1 + lineFeeds;
    begin_ = recordEnd < end_ ? recordEnd + 1 : recordEnd;
    return true;
}

void AppendCsvField(OutputBuffer& out, std::string_view field, char delimiter) {
    // Copied as it is, unless a byte on the way says it needs quotes; then
    // once more, quoted, with each quote doubled.
    char* const start = out.Room(2 * field.size() + 2);
    char* at = start;
    bool needsQuotes = !field.empty() && (field.front() == ' ' || field.back() == ' ');
    for (const char c : field) {
        needsQuotes |= kNeedsQuotes[static_cast<unsigned char>(c)];
        *at++ = c;
    }
    if (delimiter != ',' && field.find(delimiter) != std::string_view::npos) {
        needsQuotes = true;
    }
    if (needsQuotes) {
        at = start;
        *at++ = '"';
        for (const char c : field) {
            if (c == '"') {
                *at++ = '"';
            }
            *at++ = c;
        }
        *at++ = '"';
    }
    out.Commit(at);
}

}  // namespace velmora::cli
