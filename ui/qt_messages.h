#pragma once

#include "window/messages.h"

class QWidget;

namespace velmora::ui {

// The messages as QMessageBox windows, modal over `parent`.
class QtMessages : public window::Messages {
  public:
    explicit QtMessages(QWidget* parent) : parent_(parent) {}
    void Inform(const window::Notice& notice) override;
    bool Ask(const window::MissingInput& question) override;

  private:
    QWidget* parent_;
};

}  // namespace velmora::ui
