#include "cli/output_buffer.h"

#include <cerrno>

namespace velmora::cli {

void OutputBuffer::Flush() {
    if (error_ == 0 && used_ > 0) {
        errno = 0;
        if (std::fwrite(data_.data(), 1, used_, out_) != used_ || std::fflush(out_) != 0) {
            error_ = errno != 0 ? errno : EIO;
        }
    }
    used_ = 0;
}

void OutputBuffer::MakeRoom(std::size_t size) {
    Flush();
    if (data_.size() < size) {
        data_.resize(size);
    }
}

}  // namespace velmora::cli
