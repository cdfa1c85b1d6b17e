/*
 * Hands Enter and Return to OnEnter under a guard; with no OnEnter set, the combo box handles
 * those keys as usual.
 */
#include "toolkit/DropDown.h"

#include "toolkit/Guard.h"

#include <QKeyEvent>

TDropDown::TDropDown(QWidget* parent) : QComboBox(parent) { setEditable(false); }

void TDropDown::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && OnEnter) {
        Guarded(OnEnter);
        return;
    }
    QComboBox::keyPressEvent(event);
}
