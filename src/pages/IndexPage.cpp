/*
 * Builds the index page's controls on the given panel: the background picture, a painted result
 * list on the left and the search form on the right, each field with a white bold heading as its
 * buddy. Qt owns them all through the panel, and the constructor keeps only pointers. Two
 * drop-downs sort their entries, while two keep the fixed order given here, which the presenter
 * reads by position. Tab order runs down the form, into the result list, then to the two buttons.
 */
#include "pages/IndexPage.h"

#include "pages/PagePictures.h"
#include "toolkit/Canvas.h"
#include "toolkit/FlatPictureButton.h"
#include "toolkit/PaintedList.h"
#include "toolkit/PictureControl.h"
#include "toolkit/SortedDropDown.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// The heading is also the field's name for screen readers.
void NewHeading(QWidget& panel, QPoint at, const QString& text, QWidget* field) {
    auto* label = new QLabel(text, &panel);
    label->setBuddy(field);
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
    // Every form control gets the same font. Place returns the control, so it can be created,
    // placed and stored in one expression.
    control->setFont(PageFont(QStringLiteral("MS Sans Serif"), 11));
    control->setGeometry(place);
    return control;
}

// Entries stay in the order given: the presenter maps the sort list's index 0 to 3 onto its sort
// fields and treats licence index 0 as every licence.
TDropDown* FixedList(QWidget& panel, QRect place, std::initializer_list<const char*> entries) {
    auto* list = Place(new TDropDown(&panel), place);
    for (const char* entry : entries) list->addItem(QString::fromUtf8(entry));
    return list;
}

}  // namespace

TIndexPage::TIndexPage(QWidget& panel) : pnlIndex(panel) {
    imgIndBack = NewPageBackground(panel, PagePictures().IndexBackground);

    // The result rows are painted into the background picture. This list only lays a table role
    // and a name for accessibility over their area, from y=25 down to 363.
    resultList = new TPaintedList(&panel, QAccessible::Table, QStringLiteral("Rezultati"));
    resultList->setGeometry(0, 25, 421, 338);

    cbCDBr = Place(new TSortedDropDown(&panel), {491, 12, 81, 21});
    cbGrupa = Place(new TSortedDropDown(&panel), {443, 68, 129, 21});
    edKljuc = Place(new QLineEdit(&panel), {443, 124, 129, 21});
    cbLicenca = FixedList(panel, {443, 177, 129, 21}, {"SVE", "demo", "shareware", "freeware", "ostalo"});
    cbOrderby = FixedList(panel, {443, 236, 129, 21}, {"CD Br", "Kategorija", "Naziv", "Cijena"});
    NewHeading(panel, {443, 12}, QStringLiteral("CD Br:"), cbCDBr);
    NewHeading(panel, {443, 44}, QStringLiteral("Kategorija:"), cbGrupa);
    NewHeading(panel, {443, 100}, QStringLiteral("Naziv/Opis:"), edKljuc);
    NewHeading(panel, {443, 153}, QStringLiteral("Licenca:"), cbLicenca);
    NewHeading(panel, {443, 212}, QStringLiteral("Sortiraj:"), cbOrderby);

    const TPagePictures& pictures = PagePictures();
    btnSearch = NewPageButton(panel, {523, 276, 50, 50}, pictures.SearchButton);
    // It has no hint, yet a screen reader needs a name for it.
    btnSearch->setAccessibleName(QStringLiteral("Traži"));
    btnExit2 = NewPageButton(panel, {523, 347, 49, 41}, pictures.ExitButton, QStringLiteral("Izlaz"));

    // The form first, then the rows it found, then its buttons.
    QWidget* const order[] = {cbCDBr, cbGrupa, edKljuc, cbLicenca, cbOrderby, resultList, btnSearch, btnExit2};
    // Each step links one widget to the next; starting at 1 gives seven links for the eight
    // widgets.
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}
