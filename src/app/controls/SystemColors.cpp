#include "SystemColors.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace talvex::app {

QColor clBtnFace()
{
    return QApplication::palette().color(QPalette::Button);
}
QColor clInfoBk()
{
    return QApplication::palette().color(QPalette::ToolTipBase);
}
QColor clScrollBar()
{
    return QApplication::palette().color(QPalette::Midlight);
}
QColor clWindowText()
{
    return QApplication::palette().color(QPalette::WindowText);
}

void PaintBackground(QWidget* field, const QColor& colour)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Window, colour);
    field->setPalette(palette);
    field->setAutoFillBackground(true);
}

} // namespace talvex::app
