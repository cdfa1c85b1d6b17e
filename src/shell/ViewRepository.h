#pragma once

#include "pages/CategoryPage.h"
#include "pages/IndexPage.h"

#include <QWidget>

#include <memory>

class QObject;

// A window that is never shown: it only holds the two page panels until the
// group bar moves one of them into the main window's content area. The panels
// are Qt children of whichever window they sit on.
class TfrmRepository : public QWidget {
    Q_OBJECT
public:
    TfrmRepository();
    ~TfrmRepository() override;

    // Both pages' exit buttons end the program, the same way the Close zone does.
    void btnExitClick(QObject* sender);

    // The index page's controls, made on its panel the first time they are
    // asked for: the first frame seldom shows them, and they take a while to make.
    TIndexPage& IndexPage();

    QWidget* pnlCategory = nullptr;
    QWidget* pnlIndex = nullptr;
    std::unique_ptr<TCategoryPage> CategoryPage;

private:
    std::unique_ptr<TIndexPage> IndexControls;
};
