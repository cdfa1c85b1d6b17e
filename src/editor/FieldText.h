#pragma once

#include <QString>
#include <optional>
#include <string>

// Text typed or pasted into a value, made fit for a table or refused where it
// enters, so that nothing a file cannot hold ever reaches one. A value is one
// line: its line breaks become spaces.
struct TFieldText {
    std::optional<std::string> Bytes;  // none: refused
    QString Refusal;                   // why, naming what was refused
};
TFieldText FieldTextOf(const QString& typed);

// The text with its line breaks made spaces, as the value will hold it.
QString OneLine(const QString& typed);
