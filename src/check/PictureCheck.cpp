/*
 * Checks each picture of one image list file as its loader hands them over: the loader calls Taken
 * for each picture read, Failed when one cannot be read, Stopped when it quits for its own reason,
 * and Done at the end. Each call turns what it sees into errors or warnings on the report, with
 * picture numbers counted from 1 as the line. Taken keeps the last picture's likely misread in
 * Previous, so that a following Failed can blame that picture rather than the one looked for in
 * the wrong place. Count and FirstMissing, kept by Taken, feed the messages of Stopped and Done.
 */
#include "check/PictureCheck.h"

#include "check/CheckReport.h"
#include "datafiles/ImgListRW.h"
#include "model/LoadWatcher.h"
#include "toolkit/Bitmap.h"

namespace {

// Numbers arrive counted from 0 and are shown from 1, so number 0 at offset 54 reads "picture 1,
// byte 54".
QString Where(int number, std::uint64_t offset) {
    return QStringLiteral("picture %1, byte %2").arg(number + 1).arg(offset);
}

// What the picture's header fields make the reader take other than its file
// meant, which misplaces the picture after it; empty when nothing.
QString Misread(const TPictureLayout& layout) {
    // A pixel offset field past where the colour table ends leaves a gap; with a field of 1100 and
    // a start of 1078, 22 gap bytes are read as pixels and the picture ends 22 bytes early.
    if (layout.PixelOffsetField > layout.PixelStart)
        return QStringLiteral("its pixel offset field puts %1 gap bytes before the pixels, which the menu "
                              "reads right after the colour table: it takes the gap for pixels and ends the "
                              "picture %1 bytes early")
            .arg(layout.PixelOffsetField - layout.PixelStart);
    // A packed picture's pixel bytes have no length by its size.
    const std::uint32_t compression = layout.Format.Compression;
    // Only plain and bit-field pictures have a pixel length set by their size to compare against;
    // only a larger image-size field is reported, so 400 against 300 gives 100 bytes late.
    const bool plain = compression == DibFormat::Plain || compression == DibFormat::BitFields;
    if (plain && layout.PixelBytes > layout.PixelBytesBySize)
        return QStringLiteral("its image-size field says %1 pixel bytes, where %2 x %3 pixels of %4 bits "
                              "need %5: the menu takes %1 and ends the picture %6 bytes late")
            .arg(layout.PixelBytes)
            .arg(layout.Format.Width)
            .arg(layout.Format.Height)
            .arg(layout.Format.BitCount)
            .arg(layout.PixelBytesBySize)
            .arg(layout.PixelBytes - layout.PixelBytesBySize);
    // Empty means no misread, which Failed tests before blaming this picture.
    return {};
}

}  // namespace

TPictureCheck::TPictureCheck(std::string fileName, bool buttons, TCheckReport& report)
    : FileName(std::move(fileName)), Buttons(buttons), Report(report) {
    Report.Meet(FileName);
}

void TPictureCheck::Taken(const TPictureSpot& spot, const TPictureLayout& layout, const Bitmap& picture) {
    ++Count;
    // Previous is replaced before the Present test, so a missing picture clears any misread kept
    // from the one before it.
    Previous = {Misread(layout), spot.Number, spot.Offset};
    const int line = spot.Number + 1;
    if (!layout.Present) {
        // Only the first missing picture is kept, so Done reports the shortfall once rather than
        // once per picture.
        if (FirstMissing < 0) FirstMissing = spot.Number;
        return;
    }
    const QString where = Where(spot.Number, spot.Offset);
    const DibFormat& format = layout.Format;
    if (format.Width == 0 && format.Height == 0) {
        if (Buttons)
            Report.Warning(FileName, line,
                           where + QStringLiteral(": 0 x 0 pixels: the button shows nothing"));
        return;
    }
    const QString size = QStringLiteral("%1 x %2 pixels").arg(format.Width).arg(format.Height);
    if (picture.Empty()) {
        // An empty bitmap with a positive width and a nonzero height, negative included, is taken
        // as too large to make; any other empty result is one that does not decode.
        const bool drawable = format.Width > 0 && format.Height != 0;
        Report.Error(
            FileName, line,
            where + QStringLiteral(": ") + size +
                (drawable ? QStringLiteral(" in %1 bytes: the menu refuses to make a picture this large")
                                .arg(layout.PixelBytesRead)
                          : QStringLiteral(": the picture does not decode")));
        return;
    }
    // The decode and cut-short tests are independent: one picture can get both errors, and the
    // button shape is still checked after them.
    if (!Bitmap::Decodes(format))
        Report.Error(
            FileName, line,
            where +
                QStringLiteral(": %1 bits a pixel with compression %2 do not decode: the menu shows it black")
                    .arg(format.BitCount)
                    .arg(format.Compression));
    if (layout.PixelBytesRead < layout.PixelBytes)
        Report.Error(FileName, line,
                     where + QStringLiteral(": cut short, the file holds %1 of its %2 pixel bytes")
                                 .arg(layout.PixelBytesRead)
                                 .arg(layout.PixelBytes));
    if (Buttons) CheckButton(line, where, picture);
}

void TPictureCheck::CheckButton(int line, const QString& where, const Bitmap& picture) {
    const int width = picture.Width();
    const int height = picture.Height();
    // The width must be a whole 1 to 4 times the height: 64 x 32 and 128 x 32 pass, 160 x 32 (five
    // times) and 50 x 32 (not whole) warn.
    if (width % height == 0 && width / height >= 1 && width / height <= 4) return;
    Report.Warning(
        FileName, line,
        where + QStringLiteral(": %1 x %2 pixels is not 1 to 4 times as wide as high: the button takes it "
                               "whole for every state")
                    .arg(width)
                    .arg(height));
}

void TPictureCheck::Failed(const TPictureSpot& spot, const QString& message) {
    Failure = true;
    // The picture before is at fault: this one was looked for in the wrong place.
    if (!Previous.Misread.isEmpty() && Previous.Number + 1 == spot.Number) {
        Report.Error(FileName, Previous.Number + 1,
                     Where(Previous.Number, Previous.Offset) + QStringLiteral(": ") + Previous.Misread +
                         QStringLiteral(", at byte %1, where picture %2 is looked for and not found: the menu "
                                        "reads no picture from here on")
                             .arg(spot.Offset)
                             .arg(spot.Number + 1));
        return;
    }
    Report.Error(FileName, spot.Number + 1,
                 Where(spot.Number, spot.Offset) +
                     QStringLiteral(": %1: the menu reads no picture from here on").arg(message));
}

void TPictureCheck::Done(int count, std::uint64_t offset, std::uint64_t bytesLeft) {
    if (FirstMissing >= 0)
        Report.Error(
            FileName, FirstMissing + 1,
            QStringLiteral("picture %1, byte %2: the file ends with %3 of the %4 pictures its records need; "
                           "the rest show none")
                .arg(FirstMissing + 1)
                .arg(offset)
                .arg(FirstMissing)
                .arg(count));
    else if (bytesLeft > 0)
        Report.Error(FileName, count + 1,
                     QStringLiteral(
                         "picture %1, byte %2: %3 more bytes after the pictures of all %4 records; the menu "
                         "never reads them")
                         .arg(count + 1)
                         .arg(offset)
                         .arg(bytesLeft)
                         .arg(count));
}

void TPictureCheck::Stopped(const QString& message) {
    // Count + 1 is the picture the loader was about to read when it stopped.
    Report.Error(
        FileName, Count + 1,
        QStringLiteral("picture %1: %2: the menu reads no picture from here on").arg(Count + 1).arg(message));
}
