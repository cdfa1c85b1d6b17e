#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "datafiles/ImgListRW.h"
#include "datafiles/dbfile.h"
#include "fixtures/DataFileWriter.h"
#include "toolkit/Bitmap.h"

namespace {

constexpr int kRecords = 1'000'000;
constexpr int kPictures = 1'000;

// An index of many discs: nine fields of the lengths such a file has, about
// 120 bytes a record with the line ends.
void MakeTable(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << BlockBytes(
        {"cd", "category", "title", "description", "price", "demo", "shareware", "freeware", "ostalo"});
    const char* categories[] = {"Igre", "Multimedija", "Internet", "Uslu\x9Ene aplikacije", "Obrazovanje"};
    const char* flags[] = {"yes", "no"};
    for (int i = 0; i < kRecords; ++i) {
        const std::string number = std::to_string(i);
        out << BlockBytes(
            {std::to_string(i % 120 + 1), categories[i % 5], "Program \xE8\xE6 " + number,
             "Opis programa broj " + number + ", verzija " + std::to_string(i % 9) + ".0 za Windows",
             std::to_string(i % 500) + " kn", flags[i % 2], flags[(i + 1) % 2], "no", "no"});
    }
}

void MakeImages(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    QImage picture(200, 150, QImage::Format_RGB32);
    for (int i = 0; i < kPictures; ++i) {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x + i, y, (x * y + i) & 0xFF));
        out << BitmapFileBytes(picture);
    }
}

// Each record copied into a list of its own, as the loaders copy a program's
// values. `keep` keeps every copy, as the index loader does; without it the
// copy goes into one list, so the figure is the reader's and not the heap's.
int ReadTable(const std::string& path, bool keep) {
    TTableFile table(path);
    const auto recordset = table.OpenRecordset(0);
    std::vector<TStringList> rows;
    rows.reserve(keep ? kRecords : 1);
    TStringList copy;
    int count = 0;
    for (const TStringList* record = recordset->First(); record != nullptr;
         record = recordset->Next(), ++count) {
        if (keep) {
            rows.push_back(*record);
        } else {
            copy.Assign(*record);
        }
    }
    std::printf("%d records\n", count);
    return count == kRecords ? 0 : 1;
}

// A new picture per record, as the banner and group loaders read them. `keep`
// keeps them all, as the loaders do; without it each picture replaces the one
// before, so the figure leaves out the page faults of fresh memory.
int ReadImages(const std::string& path, bool keep) {
    TImageListReader reader(path);
    reader.Open();
    std::vector<std::unique_ptr<Bitmap>> pictures;
    for (int i = 0; i < kPictures; ++i) {
        auto picture = std::make_unique<Bitmap>();
        reader.ReadBitmap(*picture);
        if (keep || pictures.empty()) {
            pictures.push_back(std::move(picture));
        } else {
            pictures.back() = std::move(picture);
        }
    }
    reader.Close();
    const Bitmap& last = *pictures.back();
    std::printf("%d x %d, last pixel %08x\n", last.Width(), last.Height(), last.Image().pixel(199, 149));
    return last.Empty() ? 1 : 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string command = argc == 3 ? argv[1] : "";
    const std::string path = argc == 3 ? argv[2] : "";
    if (command == "read-table" || command == "read-table-keep")
        return ReadTable(path, command.ends_with("keep"));
    if (command == "read-images" || command == "read-images-keep")
        return ReadImages(path, command.ends_with("keep"));
    if (command == "make-table") {
        MakeTable(path);
    } else if (command == "make-images") {
        MakeImages(path);
    } else {
        std::cerr
            << "usage: bench_readers make-table|make-images|read-table[-keep]|read-images[-keep] FILE\n";
        return 2;
    }
    return 0;
}
