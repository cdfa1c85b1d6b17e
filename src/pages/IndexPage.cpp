#include "pages/IndexPage.h"

#include "pages/PagePictures.h"
#include "toolkit/Canvas.h"
#include "toolkit/PictureControl.h"
#include "toolkit/SortedDropDown.h"

#include <QLabel>
#include <QLineEdit>

namespace {

void NewHeading(QWidget& panel, QPoint at, const QString& text) {
    auto* label = new QLabel(text, &panel);
    label->setFont(PageFont(QStringLiteral("Arial"), 13, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setForegroundRole(QPalette::WindowText);
    label->move(at);
    label->adjustSize();
}

template <typename Control>
Control* Place(Control* control, QRect place) {
    control->setFont(PageFont(QStringLiteral("MS Sans Serif"), 11));
    control->setGeometry(place);
    return control;
}

QComboBox* FixedList(QWidget& panel, QRect place, std::initializer_list<const char*> entries) {
    auto* list = Place(new QComboBox(&panel), place);
    for (const char* entry : entries) list->addItem(QString::fromUtf8(entry));
    return list;
}

}  // namespace

TIndexPage::TIndexPage(QWidget& panel) : pnlIndex(panel) {
    imgIndBack = new TPictureControl(&panel);
    imgIndBack->setGeometry(panel.rect());
    imgIndBack->SetPicture(PageBackground(QStringLiteral(":/assets/indback.png"), panel.devicePixelRatioF()));

    NewHeading(panel, {443, 12}, QStringLiteral("CD Br:"));
    NewHeading(panel, {443, 44}, QStringLiteral("Kategorija:"));
    NewHeading(panel, {443, 100}, QStringLiteral("Naziv/Opis:"));
    NewHeading(panel, {443, 153}, QStringLiteral("Licenca:"));
    NewHeading(panel, {443, 212}, QStringLiteral("Sortiraj:"));

    cbCDBr = Place(new TSortedDropDown(&panel), {491, 12, 81, 21});
    cbGrupa = Place(new TSortedDropDown(&panel), {443, 68, 129, 21});
    edKljuc = Place(new QLineEdit(&panel), {443, 124, 129, 21});
    cbLicenca = FixedList(panel, {443, 177, 129, 21}, {"SVE", "demo", "shareware", "freeware", "ostalo"});
    cbOrderby = FixedList(panel, {443, 236, 129, 21}, {"CD Br", "Kategorija", "Naziv", "Cijena"});
    QWidget::setTabOrder(cbCDBr, cbGrupa);
    QWidget::setTabOrder(cbGrupa, edKljuc);
    QWidget::setTabOrder(edKljuc, cbLicenca);
    QWidget::setTabOrder(cbLicenca, cbOrderby);

    const TPagePictures& pictures = PagePictures();
    btnSearch = NewPageButton(panel, {523, 276, 50, 50}, pictures.SearchButton);
    btnExit2 = NewPageButton(panel, {523, 347, 49, 41}, pictures.ExitButton, QStringLiteral("Izlaz"));
}
