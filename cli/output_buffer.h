#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

namespace velmora::cli {

// Copies `size` bytes, as memcpy does, but in line: most fields of a batch
// are a few bytes long, and calling memcpy costs more than copying them. Two
// words that may overlap cover every length from one word to two.
inline void CopyBytes(char* to, const char* from, std::size_t size) {
    const auto overlapping = [&](auto word) {
        constexpr std::size_t kWord = sizeof word;
        decltype(word) last{};
        std::memcpy(&word, from, kWord);
        std::memcpy(&last, from + size - kWord, kWord);
        std::memcpy(to, &word, kWord);
        std::memcpy(to + size - kWord, &last, kWord);
    };
    if (size > 16) {
        std::memcpy(to, from, size);
    } else if (size >= 8) {
        overlapping(std::uint64_t{});
    } else if (size >= 4) {
        overlapping(std::uint32_t{});
    } else {
        for (std::size_t i = 0; i < size; ++i) {
            to[i] = from[i];
        }
    }
}

// The output, collected in one block and written in large pieces. A batch
// writes millions of short fields; each goes in by a plain copy, without the
// size bookkeeping of a growing string.
//
// A write that fails (a full disk, a closed descriptor, a reader that has
// gone) is remembered with its errno, and nothing more is written: the
// program asks Failed() after each case and stops rather than compute for
// nobody, and the exit status says the output is incomplete.
class OutputBuffer {
  public:
    explicit OutputBuffer(std::FILE* out)
        : out_(out), data_(kBlock), at_(data_.data()), end_(data_.data() + data_.size()) {}
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;
    ~OutputBuffer() { Flush(); }

    void Append(char c) {
        *Room(1) = c;
        ++at_;
    }
    void Append(std::string_view text) {
        CopyBytes(Room(text.size()), text.data(), text.size());
        at_ += text.size();
    }

    // Where up to `size` bytes may be written; Commit then keeps those before
    // `end`. The place to write is held as a pointer, so that asking for room
    // is one comparison.
    char* Room(std::size_t size) {
        if (static_cast<std::size_t>(end_ - at_) < size) {
            MakeRoom(size);
        }
        return at_;
    }
    void Commit(const char* end) { at_ += end - at_; }

    // Writes out what is kept, through the stream's own buffer too, so that a
    // reader waiting on a pipe sees every line written so far.
    void Flush();

    bool Failed() const { return error_ != 0; }
    // The errno of the first failed write; 0 while none failed.
    int Error() const { return error_; }

  private:
    static constexpr std::size_t kBlock = std::size_t{1} << 16;
    // Writes out what is kept; a piece larger than the block gets a block of its size.
    void MakeRoom(std::size_t size);

    std::FILE* out_;
    std::vector<char> data_;
    char* at_;   // the end of what is kept
    char* end_;  // the end of the block
    int error_ = 0;
};

}  // namespace velmora::cli
