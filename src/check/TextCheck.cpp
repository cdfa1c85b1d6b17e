#include "check/TextCheck.h"

#include <algorithm>
#include <array>

#include "check/CheckReport.h"
#include "datafiles/TableLines.h"

namespace {

struct TByteOrderMark {
    std::string_view Bytes;
    const char* Name;
};

constexpr std::string_view kUtf8Mark("\xEF\xBB\xBF", 3);
constexpr std::array<TByteOrderMark, 3> kMarks{{{kUtf8Mark, "UTF-8"},
                                                {std::string_view("\xFF\xFE", 2), "UTF-16"},
                                                {std::string_view("\xFE\xFF", 2), "UTF-16"}}};

// The length of the UTF-8 sequence of two to four bytes at `at`; 0 when the
// bytes there are none, as the code page's letters almost never are.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) -> unsigned {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0;
    };
    const unsigned lead = byte(0);
    std::size_t length = 0;
    // The second byte's range also turns down overlong forms, surrogates and
    // code points past U+10FFFF.
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

// Where the first letter beyond ASCII stands when every such letter of `text`
// is a UTF-8 sequence; npos when one is not, or there is none. Byte-order
// marks are left to their own warning.
std::size_t FirstUtf8Letter(std::string_view text) {
    std::size_t first = std::string_view::npos;
    for (std::size_t at = 0; at < text.size();) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(text, at);
        if (length == 0) return std::string_view::npos;
        if (first == std::string_view::npos && text.substr(at, length) != kUtf8Mark) first = at;
        at += length;
    }
    return first;
}

}  // namespace

TTextCheck::TTextCheck(std::string fileName, TCheckReport& report)
    : FileName(std::move(fileName)), Report(report) {}

void TTextCheck::Table(std::string_view bytes) {
    const std::string_view data = DataOf(bytes);
    Encoding(data);
    LineEnds(data);
    ZeroBytes(data);
    EndOfData(bytes, data);
}

void TTextCheck::Caption(std::string_view line) { Encoding(line); }

int TTextCheck::LineOf(std::string_view data, std::size_t offset) {
    return 1 + static_cast<int>(std::count(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(offset), '\r'));
}

void TTextCheck::Encoding(std::string_view data) {
    for (const TByteOrderMark& mark : kMarks) {
        // A UTF-8 mark may come anywhere, with text pasted from another file.
        const std::size_t at = mark.Bytes == kUtf8Mark ? data.find(mark.Bytes)
                               : data.starts_with(mark.Bytes) ? 0
                                                              : std::string_view::npos;
        if (at == std::string_view::npos) continue;
        Report.Warning(FileName, LineOf(data, at),
                       QStringLiteral("a %1 byte-order mark, where the menu reads Windows-1250: it shows the "
                                      "mark as %2")
                           .arg(QString::fromLatin1(mark.Name), Quoted(mark.Bytes)));
        break;
    }
    const std::size_t first = FirstUtf8Letter(data);
    if (first == std::string_view::npos) return;
    // The word that holds the letter, with the rest of its line.
    const std::size_t wordStart = data.find_last_of(" \t\r\n", first);
    const std::size_t start = wordStart == std::string_view::npos ? 0 : wordStart + 1;
    const std::string_view piece = data.substr(start, data.find_first_of("\r\n", first) - start);
    Report.Warning(FileName, LineOf(data, first),
                   QStringLiteral("the text is UTF-8, where the menu reads Windows-1250: it shows %1 as %2")
                       .arg(QuotedUtf8(piece), Quoted(piece)));
}

void TTextCheck::LineEnds(std::string_view data) {
    for (std::size_t at = data.find('\n'); at != std::string_view::npos; at = data.find('\n', at + 1)) {
        if (at > 0 && data[at - 1] == '\r') continue;
        if (data.find('\r') == std::string_view::npos)
            Report.Warning(FileName, 1,
                           QStringLiteral("the file's lines end with LF alone, where the menu ends lines only at "
                                          "CR or CR LF: it reads the whole file as one line"));
        else
            Report.Warning(FileName, LineOf(data, at),
                           QStringLiteral("the line ends with LF alone, where the menu ends lines only at CR or "
                                          "CR LF: it reads on to the next CR as one line"));
        return;
    }
}

void TTextCheck::ZeroBytes(std::string_view data) {
    const std::size_t first = data.find('\0');
    if (first == std::string_view::npos) return;
    const auto count = static_cast<std::size_t>(std::count(data.begin(), data.end(), '\0'));
    QString text = QStringLiteral("a zero byte, which the menu shows as a box wherever it shows this text");
    if (count > 1) text += QStringLiteral("; the file holds %1 of them").arg(count);
    Report.Warning(FileName, LineOf(data, first), text);
}

void TTextCheck::EndOfData(std::string_view bytes, std::string_view data) {
    // A 0x1A alone at the very end, as old editors wrote it, hides nothing.
    if (bytes.size() <= data.size() + 1) return;
    const std::string_view rest = bytes.substr(data.size() + 1);
    std::size_t lines = 0;
    ForEachLine(rest, false, [&](std::string_view) { return ++lines > 0; });
    Report.Warning(FileName, LineOf(data, data.size()),
                   QStringLiteral("a 0x1A byte ends the data here: %1 in %2 follow it, which the menu never "
                                  "reads")
                       .arg(Counted(rest.size(), "byte", "bytes"), Counted(lines, "line", "lines")));
}
