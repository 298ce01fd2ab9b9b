#include "cli/output_buffer.h"

namespace velmora::cli {

void OutputBuffer::Flush() {
    if (used_ > 0) {
        std::fwrite(data_.data(), 1, used_, out_);
        used_ = 0;
    }
}

void OutputBuffer::MakeRoom(std::size_t size) {
    Flush();
    if (data_.size() < size) {
        data_.resize(size);
    }
}

}  // namespace velmora::cli
