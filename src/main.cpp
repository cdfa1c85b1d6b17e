#include "pages/GroupsPresenter.h"
#include "shell/MainForm.h"
#include "shell/ViewRepository.h"
#include "shell/globals.h"

#include <QApplication>
#include <QIcon>

#include <memory>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icon.png")));

    auto mainForm = std::make_unique<TMainForm>();
    auto repository = std::make_unique<TfrmRepository>();
    mainForm->SetRepository(*repository);
    mainForm->ShowCentred();
    const int status = QApplication::exec();

    // Shutdown order: the process-wide objects first, then the windows, the
    // main window last so its strip components go while its controls still exist.
    TGroupsPresenter::Release();
    ReleaseVariables();
    repository.reset();
    mainForm.reset();
    return status;
}
