/*
 * Reads an image list file one picture at a time, telling the watcher each picture's number and
 * byte offset, and any failure.
 */
#include "model/PictureList.h"

#include "model/LoadWatcher.h"
#include "toolkit/Errors.h"

TPictureList::TPictureList(std::string fileName, TLoadWatcher& watcher, std::stop_token stop)
    : FileName(std::move(fileName)), Watcher(watcher), Reader(FileName) {
    Watcher.PicturesOpening(FileName);
    Reader.Open();
    Reader.StopOn(std::move(stop));
    Size = Reader.Remaining();
}

void TPictureList::ReadInto(Bitmap& picture) {
    // The offset is the bytes already consumed: with Size 1000 and 600 remaining, this picture
    // starts at 400.
    const TPictureSpot spot{FileName, Count++, Size - Reader.Remaining()};
    try {
        Reader.ReadBitmap(picture);
    } catch (const Exception& error) {
        Watcher.PictureFailed(spot, error);
        throw;
    }
    Watcher.PictureTaken(spot, Reader.LastPicture(), picture);
}

void TPictureList::Close() {
    // Also reports the bytes never read past the last picture taken.
    Watcher.PicturesDone(FileName, Count, Size - Reader.Remaining(), Reader.Remaining());
    Reader.Close();
}
