/*
 * Turns an open message into one modal call: a question returns its answer, a notice counts as
 * true.
 */
#include "window/messages.h"

namespace velmora::window {

Messages::~Messages() = default;

bool ShowAndAnswer(Messages& messages, const OpenMessage& message) {
    if (const auto* question = std::get_if<MissingInput>(&message)) {
        return messages.Ask(*question);
    }
    messages.Inform(std::get<Notice>(message));
    return true;
}

}  // namespace velmora::window
