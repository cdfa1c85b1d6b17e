/*
 * Finds a built-in picture by exact name with a linear search, and wraps its constant bytes in a
 * QImage without decoding.
 */
#include "toolkit/BuiltInPicture.h"

#include <algorithm>

QImage BuiltInPicture(std::string_view name) {
    const std::span<const TBuiltInPixels> pictures = BuiltInPixels();
    const auto found = std::find_if(pictures.begin(), pictures.end(),
                                    [&](const TBuiltInPixels& picture) { return name == picture.Name; });
    if (found == pictures.end()) return {};
    // The stride is four bytes a pixel, matching the 32-bit rows in the table.
    return QImage(reinterpret_cast<const uchar*>(found->Pixels), found->Width, found->Height,
                  qsizetype{found->Width} * 4, found->Format);
}
