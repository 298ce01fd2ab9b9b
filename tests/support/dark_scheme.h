#pragma once

#include <QColor>
#include <QPalette>

namespace velmora::testing {

// A dark scheme as desktop themes make them: light text on dark faces and
// fields, while the highlighted-text and bright-text colours stay white.
inline QPalette DarkScheme() {
    QPalette dark;
    const QColor face(0x35, 0x35, 0x35);
    const QColor field(0x23, 0x23, 0x23);
    const QColor light(0xee, 0xee, 0xee);
    dark.setColor(QPalette::Window, face);
    dark.setColor(QPalette::WindowText, light);
    dark.setColor(QPalette::Base, field);
    dark.setColor(QPalette::AlternateBase, face);
    dark.setColor(QPalette::Text, light);
    dark.setColor(QPalette::Button, face);
    dark.setColor(QPalette::ButtonText, light);
    dark.setColor(QPalette::BrightText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, face);
    dark.setColor(QPalette::ToolTipText, light);
    return dark;
}

}  // namespace velmora::testing
