#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

namespace velmora::cli {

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
    explicit OutputBuffer(std::FILE* out) : out_(out), data_(kBlock) {}
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;
    ~OutputBuffer() { Flush(); }

    void Append(char c) {
        *Room(1) = c;
        ++used_;
    }
    void Append(std::string_view text) {
        std::memcpy(Room(text.size()), text.data(), text.size());
        used_ += text.size();
    }

    // Where up to `size` bytes may be written; Commit then keeps those before `end`.
    char* Room(std::size_t size) {
        if (data_.size() - used_ < size) {
            MakeRoom(size);
        }
        return data_.data() + used_;
    }
    void Commit(const char* end) { used_ = static_cast<std::size_t>(end - data_.data()); }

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
    std::size_t used_ = 0;
    int error_ = 0;
};

}  // namespace velmora::cli
