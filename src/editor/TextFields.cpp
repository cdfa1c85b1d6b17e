#include "editor/TextFields.h"

#include <QKeyEvent>

#include "editor/FieldText.h"
#include "editor/Warning.h"
#include "toolkit/Guard.h"
#include "toolkit/TextCodec.h"

namespace {

// The bytes of what was typed, or none after telling the user why not. The
// message box takes the focus away, which finishes the edit once more:
// `finishing` keeps that from asking twice.
void Finish(QWidget& editor, bool& finishing, const QString& typed, const std::string& value,
            const std::function<void(std::string)>& commit, const std::function<void()>& restore) {
    if (finishing || typed == DecodeText(value)) return;
    finishing = true;
    const TFieldText text = FieldTextOf(typed);
    if (text.Bytes) {
        Guarded([&] { commit(*text.Bytes); });
    } else {
        ShowWarning(&editor, editor.accessibleName(), text.Refusal);
        restore();
    }
    finishing = false;
}

// The undo and redo keys are the field's own only while it has typing of its
// own to take back; a value once committed is shown afresh, without history,
// and then the keys must reach the window's Poništi and Ponovi, or they would
// do nothing at all.
bool LeavesKeyToWindow(QEvent* event, bool canUndo, bool canRedo) {
    if (event->type() != QEvent::ShortcutOverride) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    return (key->matches(QKeySequence::Undo) && !canUndo) || (key->matches(QKeySequence::Redo) && !canRedo);
}

}  // namespace

TTextField::TTextField(const QString& field, std::function<void(std::string)> commit, QWidget* parent)
    : QLineEdit(parent), Commit(std::move(commit)) {
    setAccessibleName(field);
    connect(this, &QLineEdit::editingFinished, this, &TTextField::Finish);
    // A pasted line break shows as the space it will be, not as a glyph box.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& typed) {
        const QString line = OneLine(typed);
        if (line == typed) return;
        const int cursor = cursorPosition();
        setText(line);
        setCursorPosition(cursor);
    });
}

void TTextField::SetValue(const std::string& bytes) {
    Value = bytes;
    setText(DecodeText(bytes));
    setCursorPosition(0);
}

bool TTextField::event(QEvent* event) {
    if (!LeavesKeyToWindow(event, isUndoAvailable(), isRedoAvailable())) return QLineEdit::event(event);
    event->ignore();
    return true;
}

void TTextField::Finish() {
    ::Finish(*this, Finishing, text(), Value, Commit, [this] { SetValue(Value); });
}

TWrappedTextField::TWrappedTextField(const QString& field, std::function<void(std::string)> commit, QWidget* parent)
    : QPlainTextEdit(parent), Commit(std::move(commit)) {
    setAccessibleName(field);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void TWrappedTextField::SetValue(const std::string& bytes) {
    Value = bytes;
    setPlainText(DecodeText(bytes));
}

bool TWrappedTextField::event(QEvent* event) {
    if (!LeavesKeyToWindow(event, document()->isUndoAvailable(), document()->isRedoAvailable()))
        return QPlainTextEdit::event(event);
    event->ignore();
    return true;
}

void TWrappedTextField::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    ::Finish(*this, Finishing, toPlainText(), Value, Commit, [this] { SetValue(Value); });
}
