#include "ui/messages.h"

namespace velmora::ui {

Messages::~Messages() = default;

}  // namespace velmora::ui
