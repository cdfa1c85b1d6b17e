#pragma once

class QLineEdit;
class QWidget;
class TDropDown;
class TFlatPictureButton;
class TPaintedList;
class TPictureControl;
class TSortedDropDown;

// The controls of the index page's panel: the background picture the result
// rows and the thumb are painted into, and the search form on its right. Qt
// owns them, as children of the panel; this only names them.
class TIndexPage {
public:
    explicit TIndexPage(QWidget& panel);

    QWidget& pnlIndex;
    TPictureControl* imgIndBack;
    TPaintedList* resultList;
    TSortedDropDown* cbCDBr;
    TSortedDropDown* cbGrupa;
    QLineEdit* edKljuc;
    TDropDown* cbLicenca;
    TDropDown* cbOrderby;
    TFlatPictureButton* btnSearch;
    TFlatPictureButton* btnExit2;
};
