#pragma once

#include <QRadioButton>

namespace velmora::ui {

// An option button of a unit group. The window model keeps each group's single
// choice and allows a group with none, which Qt's own exclusivity would not, so
// the button is not auto-exclusive. Qt then reports it to assistive tools as a
// check box; this button still tells them it is one of a group of options.
class UnitOption : public QRadioButton {
    Q_OBJECT

  public:
    explicit UnitOption(QWidget* parent = nullptr);
};

// Lets screen readers see unit options as option buttons. Cheap and idempotent:
// it only registers how to describe one when a reader first asks.
void InstallUnitOptionAccessibility();

}  // namespace velmora::ui
