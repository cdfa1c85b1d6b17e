#pragma once

#include <QString>

#include <string>
#include <string_view>

// Data-file text stays Windows-1250 bytes in memory; these are the two edges
// where it meets Qt (drawing) and the operating system (paths, launches).
QString DecodeText(std::string_view bytes);
std::string EncodeText(const QString& text);

// The position of the first character the code page has no byte for; -1 when
// it holds every one. Text the files cannot hold must be refused before it is
// encoded, which would put a question mark in its place.
qsizetype FirstCharacterOutsideCodePage(const QString& text);
