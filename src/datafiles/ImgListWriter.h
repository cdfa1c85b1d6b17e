#pragma once

#include <QImage>
#include <string>
#include <vector>

// One complete picture file in the form every disc's pictures are written:
// 24 bits a pixel, rows bottom-up, a 40-byte header with every field set. A
// null image is written as a 0 x 0 picture, the files' way of saying "none":
// writing nothing would hand every later picture to the record before it.
std::string BitmapFileBytes(const QImage& image);

// Pictures laid end to end, as an image list holds them.
std::string ImageListBytes(const std::vector<QImage>& pictures);
