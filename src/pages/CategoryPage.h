#pragma once

class QLabel;
class QWidget;
class TClickLabel;
class TFlatPictureButton;
class TPaintedList;
class TPictureControl;

// The controls of the category page's panel: the background picture that the
// tabs, rows, thumb, program picture and uninstall mark are painted into, and
// the detail labels and buttons that lie over it, and the stand-ins over the
// painted tab strip, program list and uninstall mark that the keyboard and
// screen readers reach. Qt owns them, as children of the panel; this only
// names them. They are made in reading order, which is the order Tab visits.
class TCategoryPage {
public:
    explicit TCategoryPage(QWidget& panel);

    QWidget& pnlCategory;
    TPictureControl* imgCatBack;
    TPaintedList* tabStrip;
    TPaintedList* programList;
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
    // Shows nothing: the mark is painted; this tells screen readers whether it is on.
    QLabel* lblUninstall;
    TFlatPictureButton* btnInstall;
    TFlatPictureButton* btnExit;
};
