#pragma once

#include <stdexcept>
#include <string>

// Every failure of the system travels as one of these; the message is code-page
// text, decoded only when the error report draws it.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

class EListError : public Exception {
public:
    explicit EListError(long long index)
        : Exception("List index out of bounds (" + std::to_string(index) + ")") {}
};

class EFOpenError : public Exception {
public:
    explicit EFOpenError(const std::string& path) : Exception("Cannot open file " + path) {}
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
