#pragma once

#include <QString>
#include <cstdint>
#include <string>

class Bitmap;
class TCheckReport;
struct TPictureLayout;
struct TPictureSpot;

// Checks the pictures of one image list file as its loader takes them: each
// must decode, and the file must hold exactly one picture per record. A
// picture of 0 x 0 pixels is how a disc says a record has none.
class TPictureCheck {
public:
    // Group buttons are checked for the shape a button can use as well.
    TPictureCheck(std::string fileName, bool buttons, TCheckReport& report);

    void Taken(const TPictureSpot& spot, const TPictureLayout& layout, const Bitmap& picture);
    void Failed(const TPictureSpot& spot, const QString& message);
    void Done(int count, std::uint64_t offset, std::uint64_t bytesLeft);
    // The file could not be opened, which is reported where that was found out.
    void Unopened() { Failure = true; }
    // The loader stopped for a reason of its own, before the next picture.
    void Stopped(const QString& message);

    // Whether the loader's reading ended in a failure this check reported.
    bool FailureReported() const { return Failure; }

private:
    void CheckButton(int line, const QString& where, const Bitmap& picture);

    std::string FileName;
    bool Buttons;
    TCheckReport& Report;
    int Count = 0;          // pictures taken so far
    int FirstMissing = -1;  // the first picture past the end of the file
    bool Failure = false;
    // The picture taken last, with what its header fields make the menu misread.
    struct TTaken {
        QString Misread;
        int Number = -1;
        std::uint64_t Offset = 0;
    } Previous;
};
