/*
 * Builds the editor's immutable file values and turns them back into bytes. Tables are read whole
 * and keep the raw bytes after their data. Image lists are read only on their first List() call,
 * and that result is cached. Captions are kept as whole files. Each Bytes() writes out what the
 * readers took and then appends the bytes they did not take.
 */
#include "editor/DiscFiles.h"

#include <QFile>
#include <QFileInfo>
#include <utility>

#include "datafiles/FileBytes.h"
#include "datafiles/ImgListRW.h"
#include "datafiles/ImgListWriter.h"
#include "datafiles/TableLines.h"
#include "datafiles/dbfile.h"
#include "toolkit/Errors.h"

// The stored bytes are made from the image as given, while the Image shown is converted to RGB888.
// A null image stays null instead of being converted.
TPictureRef NewPicture(const QImage& image) {
    TDiscPicture picture;
    picture.Bytes = BitmapFileBytes(image);
    picture.Image = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB888);
    return std::make_shared<const TDiscPicture>(std::move(picture));
}

TPictureRef NoPicture() { return NewPicture(QImage()); }

// Records become plain line vectors in a lambda that runs at once. The end-of-data tail in Unread
// is appended after them unchanged.
std::string TTableData::Bytes() const {
    return TableBytes(FieldNames.Lines(), [&] {
        std::vector<std::vector<std::string>> records;
        records.reserve(Records.size());
        for (const TStringList& record : Records) records.push_back(record.Lines());
        return records;
    }(), LineEnd) + Unread;
}

std::string TPictureData::Bytes() const {
    // Pictures past the end of the file stay so while nothing follows them;
    // before a picture they must take its place, or it would land on them.
    const auto& pictures = List().Pictures;
    // Example: pictures A, empty, B, empty, empty stop `written` at 3, and the empty picture at
    // index 1 is written as NoPicture's bytes.
    std::size_t written = pictures.size();
    while (written > 0 && pictures[written - 1]->Bytes.empty()) --written;
    std::string out;
    for (std::size_t i = 0; i < written; ++i) out += pictures[i]->Bytes.empty() ? NoPicture()->Bytes : pictures[i]->Bytes;
    return out + List().Unread;
}

std::string CategoryTableBytes(const TTableData& table) {
    // The table becomes zero bytes even when FieldNames is not empty, so its header line is
    // dropped too.
    if (table.Records.empty() && table.Unread.empty()) return {};
    return table.Bytes();
}

bool IsFile(const std::string& path) { return QFileInfo(QFile::decodeName(path.c_str())).isFile(); }

namespace {

// The file's bytes for as long as `file` lives; none when it does not open.
std::string_view BytesOf(TFileBytes& file, const std::string& path) {
    return file.Open(path) ? file.Bytes() : std::string_view();
}

// The explicit length of 3 keeps the NUL in the set; a view built from the plain literal would
// stop before it.
std::size_t FirstLineEnd(const std::string& bytes) { return bytes.find_first_of(std::string_view("\r\n\0", 3)); }

}  // namespace

std::string CaptionLine(const std::string& bytes) { return bytes.substr(0, FirstLineEnd(bytes)); }

// Example: "Old\r\nrest" with line "New" gives "New\r\nrest". With no line end, the whole old text
// counts as the caption and is replaced.
std::string WithCaptionLine(const std::string& bytes, const std::string& line) {
    const std::size_t end = FirstLineEnd(bytes);
    return line + (end == std::string::npos ? std::string() : bytes.substr(end));
}

// A missing file gives an empty table with Exists false. The raw bytes supply the unread tail and
// the line end, and the records come from a separate TTableFile read of the same path.
std::shared_ptr<const TTableData> ReadTableData(const std::string& path) {
    auto table = std::make_shared<TTableData>();
    table->Exists = IsFile(path);
    if (!table->Exists) return table;
    TFileBytes file;
    const std::string_view bytes = BytesOf(file, path);
    const std::string_view data = DataOf(bytes);
    table->Unread = std::string(bytes.substr(data.size()));
    table->LineEnd = LineEndOf(data);

    const auto records = TTableFile(path).OpenRecordset(0);
    table->FieldNames = records->FieldNames();
    for (const TTableRecord* record = records->First(); record != nullptr; record = records->Next())
        table->Records.push_back(CopyOfRecord(*record));
    return table;
}

std::shared_ptr<const TPictureData> ReadPictureData(const std::string& path, std::size_t count) {
    return std::make_shared<const TPictureData>(path, count);
}

// Only the file's existence is checked here; the pictures wait for the first List().
TPictureData::TPictureData(std::string path, std::size_t count)
    : Exists(IsFile(path)), Path(std::move(path)), Count(count) {}

// Delegates to the const version. Read is mutable, so both versions fill and return the same
// cache.
TPicturesRead& TPictureData::List() { return const_cast<TPicturesRead&>(std::as_const(*this).List()); }

const TPicturesRead& TPictureData::List() const {
    if (Read) return *Read;
    // The cache is created before the existence check, so a missing file also yields one lasting
    // empty list.
    Read.emplace();
    if (!Exists) return *Read;
    TFileBytes file;
    const std::string_view bytes = BytesOf(file, Path);
    TImageListReader reader(Path);
    std::uint64_t offset = 0;
    try {
        reader.Open();
        for (std::size_t i = 0; i < Count; ++i) {
            Bitmap bitmap;
            reader.ReadBitmap(bitmap);
            // Each picture's bytes are exactly the span the reader consumed. Example: with 1000
            // bytes and 700 remaining after the first bitmap, next is 300 and the picture is bytes
            // [0, 300).
            const std::uint64_t next = bytes.size() - reader.Remaining();
            TDiscPicture picture;
            picture.Bytes = std::string(bytes.substr(offset, next - offset));
            picture.Image = bitmap.Image();
            Read->Pictures.push_back(std::make_shared<const TDiscPicture>(std::move(picture)));
            offset = next;
        }
    } catch (const Exception&) {
        // What follows a picture that does not read is kept as it is.
    }
    reader.Close();
    // The min keeps substr's start within the file.
    Read->Unread = std::string(bytes.substr(std::min<std::uint64_t>(offset, bytes.size())));
    return *Read;
}

// A missing file leaves Bytes empty with Exists false.
std::shared_ptr<const TCaptionData> ReadCaptionData(const std::string& path) {
    auto caption = std::make_shared<TCaptionData>();
    caption->Exists = IsFile(path);
    TFileBytes file;
    if (caption->Exists) caption->Bytes = std::string(BytesOf(file, path));
    return caption;
}
