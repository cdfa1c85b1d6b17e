// Turns the window's PNG pictures into a C++ source that holds their pixels
// ready to show, so the program decodes none of them while it starts.
//     pixels <output.cpp> <picture.png>...
// Each picture is named by its file name without ".png".
#include <QFileInfo>
#include <QImage>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// The format the program draws with: 32 bits a pixel, alpha only where the
// picture has it; and its name as the generated source spells it.
struct TReadyFormat {
    QImage::Format Format;
    const char* Name;
};

TReadyFormat ReadyFormatOf(const QImage& picture) {
    if (picture.hasAlphaChannel()) return {QImage::Format_ARGB32, "QImage::Format_ARGB32"};
    return {QImage::Format_RGB32, "QImage::Format_RGB32"};
}

// A string literal is read by the compiler far faster than a list of numbers.
void WriteBytes(std::ostream& out, const uchar* bytes, qsizetype count) {
    constexpr qsizetype kPerLine = 32;
    for (qsizetype i = 0; i < count; ++i) {
        if (i % kPerLine == 0) out << (i == 0 ? "    \"" : "\"\n    \"");
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", bytes[i]);
        out << escaped;
    }
    out << "\"";
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::cerr << "usage: pixels <output.cpp> <picture.png>...\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "// Made by tools/pixels from the PNG pictures of assets/; not to be edited.\n"
           "#include \"toolkit/BuiltInPicture.h\"\n\n"
           "namespace {\n\n";
    // The table that names the pictures, one entry each, written after them.
    std::string table = "const TBuiltInPixels kTable[] = {\n";
    for (int i = 2; i < argc; ++i) {
        const QString file = QString::fromLocal8Bit(argv[i]);
        const QImage picture(file);
        if (picture.isNull()) {
            std::cerr << "pixels: cannot read the picture " << argv[i] << "\n";
            return 1;
        }
        const TReadyFormat format = ReadyFormatOf(picture);
        const QImage ready = picture.convertToFormat(format.Format);
        const std::string pixels = "kPixels" + std::to_string(i - 2);
        out << "alignas(16) const char " << pixels << "[] =\n";
        WriteBytes(out, ready.constBits(), ready.sizeInBytes());
        out << ";\n\n";
        table += "    {\"" + QFileInfo(file).completeBaseName().toStdString() + "\", " +
                 std::to_string(ready.width()) + ", " + std::to_string(ready.height()) + ", " + format.Name + ", " +
                 pixels + "},\n";
    }
    out << table;
    out << "};\n\n"
           "}  // namespace\n\n"
           "std::span<const TBuiltInPixels> BuiltInPixels() { return kTable; }\n";
    out.close();
    if (!out) {
        std::cerr << "pixels: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
