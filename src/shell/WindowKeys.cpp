/*
 * Registers window-wide shortcuts as Qt children of the window, so they live and end with it: nine
 * group keys and two close keys.
 */
#include "shell/WindowKeys.h"

#include "pages/GroupsPresenter.h"
#include "toolkit/FocusFrame.h"
#include "toolkit/Guard.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

void AddWindowKeys(QWidget& window) {
    for (int group = 0; group < 9; ++group) {
        // Qt::Key_1 to Qt::Key_9 are consecutive codes, so group 0 gets Ctrl+1 and group 8 gets
        // Ctrl+9.
        auto* key = new QShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + group)), &window);
        QObject::connect(key, &QShortcut::activated, &window, [&window, group] {
            Guarded([group] { TGroupsPresenter::Instance().ShowGroup(group); });
            KeysInUse(window);
        });
    }
    for (const QKeySequence& close : {QKeySequence(Qt::ALT | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_Q)}) {
        auto* key = new QShortcut(close, &window);
        QObject::connect(key, &QShortcut::activated, &window, &QWidget::close);
    }
}
