/*
 * Sends errors to a replaceable sink, which by default shows a modal critical box with the text as
 * plain text. Each message first gets a closing full stop.
 */
#include "toolkit/ErrorReport.h"

#include "toolkit/DiscText.h"
#include "toolkit/Errors.h"
#include "toolkit/TextCodec.h"

#include <QMessageBox>

namespace ErrorReport {
namespace {

void ShowMessageBox(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, QString(), QMessageBox::Ok);
    SetDiscText(box, text);
    box.exec();
}

Sink& CurrentSink() {
    static Sink sink = ShowMessageBox;
    return sink;
}

}  // namespace

QString FormatMessage(const QString& message) {
    // A last character at or below '.' in code order, such as '!' or '.', leaves the text as it
    // is; "Disk full" becomes "Disk full.".
    if (message.isEmpty() || message.back() <= u'.') return message;
    return message + u'.';
}

void Show(const QString& message) { CurrentSink()(ApplicationTitle(), FormatMessage(message)); }

void Show(const std::exception& error) {
    // The program's own exceptions carry a ready message; any other has its what() text decoded.
    const auto* own = dynamic_cast<const Exception*>(&error);
    Show(own != nullptr ? own->Message() : DecodeText(error.what()));
}

QString ApplicationTitle() { return QStringLiteral("Korvan"); }

Sink SetSink(Sink sink) {
    // Hands back the sink being replaced, so a caller can put it back later.
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

}  // namespace ErrorReport
