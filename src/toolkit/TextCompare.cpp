#include "toolkit/TextCompare.h"

#include "toolkit/TextCodec.h"

#include <QCollator>
#include <QLocale>

namespace {

bool IsAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

// One a thread: a collator may not be used by two threads at once, and the
// index is read on a worker while the window goes on comparing.
const QCollator& CaseInsensitiveCollator() {
    static thread_local const QCollator collator = [] {
        QCollator c{QLocale::system()};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

int CompareTextIgnoringCase(const QString& a, const QString& b) { return CaseInsensitiveCollator().compare(a, b); }

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
    // Field names are plain ASCII words: fold them directly instead of paying for
    // a decode and a collation on every lookup.
    if (IsAscii(a) && IsAscii(b)) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
        return true;
    }
    return CaseInsensitiveCollator().compare(DecodeText(a), DecodeText(b)) == 0;
}
