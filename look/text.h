#pragma once

#include <QString>

#include <string_view>

namespace velmora::look {

// The window model and the core keep their texts as UTF-8; every Qt window
// shows them through here.
inline QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace velmora::look
