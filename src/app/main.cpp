#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <iostream>
#include <memory>

#include "app/CheckCommand.h"
#include "app/CommandLine.h"
#include "app/HeadStart.h"
#include "app/IndexAddCommand.h"
#include "app/MenuWindows.h"
#include "app/SearchCommand.h"
#include "app/ShotCommand.h"
#include "editor/DiscDocument.h"
#include "editor/EditorWindow.h"
#include "shell/MainForm.h"
#include "toolkit/ErrorReport.h"

namespace {

int RunWindow(int& argc, char* argv[]) {
    THeadStart headStart;
    QApplication application(argc, argv);
    headStart.ApplicationMade();
    const TMenuWindows windows;
    windows.MainForm().ShowCentred();
    return QApplication::exec();
}

// The disc of the current directory in the editor, the one part that writes.
int RunEditor(int& argc, char* argv[]) {
    QApplication application(argc, argv);
    std::unique_ptr<TDiscDocument> document;
    try {
        document = std::make_unique<TDiscDocument>(QFile::encodeName(QDir::currentPath()).toStdString() + "/");
    } catch (const std::exception& error) {
        // A save cut short that cannot be finished: the folder is left as it
        // is, journal and all, for someone to look at.
        ErrorReport::Show(error);
        return 1;
    }
    TEditorWindow window(*document);
    window.show();
    window.activateWindow();
    return QApplication::exec();
}

// Everything after this reads the disc from the directory, as the menu always
// reads it from the current one. False, with the reason told, when it is no
// directory to go into.
bool EnterDirectory(const QString& directory) {
    if (directory.isEmpty() || QDir::setCurrent(directory)) return true;
    std::cerr << "covermenu: cannot go into the directory '" << directory.toStdString() << "'\n";
    return false;
}

// The directory as the user named it, for the names of the files in a report.
std::string ShownDirectory(const QString& directory) {
    if (directory.isEmpty()) return {};
    std::string shown = QFile::encodeName(directory).toStdString();
    return shown.ends_with('/') ? shown : shown + '/';
}

}  // namespace

int main(int argc, char* argv[]) {
    // Read before any application object exists: only the window and the shot
    // may make the one that needs a display, and the shot's must not.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const TCommandLine commandLine = ParseCommandLine(arguments);
    using TAction = TCommandLine::TAction;

    if (commandLine.Action == TAction::OpenWindow) {
        if (!EnterDirectory(commandLine.Directory)) return 2;
        return RunWindow(argc, argv);
    }
    if (commandLine.Action == TAction::Edit) {
        if (!EnterDirectory(commandLine.Directory)) return 2;
        return RunEditor(argc, argv);
    }
    if (commandLine.Action == TAction::IndexAdd) {
        // Named from where the command was given, not from the disc.
        const QString index =
            commandLine.IndexFile.isEmpty() ? QString() : QFileInfo(commandLine.IndexFile).absoluteFilePath();
        if (!EnterDirectory(commandLine.Directory)) return 2;
        const QCoreApplication application(argc, argv);
        return RunIndexAdd(commandLine.DiscNumber, index, std::cout, std::cerr);
    }
    if (commandLine.Action == TAction::Shot) {
        // Named from where the command was given, not from the disc.
        const QString picture = QFileInfo(commandLine.ShotFile).absoluteFilePath();
        if (!EnterDirectory(commandLine.Directory)) return 2;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_SCALE_FACTOR", QByteArray::number(commandLine.ShotScale));
        const QApplication application(argc, argv);
        return RunShot(commandLine.ShotClicks, picture, std::cerr);
    }
    if (commandLine.Action == TAction::Check) {
        if (!EnterDirectory(commandLine.Directory)) return 2;
        // Captions are measured in the window's fonts, which need the application
        // object; it never opens a window.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QGuiApplication application(argc, argv);
        return RunCheck(ShownDirectory(commandLine.Directory), std::cout);
    }

    const QCoreApplication application(argc, argv);
    // Parsed again now that the application object exists: the help text
    // takes the program's name from it.
    const TCommandLine command = ParseCommandLine(QCoreApplication::arguments());
    switch (command.Action) {
        case TAction::PrintText:
            std::cout << command.Text;
            return 0;
        case TAction::Search:
            if (!EnterDirectory(command.Directory)) return 2;
            return RunSearch(command.Query, "index.tbl", std::cout, std::cerr);
        default:
            std::cerr << command.Text;
            return 2;
    }
}
