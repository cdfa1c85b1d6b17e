#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class Bitmap;
class Exception;
class TStringList;
struct TPictureLayout;

// Where a picture begins in its image list file.
struct TPictureSpot {
    const std::string& FileName;
    int Number;            // from 0, in the order the loader takes the pictures
    std::uint64_t Offset;  // of the picture's first byte
};

// Told of everything a loader takes from the disc, the moment it takes it, so
// that whoever proofreads a disc sees it exactly as the menu reads it. Every
// call has a default that ignores it: the menu itself watches nothing.
class TLoadWatcher {
public:
    virtual ~TLoadWatcher() = default;

    // A table file, with the field names of its header (none when it is missing or empty).
    virtual void TableOpened(const std::string& /*fileName*/, const TStringList& /*fieldNames*/) {}
    // One record of that table, as the loader is about to take it.
    virtual void RecordTaken(const std::string& /*fileName*/, std::span<const std::string_view> /*values*/) {}
    // An image list file is about to be opened.
    virtual void PicturesOpening(const std::string& /*fileName*/) {}
    virtual void PictureTaken(const TPictureSpot& /*spot*/, const TPictureLayout& /*layout*/,
                              const Bitmap& /*picture*/) {}
    // The picture at `spot` failed to read; nothing after it is read.
    virtual void PictureFailed(const TPictureSpot& /*spot*/, const Exception& /*error*/) {}
    // The loader took `count` pictures; `bytesLeft` bytes from `offset` on were never read.
    virtual void PicturesDone(const std::string& /*fileName*/, int /*count*/, std::uint64_t /*offset*/,
                              std::uint64_t /*bytesLeft*/) {}
};

// The watcher that ignores everything. It holds no state, so any thread may use it.
TLoadWatcher& NoWatcher();
