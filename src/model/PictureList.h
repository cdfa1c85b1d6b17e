#pragma once

#include <cstdint>
#include <stop_token>
#include <string>

#include "datafiles/ImgListRW.h"

class Bitmap;
class TLoadWatcher;

// The pictures of one image list file as a loader takes them, one after
// another, each shown to the watcher.
class TPictureList {
public:
    // Raises the file-open error when the file is missing or cannot be read.
    // Once `stop` is set, reading raises EStopped at the file's next block.
    TPictureList(std::string fileName, TLoadWatcher& watcher, std::stop_token stop = {});

    // The next picture; past the end of the file the picture becomes empty.
    void ReadInto(Bitmap& picture);
    // The loader has taken all it wants.
    void Close();

private:
    std::string FileName;
    TLoadWatcher& Watcher;
    TImageListReader Reader;
    std::uint64_t Size = 0;
    int Count = 0;
};
