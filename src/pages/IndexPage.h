#pragma once

class QComboBox;
class QLineEdit;
class QWidget;
class TFlatPictureButton;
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
    TSortedDropDown* cbCDBr;
    TSortedDropDown* cbGrupa;
    QLineEdit* edKljuc;
    QComboBox* cbLicenca;
    QComboBox* cbOrderby;
    TFlatPictureButton* btnSearch;
    TFlatPictureButton* btnExit2;
};
