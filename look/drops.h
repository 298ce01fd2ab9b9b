#pragma once

#include <QDropEvent>

namespace velmora::look {

// A text dropped from another program is taken as a copy or not at all: taken
// as a move, that program would delete the text the user dragged. A program
// that offers no copy is therefore refused from the moment its drag enters,
// since what a text box answers there is what that program hears at the end.
inline bool OffersCopy(const QDropEvent& event) {
    return (event.possibleActions() & Qt::CopyAction) != 0;
}

// Turns what Qt's text boxes accept (the action the other program proposes,
// which may be a move) into a copy.
inline void AsCopy(QDropEvent& event) {
    if (event.isAccepted() && OffersCopy(event)) {
        event.setDropAction(Qt::CopyAction);
    }
}

}  // namespace velmora::look
