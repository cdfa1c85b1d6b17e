#pragma once

#include <QString>

#include <string>
#include <string_view>

// Data-file text stays Windows-1250 bytes in memory; these are the two edges
// where it meets Qt (drawing) and the operating system (paths, launches).
QString DecodeText(std::string_view bytes);
std::string EncodeText(const QString& text);
