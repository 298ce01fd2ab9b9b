// A drag source of another program, for trying the window's drops by hand or by
// script: a small window that, pressed, starts a drag of the text given on the
// command line and prints what the drop answered: "answered move", "answered
// copy" or "answered ignore". A real source deletes its text on "move".
//
// Usage: drag_source TEXT [move|copy-move]   (move: only moving is offered)

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>

#include <cstdio>

namespace {

class Source final : public QLabel {
  public:
    Source(const QString& text, Qt::DropActions offered) : QLabel(text), offered_(offered) {
        setWindowTitle(QStringLiteral("drag source"));
        setAlignment(Qt::AlignCenter);
        setFixedSize(120, 60);
    }

  protected:
    void mousePressEvent(QMouseEvent*) override {
        auto* drag = new QDrag(this);
        auto* mime = new QMimeData;
        mime->setText(text());
        drag->setMimeData(mime);
        const Qt::DropAction answer = drag->exec(offered_, Qt::MoveAction);
        std::printf("answered %s\n", answer == Qt::MoveAction   ? "move"
                                     : answer == Qt::CopyAction ? "copy"
                                                                : "ignore");
        std::fflush(stdout);
    }

  private:
    Qt::DropActions offered_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: drag_source TEXT [move|copy-move]\n");
        return 2;
    }
    const bool copyToo = arguments.size() > 2 && arguments[2] == QLatin1String("copy-move");
    Source source(arguments[1], copyToo ? Qt::CopyAction | Qt::MoveAction : Qt::MoveAction);
    source.show();
    return QApplication::exec();
}
