#include "MainForm.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The application title; no display name, which X11 would append to the
    // window's caption.
    QApplication::setApplicationName(QStringLiteral("Talvex Aide"));
    QApplication::setApplicationVersion(QStringLiteral(TALVEX_VERSION));

    TfMain fMain; // centres itself when first shown
    fMain.show();
    return QApplication::exec();
}
