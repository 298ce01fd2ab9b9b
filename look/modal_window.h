#pragma once

#include <QDialog>

namespace velmora::look {

// A secondary window that is shown modally over the main window and destroyed
// when closed (the help and About windows). Qt tells assistive tools only that
// such a window is a dialog; this one also says it is modal, so that a screen
// reader announces that the rest of the program waits for it. How the window
// closes and what it holds are its subclass's.
class ModalWindow : public QDialog {
    Q_OBJECT

  public:
    explicit ModalWindow(QWidget* parent);
};

}  // namespace velmora::look
