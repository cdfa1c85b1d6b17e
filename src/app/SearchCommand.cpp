#include "app/SearchCommand.h"

#include <QByteArray>
#include <algorithm>
#include <array>

#include "model/DiscIndexLoader.h"
#include "toolkit/TextCodec.h"

namespace {

// Lines are gathered in the code page and decoded a batch at a time: one
// decode per value would cost more than the search.
constexpr std::size_t kBatch = 64 * 1024;

class TResultWriter {
public:
    explicit TResultWriter(std::ostream& out) : Out(out) {}
    ~TResultWriter() { Flush(); }
    TResultWriter(const TResultWriter&) = delete;
    TResultWriter& operator=(const TResultWriter&) = delete;

    void WriteLine(std::initializer_list<std::string_view> values) {
        bool first = true;
        for (const std::string_view value : values) {
            if (!first) Pending += '\t';
            first = false;
            // A value may hold a tab or a lone LF; as spaces they cannot split
            // the line or its columns.
            const std::size_t start = Pending.size();
            Pending += value;
            std::replace_if(
                Pending.begin() + static_cast<std::ptrdiff_t>(start), Pending.end(),
                [](char c) { return c == '\t' || c == '\n'; }, ' ');
        }
        Pending += '\n';
        if (Pending.size() >= kBatch) Flush();
    }

private:
    void Flush() {
        const QByteArray utf8 = DecodeText(Pending).toUtf8();
        Out.write(utf8.constData(), utf8.size());
        Pending.clear();
    }

    std::ostream& Out;
    std::string Pending;
};

}  // namespace

int RunSearch(const TIndexQuery& query, const std::string& indexFile, std::ostream& out,
              std::ostream& problems) {
    const TDiscIndexLoad load = LoadDiscIndex(indexFile);
    if (!load.Problem.empty()) problems << "covermenu: " << indexFile << ": " << load.Problem << '\n';
    const TDiscIndex& index = load.Index;
    const std::array fields = {index.FieldIndex("cd"), index.FieldIndex("category"),
                               index.FieldIndex("title")};
    TResultWriter writer(out);
    for (const int row : SearchIndex(index, query)) {
        std::array<std::string_view, 3> values;
        std::transform(fields.begin(), fields.end(), values.begin(),
                       [&](int field) { return index.Value(row, field); });
        writer.WriteLine({values[0], values[1], values[2]});
    }
    return 0;
}
