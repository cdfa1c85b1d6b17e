/*
 * Asks for one line of text whose bytes must pass FieldTextOf. Accept refuses text that fails,
 * shows the reason and keeps the dialog open; only text that passes is stored and closes it. Ask
 * runs the dialog modally and returns the stored bytes, or none on cancel.
 */
#include "editor/LineDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

#include "editor/FieldText.h"
#include "editor/Warning.h"
#include "toolkit/TextCodec.h"

TLineDialog::TLineDialog(const QString& title, const QString& label, const std::string& text, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(title);
    // The starting text arrives as bytes and is decoded for editing.
    Line.setText(DecodeText(text));
    Line.setAccessibleName(label);
    auto* layout = new QFormLayout(this);
    layout->addRow(label, &Line);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("U redu"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Odustani"));
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TLineDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TLineDialog::reject);
}

void TLineDialog::accept() {
    const TFieldText text = FieldTextOf(Line.text());
    // Returning without QDialog::accept keeps the dialog open for a correction.
    if (!text.Bytes) {
        ShowWarning(this, windowTitle(), text.Refusal);
        return;
    }
    // Stored before closing, so Ask can read it once exec returns.
    Accepted = *text.Bytes;
    QDialog::accept();
}

std::optional<std::string> TLineDialog::Ask(QWidget* parent, const QString& title, const QString& label,
                                             const std::string& text) {
    TLineDialog dialog(title, label, text, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Accepted;
}
