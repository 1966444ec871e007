#include "MainForm.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The application title; no display name, which X11 would append to the
    // window's caption.
    QApplication::setApplicationName(QStringLiteral("Talvex Aide"));
    QApplication::setApplicationVersion(QStringLiteral(TALVEX_VERSION));

    TfMain fMain;
    if (const QScreen* screen = fMain.screen())
        fMain.move(screen->availableGeometry().center() - fMain.rect().center());
    fMain.show();
    return QApplication::exec();
}
