#include "cli/csv.h"

#include <array>
#include <cstring>

namespace velmora::cli {
namespace {

constexpr std::size_t kChunk = std::size_t{1} << 20;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The bytes that make a field need quotes wherever they stand.
constexpr std::array<bool, 256> kNeedsQuotes = [] {
    std::array<bool, 256> table{};
    for (const char c : {',', '"', '\r', '\n'}) {
        table[static_cast<unsigned char>(c)] = true;
    }
    return table;
}();

}  // namespace

CsvReader::CsvReader(std::FILE* input) : input_(input), buffer_(kChunk) {}

bool CsvReader::Fill() {
    if (atEnd_) {
        return false;
    }
    // Keep the record begun so far, at the front, and read after it.
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    if (end_ == buffer_.size()) {
        buffer_.resize(buffer_.size() * 2);
    }
    const std::size_t read = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, input_);
    end_ += read;
    if (read == 0) {
        atEnd_ = true;
        failed_ = std::ferror(input_) != 0;
        return false;
    }
    return true;
}

// Where the record that starts at begin_ ends: at its line feed, or at the end
// of the input when the last line has none. Nothing while the end is not yet
// read. A line feed inside quotes belongs to the field.
std::optional<std::size_t> CsvReader::RecordEnd() const {
    const char* const data = buffer_.data();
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
        fieldStart = c == ',';
    }
    return atEnd_ ? std::optional<std::size_t>(end_) : std::nullopt;
}

// Splits [begin_, recordEnd) into fields and returns the line feeds inside
// quotes. A quoted field is unquoted in place: without its quotes it is never
// longer, so it never overwrites what is still to be read.
std::size_t CsvReader::SplitFields(std::size_t recordEnd, CsvRecord& record) {
    char* const data = buffer_.data();
    std::size_t lineFeeds = 0;
    std::size_t at = begin_;
    for (;;) {
        const std::size_t start = at;
        std::size_t fieldEnd = 0;
        if (at < recordEnd && data[at] == '"') {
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
            while (at < recordEnd && data[at] != ',') {
                ++at;
            }
            const bool onlyReturn = at == recordEnd && at == tail + 1 && data[tail] == '\r';
            record.wellFormed = record.wellFormed && closed && (at == tail || onlyReturn);
        } else {
            while (at < recordEnd && data[at] != ',') {
                ++at;
            }
            fieldEnd = at;
            if (at == recordEnd && fieldEnd > start && data[fieldEnd - 1] == '\r') {
                --fieldEnd;
            }
        }
        record.fields.emplace_back(data + start, fieldEnd - start);
        if (at == recordEnd) {
            return lineFeeds;
        }
        ++at;  // the comma
    }
}

bool CsvReader::SplitPlain(CsvRecord& record, std::size_t& recordEnd) {
    const char* const data = buffer_.data();
    std::size_t start = begin_;
    for (std::size_t at = begin_; at < end_; ++at) {
        const char c = data[at];
        if (c == ',') {
            record.fields.emplace_back(data + start, at - start);
            start = at + 1;
        } else if (c == '\n') {
            const std::size_t fieldEnd = at > start && data[at - 1] == '\r' ? at - 1 : at;
            record.fields.emplace_back(data + start, fieldEnd - start);
            recordEnd = at;
            return true;
        } else if (c == '"') {
            return false;
        }
    }
    if (!atEnd_) {
        return false;
    }
    const std::size_t fieldEnd = end_ > start && data[end_ - 1] == '\r' ? end_ - 1 : end_;
    record.fields.emplace_back(data + start, fieldEnd - start);
    recordEnd = end_;
    return true;
}

bool CsvReader::Next(CsvRecord& record) {
    if (!started_) {
        started_ = true;
        Fill();
        if (std::string_view(buffer_.data(), end_).starts_with(kByteOrderMark)) {
            begin_ = kByteOrderMark.size();
        }
    }
    for (;;) {
        if (begin_ == end_ && !Fill()) {
            return false;
        }
        record.fields.clear();
        record.wellFormed = true;
        std::size_t recordEnd = 0;
        std::size_t lineFeeds = 0;
        // Most lines have no quotes and are split in the one pass that finds their end.
        if (!SplitPlain(record, recordEnd)) {
            std::optional<std::size_t> end = RecordEnd();
            while (!end) {
                Fill();
                end = RecordEnd();
            }
            recordEnd = *end;
            record.fields.clear();
            lineFeeds = SplitFields(recordEnd, record);
        }
        const std::size_t next = recordEnd < end_ ? recordEnd + 1 : recordEnd;
        const std::string_view text(buffer_.data() + begin_, recordEnd - begin_);
        record.line = line_;
        line_ += 1 + lineFeeds;
        begin_ = next;
        if (text.empty() || text == "\r") {
            continue;  // an empty line is no record
        }
        return true;
    }
}

void AppendCsvField(OutputBuffer& out, std::string_view field) {
    // Copied as it is, unless a byte on the way says it needs quotes; then
    // once more, quoted, with each quote doubled.
    char* const start = out.Room(2 * field.size() + 2);
    char* at = start;
    bool needsQuotes = !field.empty() && (field.front() == ' ' || field.back() == ' ');
    for (const char c : field) {
        needsQuotes |= kNeedsQuotes[static_cast<unsigned char>(c)];
        *at++ = c;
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
