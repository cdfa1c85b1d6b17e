#include "toolkit/ShellExecute.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#ifdef Q_OS_WIN
#include <windows.h>
#ifdef _MSC_VER
#pragma comment(lib, "shell32.lib")
#endif
#endif

// A drive letter ("C:") is one character, so a scheme needs at least two.
bool HasScheme(const QString& target) {
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(target).hasMatch();
}

namespace {

// The entry of `directory` that is `name` exactly, else the only one equal to it
// ignoring case; empty when there is none or more than one.
QString EntryNamed(const QString& directory, const QString& name) {
    if (name == QStringLiteral(".") || name == QStringLiteral("..") ||
        QFileInfo::exists(QDir(directory).filePath(name)))
        return name;
    QString found;
    const auto entries = QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                   QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) != 0) continue;
        if (!found.isEmpty()) return {};
        found = entry;
    }
    return found;
}

// The path with every component replaced by the entry that matches it, or the
// path unchanged when some component matches nothing or several entries.
QString MatchCase(const QString& path) {
    if (QFileInfo::exists(path)) return path;
    const bool absolute = path.startsWith(u'/');
    QString directory = absolute ? QStringLiteral("/") : QStringLiteral(".");
    QStringList matched;
    for (const QString& component : path.split(u'/', Qt::SkipEmptyParts)) {
        const QString entry = EntryNamed(directory, component);
        if (entry.isEmpty()) return path;
        matched.append(entry);
        directory = QDir(directory).filePath(entry);
    }
    const QString joined = matched.join(u'/');
    return absolute ? u'/' + joined : joined;
}

}  // namespace

QString LocalTarget(const QString& target) {
    if (HasScheme(target)) return target;
    QString path = MatchCase(QString(target).replace(u'\\', u'/'));
    // The Windows shell opens a bare "www." address in the browser when no such file exists.
    if (path.startsWith(QStringLiteral("www."), Qt::CaseInsensitive) && !QFileInfo::exists(path))
        return QStringLiteral("http://") + target;
    if (path.startsWith(u'-')) path.prepend(QStringLiteral("./"));
    return path;
}

void TDesktopShell::Open(const QString& target) {
#ifdef Q_OS_WIN
    const std::wstring file = target.toStdWString();
    ShellExecuteW(nullptr, L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
#else
    // An argument list, never a command line: the disc's text must not be able to change the command.
    QProcess::startDetached(QStringLiteral("xdg-open"), QStringList{LocalTarget(target)});
#endif
}

TShellExecute& DesktopShell() {
    static TDesktopShell shell;
    return shell;
}
