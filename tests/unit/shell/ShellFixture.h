#pragma once

#include "fixtures/DataFileWriter.h"
#include "shell/MainForm.h"
#include "toolkit/ErrorReport.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// A main window started in a fresh data directory, with the error report read
// instead of shown.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        PreviousSink = ErrorReport::SetSink([this](const QString&, const QString& text) { Reports << text; });
        QDir::setCurrent(QFile::decodeName(Disc.Path().c_str()));
        // Window creation insists on a banner picture file; an empty one means no banners.
        Disc.Write("banners.img", "");
    }

    void TearDown() override {
        Form.reset();
        QDir::setCurrent(PreviousDirectory);
        ErrorReport::SetSink(PreviousSink);
    }

    TMainForm& CreateForm() {
        Form = std::make_unique<TMainForm>();
        return *Form;
    }

    void Activate() {
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(Form.get(), &activation);
    }

    TempDataDir Disc;
    std::unique_ptr<TMainForm> Form;
    QStringList Reports;

private:
    QString PreviousDirectory = QDir::currentPath();
    ErrorReport::Sink PreviousSink;
};
