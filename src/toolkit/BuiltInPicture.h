#pragma once

#include <QImage>

#include <span>
#include <string_view>

// One picture of the program's own artwork, compiled in as ready pixels.
struct TBuiltInPixels {
    const char* Name;  // its file's name under assets/, without ".png"
    int Width;
    int Height;
    QImage::Format Format;  // 32 bits a pixel
    const char* Pixels;     // row after row, 16-byte aligned
};

// Every built-in picture, made from assets/ when the program is built.
std::span<const TBuiltInPixels> BuiltInPixels();

// The built-in picture `name`, sharing the program's constant bytes: the
// window shows several as it starts, and decoding them took longer than
// making the window. A null image when there is no such picture.
QImage BuiltInPicture(std::string_view name);
