#include "DemoDisc.h"

#include "fixtures/DataFileWriter.h"
#include "toolkit/TextCodec.h"

#include <QStringList>

#include <array>
#include <string>
#include <vector>

namespace {

const std::array kCategories{u"Igre", u"Uslužni programi", u"Grafika", u"Glazba", u"Obrazovanje", u"Internet",
                             u"Sigurnost"};
const std::array kNames{u"Zvjezdani", u"Jadranski", u"Brzi", u"Čarobni", u"Šahovski", u"Mali", u"Veliki",
                        u"Digitalni", u"Žuti", u"Noćni", u"Ludi", u"Pametni", u"Đački"};
const std::array kThings{u"put", u"uređivač", u"rječnik", u"kviz", u"menadžer", u"preglednik", u"studio",
                         u"čuvar", u"atlas", u"kalkulator", u"kist", u"snimač", u"labirint"};
const std::array kPrices{u"besplatno", u"49 kn", u"99 kn", u"149 kn", u"demo", u"", u"199 kn", u"5 €"};

// One record in header order: the disc, its category, a title made of two
// words, a line about it, a price and one licence flag.
std::vector<std::string> Record(int disc, int number) {
    const int pick = disc * 31 + number * 7;
    QString category = QString::fromUtf16(kCategories[static_cast<std::size_t>(pick % kCategories.size())]);
    // The oldest discs spelled their categories in capitals; the lists keep the first spelling met.
    if (disc < 30) category = category.toUpper();
    const QString title = QString::fromUtf16(kNames[static_cast<std::size_t>(number % kNames.size())]) + u' ' +
                          QString::fromUtf16(kThings[static_cast<std::size_t>(pick % kThings.size())]) + u' ' +
                          QString::number(disc - 20 + number % 3);
    const QString description = QStringLiteral("Program s Korvana %1: %2, jednostavan za instalaciju i upotrebu.")
                                    .arg(disc)
                                    .arg(category.toLower());
    const QString price = QString::fromUtf16(kPrices[static_cast<std::size_t>(pick % kPrices.size())]);
    std::vector<std::string> licence{"no", "no", "no", "no"};
    licence[static_cast<std::size_t>(number % 4)] = "yes";
    std::vector<std::string> record{std::to_string(disc), EncodeText(category), EncodeText(title),
                                    EncodeText(description), EncodeText(price)};
    record.insert(record.end(), licence.begin(), licence.end());
    return record;
}

}  // namespace

// About forty programs a disc, Korvan 35 back to 26: enough to page through and to filter.
void WriteDemoIndex(const std::string& dir) {
    std::vector<std::vector<std::string>> records;
    for (int disc = 35; disc >= 26; --disc)
        for (int number = 0; number < 36 + disc % 7; ++number) records.push_back(Record(disc, number));
    WriteBytes(dir + "index.tbl",
               TableBytes({"cd", "category", "title", "description", "price", "demo", "shareware", "freeware",
                           "ostalo"},
                          records));
}
