#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/SearchCommand.h"
#include "pages/GroupsPresenter.h"
#include "shell/MainForm.h"
#include "shell/ViewRepository.h"
#include "shell/globals.h"

namespace {

int RunWindow(int& argc, char* argv[]) {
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

}  // namespace

int main(int argc, char* argv[]) {
    // Read before any application object exists: only the window may make
    // the one that needs a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const TCommandLine commandLine = ParseCommandLine(arguments);

    if (commandLine.Action == TCommandLine::TAction::OpenWindow) return RunWindow(argc, argv);

    const QCoreApplication application(argc, argv);
    // Parsed again now that the application object exists: the help text
    // takes the program's name from it.
    const TCommandLine command = ParseCommandLine(QCoreApplication::arguments());
    switch (command.Action) {
        case TCommandLine::TAction::PrintText:
            std::cout << command.Text;
            return 0;
        case TCommandLine::TAction::Search:
            return RunSearch(command.Query, "index.tbl", std::cout, std::cerr);
        default:
            std::cerr << command.Text;
            return 2;
    }
}
