#pragma once

#include <string_view>

namespace velmora::ui {

// Every message the main window shows goes through here: modal, with the
// information icon. The lines of a text are joined by a carriage return alone.
// The buttons speak the window's language whatever the toolkit's; "&" marks
// the access key.
inline constexpr const char* kOkCaption = "OK";
inline constexpr const char* kYesCaption = "はい(&Y)";
inline constexpr const char* kNoCaption = "いいえ(&N)";

class Messages {
  public:
    virtual ~Messages();
    // A box with a single OK button; returns when the user has closed it.
    virtual void Inform(std::string_view title, std::string_view text) = 0;
    // A box with Yes (the default) and No; returns true for Yes.
    virtual bool AskYesNo(std::string_view title, std::string_view text) = 0;
};

}  // namespace velmora::ui
