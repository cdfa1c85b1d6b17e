/*
 * Writes the program groups of the demo disc: groups.tbl and groups.img hold each group's type,
 * name and button picture, and group n gets its own n.tbl and n.img beside them. WriteDemoGroups
 * walks its group table in order; for a group with a program list it hands off to
 * WriteCategoryGroup, which turns each DemoProgram into a record through RecordOf, a cover through
 * ProgramPicture and, where Setup is set, a file under setup/ through SetupFile. The setup
 * directory is made before the walk, since those files are written into it. The program lists mix
 * missing addresses, pictures, set-up files and licences, long texts and a row with no category.
 */
#include "DemoDisc.h"

#include "fixtures/DataFileWriter.h"
#include "model/kategorija.h"
#include "toolkit/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Licence kinds as the details show them; None sets no flag at all, which the
// details show as "ostalo" too.
enum class Licence { Demo, Shareware, Freeware, Ostalo, None };

// One program as the lists below give it, in UTF-16 so the Croatian letters can be written
// directly; RecordOf turns it into the disc's encoding.
struct DemoProgram {
    const char16_t* Category;
    const char16_t* Title;
    const char16_t* Vendor;
    const char* Url;  // empty: no web address
    const char16_t* Description;
    // Free text, shown as given; an empty price stays empty in the record.
    const char16_t* Price;
    const char* Systems;  // any of: 9 (95/98), M (Me), N (Nt), 2 (2000), X (Xp)
    Licence Kind;
    // Copied straight into the record's uninstall flag.
    bool Uninstall;
    bool Setup;  // false: no set-up file, the Install button stays off
    bool Picture = true;  // false: an empty picture, so the last one shown stays
};

using Licence::Demo;
using Licence::Freeware;
using Licence::None;
using Licence::Ostalo;
using Licence::Shareware;

// The games list: fourteen rows share one category, one vendor name and one description run far
// longer than the rest, Brzi kotači has no picture, and the last row has an empty category, no
// systems, no licence and neither set-up file nor picture.
const std::vector<DemoProgram> kGames{
    {u"Akcijske", u"Zvjezdani put", u"Orbita Soft", "http://zvjezdaniput.example",
     u"Svemirska pucačina s trideset razina, štitovima i čudovišnim brodom na kraju svake galaksije.", u"demo",
     "9M2X", Demo, true, true},
    {u"Akcijske", u"Gusari Jadrana", u"Bura Games", "http://gusari.example",
     u"Plovite od Pule do Dubrovnika, trgujte soli i branite luke od gusarskih galija.", u"149 kn", "9MN2X",
     Shareware, true, true},
    {u"Akcijske", u"Munja 2", u"Elektron d.o.o.", "",
     u"Brza utrka kroz gradske ulice noću; tipkovnica ili igraća palica.", u"besplatno", "2X", Freeware, false,
     true},
    {u"Akcijske", u"Tvrđava", u"Kamen i Mač", "http://tvrdjava.example",
     u"Obranite srednjovjekovnu tvrđavu od opsade: gradite zidine, kule i jarke.", u"99 kn", "9MX", Demo, true,
     true},
    {u"Akcijske", u"Čarobna šuma", u"Vila Studio", "",
     u"Platformska igra za mlađe igrače: skupljajte žirove i spašavajte šumske životinje.", u"besplatno", "9M",
     Freeware, true, false},
    {u"Akcijske", u"Labirint duhova", u"Hrvatska udruga neovisnih razvijatelja igara i obrazovnog softvera",
     "http://labirint.example",
     u"Pronađite izlaz iz dvorca prije ponoći. Svaka soba krije zagonetku, a duhovi mijenjaju put svakih "
     u"nekoliko minuta, pa karta koju ste nacrtali ne vrijedi dugo. Igra pamti vaš napredak, nudi tri razine "
     u"težine, glazbu snimljenu u pravom dvorcu i urednik vlastitih labirinata koje možete razmijeniti s "
     u"prijateljima putem diskete ili elektroničke pošte.",
     u"79 kn", "9MN2X", Shareware, true, true},
    {u"Akcijske", u"Brzi kotači", u"Elektron d.o.o.", "", u"Utrka kamiona po makadamu.", u"demo", "9M", Demo, true,
     true, false},
    {u"Akcijske", u"Zmajev let", u"Orbita Soft", "http://zmaj.example", u"Letite na zmaju iznad planina.",
     u"besplatno", "2X", Freeware, false, true},
    {u"Akcijske", u"Podmornica", u"Dubina", "", u"Potraga za blagom na dnu Jadrana.", u"69 kn", "9MN", Shareware,
     true, true},
    {u"Akcijske", u"Ninja Mačak", u"Mjau Games", "http://ninja.example", u"Mačak skače po krovovima Zagreba.",
     u"demo", "MX", Demo, false, true},
    {u"Akcijske", u"Svemirski rudar", u"Orbita Soft", "", u"Kopajte led na mjesecima Jupitera.", u"besplatno", "N2X",
     Freeware, true, false},
    {u"Akcijske", u"Robotski rat", u"Čelik", "http://roboti.example", u"Sastavite robota i pobijedite u areni.",
     u"129 kn", "9MN2X", Shareware, true, true},
    {u"Akcijske", u"Vitez Zrinski", u"Kronika", "", u"Povijesna pustolovina iz 16. stoljeća.", u"demo", "9M2",
     Demo, true, true},
    {u"Akcijske", u"Gradski kombi", u"Bura Games", "http://kombi.example", u"Dostavljajte pakete na vrijeme.",
     u"", "X", None, false, true},
    {u"Logičke", u"Šahovski majstor", u"Lovro Perić", "http://sahmajstor.example",
     u"Šah s dvanaest razina težine, analizom partija i bazom od 5000 otvaranja.", u"120 kn", "9MN2X", Shareware,
     true, true},
    {u"Logičke", u"Križaljka plus", u"Riječ po riječ", "",
     u"Hrvatske križaljke, osmosmjerke i rebusi; novi paketi svaki mjesec.", u"59 kn", "9M2X", Shareware, true,
     true},
    {u"Logičke", u"Kocka znanja", u"Edukator", "http://kocka.example",
     u"Kviz s više od 3000 pitanja iz zemljopisa, povijesti, glazbe i sporta.", u"demo", "MN2X", Demo, false,
     true},
    {u"Logičke", u"Sudoku džep", u"Mala radionica", "",
     u"Tisuću zagonetki u četiri težine, s olovkom za bilješke.", u"besplatno", "9MN2X", Freeware, false, true},
    {u"Logičke", u"Lagum", u"Rudnik Soft", "http://lagum.example",
     u"Vodite rudare kroz podzemne hodnike i pazite na urušavanje.", u"po dogovoru", "2X", Ostalo, true, false},
    {u"Sportske", u"Nogometni menadžer 2002", u"Penal d.o.o.", "http://menadzer.example",
     u"Vodite klub od četvrte lige do europskih natjecanja: transferi, treninzi i financije.", u"199 kn", "9M2X",
     Demo, true, true},
    {u"Sportske", u"Košarkaški izazov", u"Trica", "",
     u"Turnir u košarci tri na tri na gradskim igralištima.", u"besplatno", "9MN", Freeware, false, true},
    {u"Sportske", u"Jedrenje", u"Maestral Soft", "http://jedrenje.example",
     u"Simulacija regate s vjetrom, strujama i pravilima prvenstva.", u"89 kn", "N2X", Shareware, true, true},
    {u"Sportske", u"Skijaški skokovi", u"Zima", "",
     u"Skokovi na pet skakaonica; ocjene sudaca i vjetar u leđa.", u"", "9M", None, false, false},
    {u"Simulacije, strategije i igre za cijelu obitelj", u"Moja farma", u"Zelena polja", "http://farma.example",
     u"Uzgajajte kukuruz i krave, prodajte mlijeko na tržnici.", u"49 kn", "9MN2X", Shareware, true, true},
    {u"Simulacije, strategije i igre za cijelu obitelj", u"Lučki kapetan", u"Maestral Soft", "",
     u"Upravljajte lukom, brodovima i teretom.", u"demo", "2X", Demo, false, true},
    {u"", u"Nerazvrstano", u"Nepoznat", "", u"Program bez kategorije.", u"", "", None, false, false, false},
};

// Utilities in three categories; Brisač tragova has neither licence nor set-up file.
const std::vector<DemoProgram> kUtilities{
    {u"Sustav", u"Čistač diska", u"Metla Soft", "http://cistac.example",
     u"Pronalazi privremene datoteke i duplikate te oslobađa prostor na disku.", u"75 kn", "9MN2X", Shareware, true,
     true},
    {u"Sustav", u"Defragmentor Brzi", u"Turbo d.o.o.", "",
     u"Slaže datoteke na disku za brže učitavanje programa.", u"demo", "9M2X", Demo, true, true},
    {u"Sustav", u"Info o sustavu", u"Dijagnoza", "http://info.example",
     u"Prikazuje procesor, memoriju, diskove i upravljačke programe na jednom mjestu.", u"besplatno", "9MN2X",
     Freeware, false, true},
    {u"Sustav", u"Rezervna kopija", u"Arhiv d.o.o.", "http://kopija.example",
     u"Automatsko spremanje važnih mapa na drugi disk ili CD, svaki dan u zadano vrijeme.", u"249 kn", "N2X",
     Shareware, true, true},
    {u"Sustav", u"Upravitelj fontova", u"Slovo", "",
     u"Pregled, instalacija i uklanjanje fontova; ispis uzoraka sa šđčćž.", u"besplatno", "9M", Freeware, true,
     true},
    {u"Sigurnost", u"Štit antivirus", u"Sigurna luka", "http://stit.example",
     u"Provjera datoteka pri otvaranju, tjedna nadogradnja popisa virusa.", u"30 dana besplatno", "9MN2X", Demo,
     true, true},
    {u"Sigurnost", u"Vatrozid Osobni", u"Sigurna luka", "http://vatrozid.example",
     u"Nadzire promet s interneta i pita prije nego što program pošalje podatke.", u"199 kn", "2X", Shareware, true,
     true},
    {u"Sigurnost", u"Lozinkar", u"Ključ", "",
     u"Čuva lozinke u šifriranoj datoteci zaštićenoj glavnom lozinkom.", u"besplatno", "9MN2X", Freeware, false,
     true},
    {u"Sigurnost", u"Brisač tragova", u"Gumica", "",
     u"Briše povijest pregledavanja, kolačiće i popis nedavnih dokumenata.", u"", "9M2X", None, false, false},
    {u"Arhiviranje", u"Zip majstor", u"Paket d.o.o.", "http://zipmajstor.example",
     u"Sažimanje i raspakiravanje ZIP, ARJ i LZH arhiva uz podršku za povlačenje mišem.", u"99 kn", "9MN2X",
     Shareware, true, true},
    {u"Arhiviranje", u"Razdjelnik", u"Paket d.o.o.", "",
     u"Dijeli velike datoteke na dijelove za diskete i ponovno ih spaja.", u"besplatno", "9M", Freeware, false,
     true},
    {u"Arhiviranje", u"Arhiva slika", u"Foto Vid", "http://arhivaslika.example",
     u"Katalog fotografija na CD-ima s pretragom po opisu i datumu.", u"licenca za škole", "2X", Ostalo, true,
     true},
};

// Graphics, music and video; Ritam mašina has no set-up file and Radio kutija no licence.
const std::vector<DemoProgram> kGraphics{
    {u"Crtanje", u"Kist 3", u"Paleta d.o.o.", "http://kist.example",
     u"Crtanje i retuširanje slika sa slojevima, maskama i sto kistova.", u"349 kn", "9MN2X", Demo, true, true},
    {u"Crtanje", u"Vektorko", u"Linija", "",
     u"Vektorsko crtanje logotipa i plakata, izvoz u EPS i WMF.", u"199 kn", "N2X", Shareware, true, true},
    {u"Crtanje", u"Bojanka", u"Vila Studio", "http://bojanka.example",
     u"Slikovnica za bojanje za djecu s pedeset crteža životinja.", u"besplatno", "9M", Freeware, false, true},
    {u"Crtanje", u"Ikonić", u"Piksel", "",
     u"Uređivač ikona i pokazivača miša, 16 i 256 boja.", u"45 kn", "9MN2X", Shareware, false, true},
    {u"Glazba", u"Tamburica MIDI", u"Slavonski zvuk", "http://tamburica.example",
     u"Skladanje za tamburaški sastav: note, akordi i MIDI izvoz.", u"demo", "9M2X", Demo, true, true},
    {u"Glazba", u"Snimač zvuka", u"Mikrofon", "",
     u"Snimanje s mikrofona ili linijskog ulaza u WAV i MP3, rezanje i pojačanje.", u"besplatno", "9MN2X",
     Freeware, true, true},
    {u"Glazba", u"Ritam mašina", u"Bubanj d.o.o.", "http://ritam.example",
     u"Bubnjevi i udaraljke po koracima, dvanaest gotovih ritmova.", u"129 kn", "MX", Shareware, true, false},
    {u"Glazba", u"Radio kutija", u"Eter", "",
     u"Slušanje internetskih radija s popisom od 400 postaja.", u"", "2X", None, false, true},
    {u"Video", u"Filmić", u"Kadar", "http://filmic.example",
     u"Montaža kućnih snimki: rezovi, prijelazi i natpisi s našim slovima.", u"299 kn", "N2X", Demo, true, true},
    {u"Video", u"Pretvarač videa", u"Kadar", "",
     u"Pretvara AVI i MPEG datoteke za prikaz na CD-u ili webu.", u"besplatno", "9M2X", Freeware, false, true},
    {u"Video", u"Čuvar zaslona Akvarij", u"Riba d.o.o.", "http://akvarij.example",
     u"Ribe, mjehurići i žubor vode dok računalo miruje.", u"25 kn", "9MN2X", Shareware, true, true},
};

// Learning programs; Crtač funkcija and Glavni gradovi have no set-up file.
const std::vector<DemoProgram> kLearning{
    {u"Jezici", u"Engleski za početnike", u"Lingva", "http://lingva.example",
     u"Četrdeset lekcija s izgovorom, vježbama i testovima.", u"demo", "9MN2X", Demo, true, true},
    {u"Jezici", u"Njemački rječnik", u"Lingva", "",
     u"Dvosmjerni rječnik s 80 000 natuknica i primjerima.", u"159 kn", "9M2X", Shareware, true, true},
    {u"Jezici", u"Pravopisni savjetnik", u"Riječ po riječ", "http://pravopis.example",
     u"Provjera pisanja č, ć, đ, ije i je u tekstovima.", u"besplatno", "9MN2X", Freeware, false, true},
    {u"Matematika", u"Tablica množenja", u"Edukator", "",
     u"Igra za učenje tablice množenja uz bodove i medalje.", u"besplatno", "9M", Freeware, false, true},
    {u"Matematika", u"Geometar", u"Šestar", "http://geometar.example",
     u"Konstrukcije ravnalom i šestarom, mjerenje kutova i površina.", u"89 kn", "N2X", Shareware, true, true},
    {u"Matematika", u"Crtač funkcija", u"Šestar", "",
     u"Crtanje grafova funkcija, derivacije i nultočke.", u"za škole", "9MN2X", Ostalo, false, false},
    {u"Zemljopis", u"Atlas Hrvatske", u"Karta d.o.o.", "http://atlas.example",
     u"Županije, gradovi, rijeke i otoci s fotografijama i podacima.", u"demo", "9M2X", Demo, true, true},
    {u"Zemljopis", u"Zvjezdano nebo", u"Orbita Soft", "",
     u"Planetarij na zaslonu: zviježđa, planeti i pomrčine za bilo koji datum.", u"besplatno", "MN2X", Freeware,
     true, true},
    {u"Zemljopis", u"Glavni gradovi", u"Edukator", "",
     u"Kviz o državama svijeta i njihovim glavnim gradovima.", u"", "9M", None, false, false},
    {u"Zemljopis", u"Putovanje kroz povijest", u"Kronika", "http://povijest.example",
     u"Interaktivna vremenska crta od antike do danas.", u"119 kn", "9MN2X", Shareware, true, true},
};

// A program record in key order, texts as the disc holds them.
std::vector<std::string> RecordOf(const DemoProgram& program, const QString& group, const std::string& setupPath) {
    // Each text field goes through EncodeText so the record holds disc bytes, not UTF-16.
    TProgram entry;
    entry.SetGroup(EncodeText(group));
    entry.SetCategory(EncodeText(QString::fromUtf16(program.Category)));
    entry.SetTitle(EncodeText(QString::fromUtf16(program.Title)));
    entry.SetVendor(EncodeText(QString::fromUtf16(program.Vendor)));
    // The address is plain ASCII and is stored without encoding; an empty one means no web
    // address.
    entry.SetUrl(program.Url);
    entry.SetDescription(EncodeText(QString::fromUtf16(program.Description)));
    entry.SetPrice(EncodeText(QString::fromUtf16(program.Price)));
    // Each system flag is set from whether its letter appears anywhere in the string, so order
    // does not matter; "9MX" sets Win9x, WinMe and WinXp and clears the other two, and an empty
    // string clears all five.
    const std::string systems = program.Systems;
    entry.SetWin9x(systems.find('9') != std::string::npos);
    entry.SetWinMe(systems.find('M') != std::string::npos);
    entry.SetWinNt(systems.find('N') != std::string::npos);
    entry.SetWin2k(systems.find('2') != std::string::npos);
    entry.SetWinXp(systems.find('X') != std::string::npos);
    // With None no licence setter is called, so the four flags keep whatever TProgram starts with;
    // otherwise exactly one of the four is set true and the other three false.
    if (program.Kind != None) {
        entry.SetDemo(program.Kind == Demo);
        entry.SetShareware(program.Kind == Shareware);
        entry.SetFreeware(program.Kind == Freeware);
        entry.SetOstalo(program.Kind == Ostalo);
    }
    entry.SetUninstall(program.Uninstall);
    // An empty path is written for a program with no set-up file.
    entry.SetPath(setupPath);
    // The record comes back as the entry's value lines, one string per key.
    return entry.Values().Lines();
}

// The program's picture: a box cover in the group's colour with its own emblem
// and the title across the bottom.
QImage ProgramPicture(const DemoProgram& program, QColor colour, int number) {
    // A 200 by 150 cover; the whole image is filled by the gradient below, so no pixel is left
    // unset.
    QImage image(200, 150, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 200, 150);
    shade.setColorAt(0, colour.lighter(150));
    shade.setColorAt(1, colour.darker(160));
    painter.fillRect(image.rect(), shade);
    painter.setPen(QPen(Qt::white, 3));
    // The emblem's shade cycles with the position in the list: number 5 gives 5 % 4 = 1 and so
    // lighter(130), while numbers 0, 4 and 8 all give lighter(120).
    painter.setBrush(colour.lighter(120 + 10 * (number % 4)));
    const QRectF emblem(70, 18, 60, 60);
    // The shape cycles every three rows: number 5 gives 5 % 3 = 2, a diamond, and numbers 0 and 3
    // give circles.
    switch (number % 3) {
        case 0: painter.drawEllipse(emblem); break;
        case 1: painter.drawRoundedRect(emblem, 12, 12); break;
        default: {
            QPainterPath diamond;
            diamond.moveTo(emblem.center().x(), emblem.top());
            diamond.lineTo(emblem.right(), emblem.center().y());
            diamond.lineTo(emblem.center().x(), emblem.bottom());
            diamond.lineTo(emblem.left(), emblem.center().y());
            diamond.closeSubpath();
            painter.drawPath(diamond);
        }
    }
    // A half-dark band under the title keeps the white text readable on any group colour.
    painter.fillRect(QRectF(0, 100, 200, 50), QColor(0, 0, 0, 110));
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), 13, QFont::Bold));
    // Word wrap within 188 pixels lets long titles such as Nogometni menadžer 2002 take two lines
    // in the 50-pixel band.
    painter.drawText(QRectF(6, 100, 188, 50), Qt::AlignCenter | Qt::TextWordWrap, QString::fromUtf16(program.Title));
    return image;
}

// Set-up files that do nothing: a script that only says what it would install,
// or a text with the installation notes.
std::string SetupFile(const DemoProgram& program, bool script) {
    // The title is substituted into either text through QString::arg before the whole is encoded.
    const QString title = QString::fromUtf16(program.Title);
    // The script form uses Unix line endings and a shell line; it only echoes the title.
    if (script)
        return EncodeText(QStringLiteral("#!/bin/sh\n# Demo disc: nothing is installed.\necho \"Instalacija: %1\"\n")
                              .arg(title));
    // The text form uses CR LF line endings, as a Windows text file would.
    return EncodeText(QStringLiteral("%1\r\n\r\nUpute: kopirajte mapu programa na disk i pokrenite ga odande.\r\n")
                          .arg(title));
}

// Writes n.tbl and n.img of a category group, and a set-up file for every
// program that has one.
void WriteCategoryGroup(const std::string& dir, int n, const QString& group, QColor colour,
                        const std::vector<DemoProgram>& programs) {
    // Records and pictures are filled in the same loop, so picture i always belongs to record i.
    std::vector<std::vector<std::string>> records;
    std::vector<QImage> pictures;
    for (size_t i = 0; i < programs.size(); ++i) {
        const DemoProgram& program = programs[i];
        std::string setupPath;
        if (program.Setup) {
            // Every fourth position gets a text instead of a script: index 3 (Tvrđava in the
            // games) gives setup/grupa0_3.txt, index 8 (Podmornica) gives setup/grupa0_8.sh. Rows
            // without Setup get no file, whatever their index.
            const bool script = i % 4 != 3;
            // The path is relative to the disc directory, and the same string goes into the
            // record, so the two always agree.
            setupPath = "setup/grupa" + std::to_string(n) + "_" + std::to_string(i) + (script ? ".sh" : ".txt");
            // The setup directory must already exist here; WriteDemoGroups makes it before any
            // group is written.
            WriteBytes(dir + setupPath, SetupFile(program, script));
        }
        // Rows without a set-up file still get a record, with an empty path.
        records.push_back(RecordOf(program, group, setupPath));
        // A row without a picture gets a null QImage, which keeps its slot so the pictures stay in
        // step with the records.
        pictures.push_back(program.Picture ? ProgramPicture(program, colour, static_cast<int>(i)) : QImage());
    }
    // The headings come from ProgramKeys and each record from RecordOf, which gives the values in
    // key order to match them.
    WriteBytes(dir + std::to_string(n) + ".tbl", TableBytes(ProgramKeys().Lines(), records));
    WriteBytes(dir + std::to_string(n) + ".img", ImageListBytes(pictures));
}

// The bar shows the top left pixel's colour as its own background.
const QColor kSeeThrough(255, 0, 255);

using IconPainter = std::function<void(QPainter&, QColor)>;

// A button picture of `states` images side by side: normal, disabled (grey),
// pressed (darker, one pixel down and right) and held down (lighter).
QImage ButtonStrip(int states, QColor colour, const IconPainter& icon) {
    // The strip holds one 48 by 48 image per state; states must be 1 to 4, since only four state
    // colours exist. With three states the strip is 144 wide.
    QImage strip(48 * states, 48, QImage::Format_RGB32);
    // Filling with the key colour first leaves every pixel the icon does not touch see-through on
    // the bar.
    strip.fill(kSeeThrough);
    QPainter painter(&strip);
    // Antialiasing stays off so no edge pixel is blended with the key colour into a shade that
    // would no longer match it.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Indexed by state: normal, disabled grey, pressed darker, held down lighter.
    const QColor stateColours[] = {colour, QColor(150, 150, 150), colour.darker(140), colour.lighter(140)};
    for (int state = 0; state < states; ++state) {
        // save and restore undo each state's translation, so the next state starts again from the
        // strip's origin.
        painter.save();
        // The pressed state (index 2) is moved one pixel right and down; with three states its
        // image starts at x 97, y 1 instead of 96, 0.
        painter.translate(48 * state + (state == 2 ? 1 : 0), state == 2 ? 1 : 0);
        icon(painter, stateColours[state]);
        painter.restore();
    }
    return strip;
}

// Drawn with a black outline and the state colour as fill; the pad and buttons stay white in every
// state.
void Gamepad(QPainter& p, QColor c) {
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(c);
    p.drawRoundedRect(4, 14, 40, 22, 10, 10);
    p.setBrush(Qt::white);
    p.drawRect(11, 23, 10, 4);
    p.drawRect(14, 20, 4, 10);
    p.drawEllipse(30, 19, 5, 5);
    p.drawEllipse(35, 25, 5, 5);
}

void Wrench(QPainter& p, QColor c) {
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(c);
    p.drawEllipse(6, 6, 18, 18);
    // A key-coloured notch cut into the wrench head shows the bar's background through it.
    p.setBrush(kSeeThrough);
    p.drawRect(12, 4, 6, 9);
    p.setBrush(c);
    // The handle is drawn after the notch, overlapping the head's lower right.
    QPolygon handle({QPoint(20, 22), QPoint(24, 18), QPoint(44, 38), QPoint(38, 44)});
    p.drawPolygon(handle);
}

void Palette(QPainter& p, QColor c) {
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(c);
    p.drawEllipse(4, 8, 40, 32);
    // The paint dots keep their own colours in every state; only the palette body follows the
    // state colour.
    const QColor dots[] = {Qt::red, Qt::yellow, Qt::blue, Qt::green};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(dots[i]);
        p.drawEllipse(10 + 8 * i, 14 + (i % 2) * 5, 6, 6);
    }
    // The thumb hole is filled with the key colour, so the bar shows through it.
    p.setBrush(kSeeThrough);
    p.drawEllipse(16, 28, 8, 7);
}

void Book(QPainter& p, QColor c) {
    p.setPen(QPen(Qt::black, 2));
    // The white back page is drawn first and the coloured cover, four pixels up and left, over it,
    // so only the page's lower right edge shows.
    p.setBrush(Qt::white);
    p.drawRect(10, 10, 30, 30);
    p.setBrush(c);
    p.drawRect(6, 6, 30, 30);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(12, 14, 30, 14);
    p.drawLine(12, 20, 26, 20);
}

void Magnifier(QPainter& p, QColor c) {
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(c.lighter(160));
    p.drawEllipse(6, 6, 24, 24);
    // A wide pen in a darker shade of the state colour draws the handle from the lens edge
    // outwards.
    p.setPen(QPen(c.darker(150), 7));
    p.drawLine(28, 28, 42, 42);
}

}  // namespace

void WriteDemoGroups(const std::string& dir) {
    // One row of groups.tbl with its button and, for a category group, its program list.
    struct DemoGroup {
        const char16_t* Name;
        // 0 for a category group, 1 for the index group; written as the record's first field.
        int Type;
        QColor Colour;
        // Number of button states in the strip, from 1 to 4; the groups use every count so each
        // strip width occurs.
        int States;
        IconPainter Icon;
        const std::vector<DemoProgram>* Programs;  // none for the index group
    };
    // A group's position here is its file number: the fourth group writes 3.tbl and 3.img and is
    // the fourth row of groups.tbl.
    const DemoGroup groups[] = {
        {u"Igre i zabava", 0, QColor(200, 40, 40), 1, Gamepad, &kGames},
        {u"Uslužni programi", 0, QColor(60, 110, 200), 2, Wrench, &kUtilities},
        {u"Grafika, glazba i video", 0, QColor(230, 150, 20), 3, Palette, &kGraphics},
        {u"Obrazovanje – učimo uz računalo", 0, QColor(40, 150, 70), 4, Book, &kLearning},
        {u"Pretraživanje indeksa svih diskova", 1, QColor(120, 60, 170), 2, Magnifier, nullptr},
    };
    // The byte path is turned into a QString through the local file name encoding, so QDir finds
    // the same directory the byte-based writes use.
    const QString setupDirectory = QFile::decodeName(QByteArray::fromStdString(dir + "setup"));
    // Failing early here avoids a run that would break later on the first set-up file; mkpath also
    // succeeds when the directory already exists.
    if (!QDir().mkpath(setupDirectory)) throw std::runtime_error("cannot create " + dir + "setup");
    std::vector<std::vector<std::string>> records;
    std::vector<QImage> buttons;
    for (size_t n = 0; n < std::size(groups); ++n) {
        const DemoGroup& group = groups[n];
        const QString name = QString::fromUtf16(group.Name);
        // The record's fields are type then name, matching the headings written with groups.tbl
        // below.
        records.push_back({std::to_string(group.Type), EncodeText(name)});
        // Buttons are pushed in the same order as records, so button n belongs to group n.
        buttons.push_back(ButtonStrip(group.States, group.Colour, group.Icon));
        if (group.Programs != nullptr) {
            // The group's name and colour are passed down so each program record carries the group
            // name and each cover the group colour.
            WriteCategoryGroup(dir, static_cast<int>(n), name, group.Colour, *group.Programs);
        } else {
            // Every group has its table and pictures read, whatever page it opens.
            WriteBytes(dir + std::to_string(n) + ".tbl", "");
            WriteBytes(dir + std::to_string(n) + ".img", "");
        }
    }
    // Written after the loop, once every group's own files are in place.
    WriteBytes(dir + "groups.tbl", TableBytes({"type", "name"}, records));
    // One button strip per group, in the same order as the rows of groups.tbl.
    WriteBytes(dir + "groups.img", ImageListBytes(buttons));
}
