#include "MainForm.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvex Aide"));
    QApplication::setApplicationDisplayName(QStringLiteral("Talvex Aide"));
    QApplication::setApplicationVersion(QStringLiteral(TALVEX_VERSION));

    TfMain fMain;
    if (const QScreen* screen = fMain.screen())
        fMain.move(screen->availableGeometry().center() - fMain.rect().center());
    fMain.show();
    return QApplication::exec();
}
