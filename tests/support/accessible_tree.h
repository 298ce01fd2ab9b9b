#pragma once

// What a screen reader finds in a window: every element that Qt's accessibility
// layer offers below it, reached the way an assistive tool walks the tree.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QObject>
#include <QString>

#include <ostream>
#include <string>
#include <vector>

namespace velmora::testing {

struct AccessibleElement {
    QString objectName;  // of the control behind the element, if any
    QAccessible::Role role;
    QString name;
    QString description;
    bool invisible;
    bool modal;
};

inline void CollectAccessible(QAccessibleInterface& element, std::vector<AccessibleElement>& out) {
    const QObject* control = element.object();
    out.push_back({control != nullptr ? control->objectName() : QString(), element.role(),
                   element.text(QAccessible::Name), element.text(QAccessible::Description),
                   element.state().invisible != 0U, element.state().modal != 0U});
    for (int i = 0; i < element.childCount(); ++i) {
        if (QAccessibleInterface* child = element.child(i)) {
            CollectAccessible(*child, out);
        }
    }
}

// Depth first, the root included; empty when Qt offers nothing for `root`.
inline std::vector<AccessibleElement> AccessibleTree(QObject& root) {
    std::vector<AccessibleElement> elements;
    if (QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&root)) {
        CollectAccessible(*top, elements);
    }
    return elements;
}

// The roles of the controls that a user works: typed into, ticked, chosen or
// pressed. A reader must be able to say each one's name.
inline bool IsInteractive(QAccessible::Role role) {
    switch (role) {
        case QAccessible::EditableText:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::PushButton:
        case QAccessible::MenuItem: return true;
        default: return false;
    }
}

inline const AccessibleElement* FindElement(const std::vector<AccessibleElement>& elements,
                                            const char* objectName) {
    for (const AccessibleElement& element : elements) {
        if (element.objectName == QString::fromLatin1(objectName)) {
            return &element;
        }
    }
    return nullptr;
}

inline void PrintTo(const AccessibleElement& element, std::ostream* out) {
    *out << element.objectName.toStdString() << " (role " << static_cast<int>(element.role)
         << ", \"" << element.name.toStdString() << "\")";
}

}  // namespace velmora::testing
