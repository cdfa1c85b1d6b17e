/*
 * Tests two parts of opening disc targets: LocalTarget turns a target written for Windows into one
 * for this file system, and TDesktopShell hands a target to xdg-open. The LocalTarget tests run
 * inside a temporary disc directory made current for each test. The last test puts a stub xdg-open
 * first on PATH that records the arguments it gets.
 */
#include "toolkit/ShellExecute.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

void Touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // Opening for writing creates the file empty, once its parent directories have been made.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// A disc directory written on a case-blind file system, entered as the current directory.
class LocalTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Disc.isValid());
        // Read.me and READ.ME differ only in case, so a case-blind lookup of read.me finds two
        // entries.
        for (const char* file : {"setup/INSTALL.EXE", "docs/readme.txt", "-notes.txt", "Read.me", "READ.ME"})
            Touch(Disc.filePath(QString::fromLatin1(file)));
        Previous = QDir::currentPath();
        // Relative targets are resolved against the current directory, which TearDown puts back.
        QDir::setCurrent(Disc.path());
    }
    void TearDown() override { QDir::setCurrent(Previous); }

    QTemporaryDir Disc;
    QString Previous;
};

TEST_F(LocalTargetTest, TurnsDiscPathsIntoPathsOfThisFileSystem) {
    struct Case {
        const char* target;
        const char* expected;
    };
    const Case cases[] = {
        {"https://www.korvan.hr/a\\b?x=1", "https://www.korvan.hr/a\\b?x=1"},
        {"mailto:ured@korvan.hr", "mailto:ured@korvan.hr"},
        {"www.korvan.hr", "http://www.korvan.hr"},
        {"docs\\readme.txt", "docs/readme.txt"},
        {"SETUP\\install.exe", "setup/INSTALL.EXE"},
        {"-Notes.TXT", "./-notes.txt"},
        {"-rf", "./-rf"},
        {"read.me", "read.me"},  // two entries match: neither is guessed
        {"missing\\file.txt", "missing/file.txt"},
        {"C:\\autorun.inf", "C:/autorun.inf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalTarget(QString::fromLatin1(c.target)).toStdString(), c.expected) << c.target;
}

TEST_F(LocalTargetTest, MatchesTheCaseOfAnAbsolutePath) {
    EXPECT_EQ(LocalTarget(Disc.path() + QStringLiteral("/Setup/Install.exe")),
              Disc.path() + QStringLiteral("/setup/INSTALL.EXE"));
}

TEST(DesktopShellTest, HandsTheTargetToXdgOpenAsOneArgumentWithoutAShell) {
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QString record = bin.filePath(QStringLiteral("arguments"));
    const QString stub = bin.filePath(QStringLiteral("xdg-open"));
    {
        QFile file(stub);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The stub writes its argument count and each argument on its own line to a temporary
        // file, then renames it, so the test never reads a half-written record.
        file.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" + QFile::encodeName(record) + ".tmp\"\nmv \"" +
                   QFile::encodeName(record) + ".tmp\" \"" + QFile::encodeName(record) + "\"\n");
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
    // The target holds a semicolon and a command substitution; had a shell read it, the arguments
    // would split and the pwned file would appear.
    const QString target = QStringLiteral("https://www.korvan.hr/?q=čaša; $(touch ") +
                           bin.filePath(QStringLiteral("pwned")) + u')';
    TDesktopShell().Open(target);
    // PATH is restored at once, as the opener may still be starting after Open returns; hence the
    // wait of up to 10 seconds for the record.
    qputenv("PATH", path);

    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(record) && waited.elapsed() < 10000) QThread::msleep(20);
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the stub was never started";
    // Expected is a count of 1, then the whole target unchanged on one line.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("1\n") + target + u'\n');
    EXPECT_FALSE(QFile::exists(bin.filePath(QStringLiteral("pwned"))));
}

}  // namespace
