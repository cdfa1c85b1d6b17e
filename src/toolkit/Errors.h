#pragma once

#include "toolkit/TextCodec.h"

#include <QFile>
#include <QString>

#include <stdexcept>
#include <string>

// Every failure of the system travels as one of these; what() is code-page
// text, decoded only when the error report draws it.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    // The message as the error report shows it.
    virtual QString Message() const { return DecodeText(what()); }
};

class EListError : public Exception {
public:
    explicit EListError(long long index)
        : Exception("List index out of bounds (" + std::to_string(index) + ")") {}
};

// The path is a file-system name, not disc text: in the message it keeps its
// own encoding instead of being read as the code page.
class EFOpenError : public Exception {
public:
    explicit EFOpenError(const std::string& path) : Exception(Prefix + path), Path(path) {}
    QString Message() const override { return QString::fromLatin1(Prefix) + QFile::decodeName(Path.c_str()); }

private:
    static constexpr const char* Prefix = "Cannot open file ";
    std::string Path;
};

class EInvalidGraphic : public Exception {
public:
    EInvalidGraphic() : Exception("Bitmap image is not valid") {}
};

class EReadError : public Exception {
public:
    EReadError() : Exception("Stream read error") {}
};

class EInOutError : public Exception {
public:
    explicit EInOutError(int code) : Exception("I/O error " + std::to_string(code)), ErrorCode(code) {}
    int ErrorCode;
};

// The run-time library's code for "file not open".
constexpr int kFileNotOpen = 103;
