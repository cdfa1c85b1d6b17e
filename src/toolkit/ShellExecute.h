#pragma once

#include <QString>
#include <QStringList>


// The desktop's "Open": hands a document, a program or a web address to the
// application associated with it. Nobody waits for it and its result is not
// read. The target comes decoded, since a path may join a directory named in
// the file system's encoding to a file named in the disc's code page.
class TShellExecute {
public:
    virtual ~TShellExecute() = default;
    virtual void Open(const QString& target) = 0;
};

// Opens through the real desktop.
class TDesktopShell : public TShellExecute {
public:
    void Open(const QString& target) override;
};

// Keeps every target instead of opening it.
class TRecordingShell : public TShellExecute {
public:
    void Open(const QString& target) override { Opened.push_back(target); }
    QStringList Opened;
};

// The one desktop shell of the process.
TShellExecute& DesktopShell();

// What a disc written on Windows means by `target` on this file system:
// backslashes become "/", a path component that does not exist with its exact
// case is replaced by the one directory entry that matches it ignoring case,
// and a relative path starting with "-" is prefixed with "./" so the opener
// cannot take it for an option. URLs with a scheme are left as they are, and a
// bare "www." address that names no file becomes an http address.
QString LocalTarget(const QString& target);

// Whether `target` starts with a URL scheme ("https:", "mailto:"): the desktop
// opens it as an address, never as a file.
bool HasScheme(const QString& target);
