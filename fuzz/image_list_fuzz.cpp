#include <cstddef>
#include <cstdint>

#include "FuzzInputFile.h"
#include "datafiles/ImgListRW.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Errors.h"

// Reads pictures until the list fails or runs out, as a loader with many
// records would; a delivered picture must stay within the allocation bound.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzInputFile file;
    TImageListReader reader(file.Write(data, size));
    reader.Open();
    try {
        for (int i = 0; i < 16; ++i) {
            Bitmap bitmap;
            reader.ReadBitmap(bitmap);
            if (bitmap.Empty()) continue;
            const auto pixels = static_cast<std::int64_t>(bitmap.Width()) * bitmap.Height();
            if (pixels > 8 * static_cast<std::int64_t>(size) + Bitmap::FreePixels) __builtin_trap();
            bitmap.SetTransparent(true);
            bitmap.SetTransparentColor(bitmap.Image().pixel(0, 0));
            (void)bitmap.DrawableImage();
        }
    } catch (const Exception&) {
        // Invalid pictures and cut-short headers end the list, as they end a loader.
    }
    reader.Close();
    return 0;
}
