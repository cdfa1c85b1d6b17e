#pragma once

#include <QString>

#include <exception>
#include <functional>

// The standard error report: a stop box with the application's title and the
// failure's message. Tests replace the sink to read what the user would see.
namespace ErrorReport {

using Sink = std::function<void(const QString& title, const QString& text)>;

// The message as the box shows it: a full stop is added unless the text is
// empty or already ends in punctuation (any character up to '.').
QString FormatMessage(const QString& message);

void Show(const QString& message);
void Show(const std::exception& error);

QString ApplicationTitle();

// Returns the sink that was in place, so a test can put it back.
Sink SetSink(Sink sink);

}  // namespace ErrorReport
