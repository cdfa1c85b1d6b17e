#include "app/SearchCommand.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "datafiles/ByteScan.h"
#include "model/DiscIndexLoader.h"
#include "toolkit/TextCodec.h"

namespace {

// Lines are gathered in the code page and decoded a batch at a time: one
// decode per value would cost more than the search.
constexpr std::size_t kBatch = 64 * 1024;
// The records of so many rows are asked for at once, before their values are read.
constexpr std::size_t kRowsAhead = 64;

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
            Append(value);
        }
        Pending += '\n';
        if (Pending.size() >= kBatch) Flush();
    }

private:
    // A value may hold a tab or a lone LF; as spaces they cannot split the
    // line or its columns.
    void Append(std::string_view value) {
        const std::size_t start = Pending.size();
        Pending += value;
        const char* const begin = Pending.data();
        const char* const end = begin + Pending.size();
        for (const char* found = FindEitherByte(begin + start, end, '\t', '\n'); found != end;
             found = FindEitherByte(found + 1, end, '\t', '\n'))
            Pending[static_cast<std::size_t>(found - begin)] = ' ';
    }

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
    // The disc and category lists are the page's; the search needs neither.
    const TDiscIndex index = TDiscIndex::Read(indexFile);
    if (const std::optional<TIndexProblem> problem = FindIndexProblem(index))
        problems << "covermenu: " << indexFile << ": " << problem->Message() << '\n';
    const std::array fields = {index.FieldIndex("cd"), index.FieldIndex("category"),
                               index.FieldIndex("title")};
    // One pass over each record's first values fetches all three.
    std::vector<std::string_view> values(static_cast<std::size_t>(std::ranges::max(fields) + 1));
    const auto valueOf = [&](int field) {
        return field < 0 ? std::string_view() : values[static_cast<std::size_t>(field)];
    };
    TResultWriter writer(out);
    const std::vector<int> rows = SearchIndex(index, query);
    for (std::size_t first = 0; first < rows.size(); first += kRowsAhead) {
        const auto batch = std::span(rows).subspan(first, std::min(kRowsAhead, rows.size() - first));
        index.Prefetch(batch);
        for (const int row : batch) {
            index.RowValues(row, values);
            writer.WriteLine({valueOf(fields[0]), valueOf(fields[1]), valueOf(fields[2])});
        }
    }
    return 0;
}
