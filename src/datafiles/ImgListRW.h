#pragma once

#include <cstdint>
#include <string>

#include "datafiles/BufferedFile.h"
#include "toolkit/Bitmap.h"

// What the headers of a picture said and how much of its pixel array the file
// held: a picture can read without error and still not be what its file meant.
struct TPictureLayout {
    bool Present = false;  // false: the file had ended, and the picture came back empty
    DibFormat Format;
    std::uint64_t PixelBytes = 0;      // the pixel array's length by the headers
    std::uint64_t PixelBytesRead = 0;  // as much of it as the file held
    // Where the pixels were read from, counted from the picture's first byte:
    // right after the colour table, whatever the file header says.
    std::uint64_t PixelStart = 0;
    std::uint32_t PixelOffsetField = 0;  // where the file header says they start
    // The pixel array's length by the size and bit count alone, which the
    // image-size field, when set, overrides.
    std::uint64_t PixelBytesBySize = 0;
};

// Reads the pictures of an image list file one after another: complete
// picture files laid end to end, each as long as its own headers say.
class TImageListReader {
public:
    explicit TImageListReader(std::string fileName) : FileName(std::move(fileName)) {}

    // Raises the file-open error when the file is missing or cannot be read.
    void Open();
    // Every read from now on raises EStopped once `stop` is set, so a picture
    // of any size is left at the file's next block.
    void StopOn(std::stop_token stop) { File.StopOn(std::move(stop)); }
    // The next picture; at the end of the file the bitmap becomes empty and
    // nothing is raised.
    void ReadBitmap(Bitmap& bitmap);
    void Close() { File.Close(); }

    // The last picture ReadBitmap read; what it found before a failure is not kept.
    const TPictureLayout& LastPicture() const { return Last; }
    // Bytes from the next picture to the end of the file.
    std::uint64_t Remaining() const { return File.Remaining(); }

private:
    std::string FileName;
    TBufferedFile File;
    std::string Pixels;  // a pixel array that crosses a block boundary; reused
    TPictureLayout Last;
};
