#pragma once

#include <string>

#include "datafiles/BufferedFile.h"

class Bitmap;

// Reads the pictures of an image list file one after another: complete
// picture files laid end to end, each as long as its own headers say.
class TImageListReader {
public:
    explicit TImageListReader(std::string fileName) : FileName(std::move(fileName)) {}

    // Raises the file-open error when the file is missing or cannot be read.
    void Open();
    // The next picture; at the end of the file the bitmap becomes empty and
    // nothing is raised.
    void ReadBitmap(Bitmap& bitmap);
    void Close() { File.Close(); }

private:
    std::string FileName;
    TBufferedFile File;
    std::string Pixels;  // a pixel array that crosses a block boundary; reused
};
