#pragma once

#include <string_view>

namespace velmora::window {

// Every message the main window shows goes through here: modal, with the
// information icon. The lines of a text are joined by a carriage return alone.
class Messages {
  public:
    virtual ~Messages();
    // A box with a single OK button; returns when the user has closed it.
    virtual void Inform(std::string_view title, std::string_view text) = 0;
    // A box with Yes (the default) and No; returns true for Yes.
    virtual bool AskYesNo(std::string_view title, std::string_view text) = 0;
};

}  // namespace velmora::window
