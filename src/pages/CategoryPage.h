#pragma once

class QLabel;
class QWidget;
class TClickLabel;
class TFlatPictureButton;
class TPictureControl;

// The controls of the category page's panel: the background picture that the
// tabs, rows, thumb, program picture and uninstall mark are painted into, and
// the detail labels and buttons that lie over it. Qt owns them, as children
// of the panel; this only names them.
class TCategoryPage {
public:
    explicit TCategoryPage(QWidget& panel);

    QWidget& pnlCategory;
    TPictureControl* imgCatBack;
    QLabel* lblTitle;
    QLabel* lblVendor;
    QLabel* lblDescription;
    TClickLabel* lblURL;
    QLabel* lblDemo;
    QLabel* lblShareware;
    QLabel* lblFreeware;
    QLabel* lblOstalo;
    QLabel* lblCijena;
    QLabel* lblWin9x;
    QLabel* lblWinNt;
    QLabel* lblWin2k;
    QLabel* lblWinMe;
    QLabel* lblWinXp;
    TFlatPictureButton* btnInstall;
    TFlatPictureButton* btnExit;
};
