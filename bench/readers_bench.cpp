/*
 * A command-line tool that writes and reads large data files for timing the readers. `make-table`
 * writes a table of a million generated records in the code page, drawn from fixed word lists by a
 * fixed-seed generator, so each run writes the same bytes. `make-tsv` turns such a table into
 * UTF-8 tab-separated rows. `make-images` writes a run of generated bitmaps into one file, and
 * `read-images` reads them back through the image list reader, keeping every picture or only the
 * latest. Usage errors exit with 2, and a read whose last picture is empty exits with 1.
 */
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "datafiles/ImgListRW.h"
#include "fixtures/DataFileWriter.h"
#include "model/DiscIndex.h"
#include "toolkit/Bitmap.h"
#include "toolkit/TextCodec.h"

namespace {

// With `1 + i / 4000` as the disc field, records 0 to 3999 are disc 1 and the last record is disc
// 250.
constexpr int kRecords = 1'000'000;
// ReadImages reads exactly this many bitmaps, so the file it reads must hold at least as many as
// MakeImages writes.
constexpr int kPictures = 1'000;

// Words of the generated index, in UTF-8 here and in the code page in the file.
const char* const kWords[] = {
    "brzi",     "čisti",     "disk",       "igra",         "zabava",   "šah",           "žuti",
    "đak",      "ćup",       "alat",       "sustav",       "mreža",    "internet",      "pošta",
    "slika",    "glazba",    "video",      "snimač",       "uređivač", "pregled",       "pretraga",
    "datoteka", "arhiva",    "sažimanje",  "zaštita",      "virus",    "lozinka",       "kalkulator",
    "rječnik",  "učenje",    "matematika", "fizika",       "kemija",   "povijest",      "zemljopis",
    "karta",    "vrijeme",   "kalendar",   "bilješke",     "zadaci",   "knjigovodstvo", "skladište",
    "račun",    "faktura",   "plaće",      "tečaj",        "valuta",   "banka",         "dionice",
    "ured",     "tekst",     "tablica",    "prezentacija", "crtež",    "vektor",        "fotografija",
    "album",    "ekran",     "čuvar",      "pozadina",     "font",     "ikona",         "tema",
    "zvuk",     "mikser",    "radio",      "televizija",   "film",     "titlovi",       "kodek",
    "player",   "manager",   "studio",     "pro",          "lite",     "plus",          "commander",
    "explorer", "viewer",    "editor",     "converter",    "cleaner",  "backup",        "sync",
    "monitor",  "tuner",     "booster",    "driver",       "update",   "setup",         "wizard",
    "toolkit",  "svemir",    "brod",       "auto",         "utrka",    "nogomet",       "košarka",
    "tenis",    "karte",     "pasijans",   "slagalica",    "labirint", "zmaj",          "vitez",
    "dvorac",   "blago",     "otok",       "gusar",        "robot",    "laser",         "planet",
    "zvijezda", "čarobnjak", "šuma",       "životinje",    "farma",    "grad",          "promet",
    "vlak",     "avion",     "podmornica", "tenk"};
// The last entry differs from the first only in case, so the index holds both spellings as
// separate category strings.
const char* const kCategories[] = {"Igre",
                                   "Uslužni programi",
                                   "Grafika",
                                   "Internet",
                                   "Obrazovanje",
                                   "Multimedija",
                                   "Poslovni programi",
                                   "Sigurnost",
                                   "Razvoj",
                                   "Glazba",
                                   "Video",
                                   "Komunikacije",
                                   "Zabava",
                                   "Znanost",
                                   "Upravljački programi",
                                   "Čuvari zaslona",
                                   "Pozadine",
                                   "Fontovi",
                                   "Šah i strategija",
                                   "Žive pozadine",
                                   "Đački programi",
                                   "Ćirilični alati",
                                   "Arhiveri",
                                   "igre"};
// Picked with equal odds, so about one record in twelve has an empty price.
const char* const kPrices[] = {"",      "0",      "5 kn", "9,99 kn", "19 kn",  "49 kn",
                               "99 kn", "149 kn", "$10",  "$25",     "250 kn", "20 EUR"};

// The same pseudo-random index on every machine: a fixed-seed xorshift.
class TRandom {
public:
    // Each xor-shift step is invertible, so a nonzero state never turns to zero and the sequence
    // never sticks.
    std::uint64_t Next() {
        State ^= State << 13;
        State ^= State >> 7;
        State ^= State << 17;
        return State;
    }
    // `n` must be above zero, or the modulo divides by zero; `Below(4)` gives 0 to 3.
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }
    // Takes only a built-in array, whose length N is deduced, so the range needs no separate
    // count.
    template <typename T, std::size_t N>
    const T& Pick(const T (&items)[N]) {
        return items[Below(N)];
    }

private:
    // Fixed and nonzero, so every run draws the same sequence.
    std::uint64_t State = 0x9E3779B97F4A7C15;
};

// Encodes each word once, so MakeTable joins bytes already in the code page rather than encoding
// per record.
std::vector<std::string> CodePage(std::span<const char* const> texts) {
    std::vector<std::string> encoded;
    for (const char* text : texts) encoded.push_back(EncodeText(QString::fromUtf8(text)));
    return encoded;
}

// An index of many discs, as an archive of cover discs would have: eleven
// fields, Croatian text in the code page, about 130 bytes a record with the
// line ends; the records of one disc together, as discs are added one by one.
void MakeTable(const std::string& path) {
    const std::vector<std::string> words = CodePage(kWords);
    const std::vector<std::string> categories = CodePage(kCategories);
    const char* const flags[] = {"yes", "no"};
    TRandom random;
    // Joins `count` words with single spaces; the first word is always drawn, so `phrase(3)` gives
    // three words and two spaces.
    const auto phrase = [&](std::size_t count) {
        std::string text = words[random.Below(words.size())];
        for (std::size_t i = 1; i < count; ++i) text += " " + words[random.Below(words.size())];
        return text;
    };
    // Binary, so the line ends that BlockBytes writes reach the file untranslated.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << BlockBytes({"cd", "category", "title", "vendor", "url", "description", "price", "demo",
                       "shareware", "freeware", "ostalo"});
    // Every field draws from the same generator in this order; reordering or adding a draw changes
    // every record after it.
    for (int i = 0; i < kRecords; ++i) {
        std::string title = phrase(1 + random.Below(2));
        // In the default C locale only an ASCII first byte is raised; a code-page letter outside
        // ASCII stays as it is.
        title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
        title += ' ';
        title += std::to_string(random.Below(10));
        title += '.';
        title += std::to_string(random.Below(100));
        const std::string vendor = "Soft" + std::to_string(random.Below(3000));
        const std::size_t licence = random.Below(4);
        // Exactly one of the four flags is "yes": licence 2 gives "no", "no", "yes", "no".
        out << BlockBytes({std::to_string(1 + i / 4000), categories[random.Below(categories.size())], title,
                           vendor, "www." + vendor + ".hr", phrase(3 + random.Below(3)), random.Pick(kPrices),
                           flags[licence == 0 ? 0 : 1], flags[licence == 1 ? 0 : 1],
                           flags[licence == 2 ? 0 : 1], flags[licence == 3 ? 0 : 1]});
    }
}

// The index as UTF-8 tab-separated rows without a header, for loading the
// same rows into SQLite.
void MakeTsv(const std::string& tablePath, const std::string& path) {
    const TDiscIndex index = TDiscIndex::Read(tablePath);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const int width = index.FieldNames().Count();
    // Sized once to the field count and refilled for each row.
    std::vector<std::string_view> values(static_cast<std::size_t>(width));
    std::string batch;
    for (int row = 0; row < index.RowCount(); ++row) {
        index.RowValues(row, values);
        for (int field = 0; field < width; ++field) {
            batch += values[static_cast<std::size_t>(field)];
            batch += field + 1 < width ? '\t' : '\n';
        }
        // Decodes and writes whenever the batch passes 1 MiB, and once after the last row; an
        // index with no rows writes an empty file.
        if (batch.size() > 1 << 20 || row + 1 == index.RowCount()) {
            out << DecodeText(batch).toStdString();
            batch.clear();
        }
    }
}

void MakeImages(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    QImage picture(200, 150, QImage::Format_RGB32);
    for (int i = 0; i < kPictures; ++i) {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x + i, y, (x * y + i) & 0xFF));
        // The bitmaps are written back to back, each as a whole bitmap file.
        out << BitmapFileBytes(picture);
    }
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
        // Without `keep` the vector never holds more than one picture, and each new one replaces
        // it.
        if (keep || pictures.empty()) {
            pictures.push_back(std::move(picture));
        } else {
            pictures.back() = std::move(picture);
        }
    }
    reader.Close();
    const Bitmap& last = *pictures.back();
    // Pixel (199, 149) is the bottom-right corner of the 200 x 150 pictures MakeImages writes.
    std::printf("%d x %d, last pixel %08x\n", last.Width(), last.Height(), last.Image().pixel(199, 149));
    return last.Empty() ? 1 : 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Both are set only with exactly two arguments; any other count leaves them empty, which falls
    // through to the usage message.
    const std::string command = argc == 3 ? argv[1] : "";
    const std::string path = argc == 3 ? argv[2] : "";
    // Checked first, since it is the only command that takes two files.
    if (argc == 4 && std::string(argv[1]) == "make-tsv") {
        MakeTsv(argv[2], argv[3]);
        return 0;
    }
    // The "keep" suffix alone tells the two read commands apart.
    if (command == "read-images" || command == "read-images-keep")
        return ReadImages(path, command.ends_with("keep"));
    if (command == "make-table") {
        MakeTable(path);
    } else if (command == "make-images") {
        MakeImages(path);
    } else {
        std::cerr << "usage: bench_readers make-table|make-images|read-images[-keep] FILE\n"
                     "       bench_readers make-tsv TABLE FILE\n";
        return 2;
    }
    return 0;
}
