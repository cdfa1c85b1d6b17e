#include "app/MenuWindows.h"

#include "pages/GroupsPresenter.h"
#include "shell/MainForm.h"
#include "shell/ViewRepository.h"
#include "shell/globals.h"

#include <QApplication>
#include <QIcon>

TMenuWindows::TMenuWindows()
    : Form(std::make_unique<TMainForm>()), Holder(std::make_unique<TfrmRepository>()) {
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icon.png")));
    Form->SetRepository(*Holder);
}

TMenuWindows::~TMenuWindows() {
    TGroupsPresenter::Release();
    ReleaseVariables();
    Holder.reset();
    Form.reset();
}
