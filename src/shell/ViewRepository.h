#pragma once

#include <QWidget>

class QObject;
class TPictureControl;

// A window that is never shown: it only holds the two page panels until the
// group bar moves one of them into the main window's content area. The panels
// are Qt children of whichever window they sit on.
class TfrmRepository : public QWidget {
    Q_OBJECT
public:
    TfrmRepository();

    // Both pages' exit buttons end the program, the same way the Close zone does.
    void btnExitClick(QObject* sender);

    QWidget* pnlCategory = nullptr;
    QWidget* pnlIndex = nullptr;
    // Each page's background, filling its panel; the pages draw into these pictures.
    TPictureControl* imgCatBack = nullptr;
    TPictureControl* imgIndBack = nullptr;
};
