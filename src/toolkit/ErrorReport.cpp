#include "toolkit/ErrorReport.h"

#include "toolkit/TextCodec.h"

#include <QMessageBox>

namespace ErrorReport {
namespace {

void ShowMessageBox(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box.exec();
}

Sink& CurrentSink() {
    static Sink sink = ShowMessageBox;
    return sink;
}

}  // namespace

std::string FormatMessage(const std::string& message) {
    if (message.empty() || static_cast<unsigned char>(message.back()) <= '.') return message;
    return message + '.';
}

void Show(const std::string& message) { CurrentSink()(ApplicationTitle(), DecodeText(FormatMessage(message))); }

void Show(const std::exception& error) { Show(std::string(error.what())); }

QString ApplicationTitle() { return QStringLiteral("Korvan"); }

Sink SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

}  // namespace ErrorReport
