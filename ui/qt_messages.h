#pragma once

#include "window/messages.h"

class QWidget;

namespace velmora::ui {

// The messages as QMessageBox windows, modal over `parent`.
class QtMessages : public window::Messages {
  public:
    explicit QtMessages(QWidget* parent) : parent_(parent) {}
    void Inform(std::string_view title, std::string_view text) override;
    bool AskYesNo(std::string_view title, std::string_view text) override;

  private:
    QWidget* parent_;
};

}  // namespace velmora::ui
