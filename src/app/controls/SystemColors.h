#pragma once

#include <QColor>

class QWidget;

namespace talvex::app {

// The desktop's colours by the names the layout uses, taken from the running
// palette, and the two result colours.
QColor clBtnFace();
QColor clInfoBk();
QColor clScrollBar();
QColor clWindowText();
inline const QColor kResultGreen(0, 128, 0);
inline const QColor kResultRed(255, 0, 0);

// Paints a result field's background (its text colour is left as designed).
void PaintBackground(QWidget* field, const QColor& colour);

} // namespace talvex::app
