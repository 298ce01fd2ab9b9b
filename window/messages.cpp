#include "window/messages.h"

namespace velmora::window {

Messages::~Messages() = default;

}  // namespace velmora::window
