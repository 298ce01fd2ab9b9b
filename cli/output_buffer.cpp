/*
 * Writes the collected block to its stream and makes room for more; the first failure is kept, and
 * later flushes drop their bytes.
 */
#include "cli/output_buffer.h"

#include <cerrno>

namespace velmora::cli {

void OutputBuffer::Flush() {
    const auto used = static_cast<std::size_t>(at_ - data_.data());
    if (error_ == 0 && used > 0) {
        errno = 0;
        if (std::fwrite(data_.data(), 1, used, out_) != used || std::fflush(out_) != 0) {
            error_ = errno != 0 ? errno : EIO;
        }
    }
    at_ = data_.data();
}

void OutputBuffer::MakeRoom(std::size_t size) {
    // Flushing first leaves nothing kept, so the resize loses no output.
    Flush();
    if (data_.size() < size) {
        data_.resize(size);
        at_ = data_.data();
        end_ = data_.data() + data_.size();
    }
}

}  // namespace velmora::cli
