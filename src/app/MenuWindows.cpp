/*
 * Owns the main form and the repository for the window's lifetime. The constructor links the form
 * to the repository, and the destructor calls the two release functions before resetting the
 * repository, then the form.
 */
#include "app/MenuWindows.h"

#include "pages/GroupsPresenter.h"
#include "shell/MainForm.h"
#include "shell/ViewRepository.h"
#include "shell/WindowPictures.h"
#include "shell/globals.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

TMenuWindows::TMenuWindows()
    : Form(std::make_unique<TMainForm>()), Holder(std::make_unique<TfrmRepository>()) {
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(WindowPictures().Icon)));
    Form->SetRepository(*Holder);
}

TMenuWindows::~TMenuWindows() {
    TGroupsPresenter::Release();
    ReleaseVariables();
    Holder.reset();
    Form.reset();
}
