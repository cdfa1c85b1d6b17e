/*
 * Runs a modal warning box with one OK button, its text passed through SetDiscText rather than the
 * constructor.
 */
#include "editor/Warning.h"

#include <QMessageBox>

#include "toolkit/DiscText.h"

void ShowWarning(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, QString(), QMessageBox::Ok, parent);
    SetDiscText(box, text);
    box.exec();
}
