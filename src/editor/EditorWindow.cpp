/*
 * Builds the main editor window around one disc document and routes the user's commands to it. The
 * constructor places the four tab editors, a fixed problem dock and the menus. It also ties the
 * document's Changed signal to a refresh of every tab, and ModifiedChanged to the title. Menu
 * actions run through Guarded. The first paint and Check both fill the problem list through
 * ListProblems, and GoTo turns a listed line back into a tab, a record and a focused field.
 * Closing a modified document asks first, and the window closes only after a successful save or a
 * discard.
 */
#include "editor/EditorWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <sstream>

#include "check/CheckReport.h"
#include "check/DiscCheck.h"
#include "editor/DiscEdits.h"
#include "editor/LineDialog.h"
#include "editor/ProblemSpot.h"
#include "toolkit/AfterPaint.h"
#include "toolkit/DiscText.h"
#include "toolkit/ErrorReport.h"
#include "toolkit/Errors.h"
#include "toolkit/Guard.h"
#include "toolkit/TextCodec.h"

namespace {

// Names the folder for the title. absolutePath drops the last path component, so a path with a
// trailing slash names the directory itself: "/d/data/" gives "/d/data", while "/d/data" would
// give "/d".
QString FolderName(const std::string& dataDirectory) {
    return QDir::toNativeSeparators(QFileInfo(QFile::decodeName(dataDirectory.c_str())).absolutePath());
}

}  // namespace

TEditorWindow::TEditorWindow(TDiscDocument& document)
    : Document(document), BannerTab(document), GroupTab(document), CategoryTab(document), IndexTab(document) {
    resize(1024, 720);
    TabBar.addTab(&BannerTab, QStringLiteral("Banneri"));
    TabBar.addTab(&GroupTab, QStringLiteral("Grupe"));
    TabBar.addTab(&CategoryTab, QStringLiteral("Kategorije"));
    TabBar.addTab(&IndexTab, QStringLiteral("Indeks"));
    // showMessage is given no timeout, so each message from the index tab stays until the next one
    // replaces it.
    connect(&IndexTab, &TIndexEditor::Told, this, [this](const QString& message) { statusBar()->showMessage(message); });
    setCentralWidget(&TabBar);

    ProblemList.setAccessibleName(QStringLiteral("Problemi"));
    auto* problems = new QDockWidget(QStringLiteral("Problemi"), this);
    problems->setObjectName(QStringLiteral("Problemi"));
    problems->setWidget(&ProblemList);
    // The dock cannot be closed, moved or floated, so the problem list always stays under the
    // tabs.
    problems->setFeatures(QDockWidget::NoDockWidgetFeatures);
    addDockWidget(Qt::BottomDockWidgetArea, problems);
    // 120 pixels high at the start.
    resizeDocks({problems}, {120}, Qt::Vertical);
    // The item's text is exactly what SpotOfProblem parses, so the list must hold the report's
    // lines unchanged.
    connect(&ProblemList, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { Guarded([&] { GoTo(item->text()); }); });

    BuildMenus();
    // Every document change rebuilds all four tabs, and an exception from the rebuild is handled
    // by Guarded instead of leaving the slot.
    connect(&Document, &TDiscDocument::Changed, this, [this] { Guarded([this] { Refresh(); }); });
    connect(&Document, &TDiscDocument::ModifiedChanged, this, [this] { ShowTitle(); });
    ShowTitle();
    // Recovered tells what the document did with a save that was interrupted earlier; for any
    // other value the status bar says nothing.
    if (Document.Recovered() == TRecovery::Finished)
        statusBar()->showMessage(QStringLiteral("Prekinuto spremanje je dovršeno."));
    else if (Document.Recovered() == TRecovery::RolledBack)
        statusBar()->showMessage(QStringLiteral("Prekinuto spremanje je poništeno; disk je kakav je bio."));
}

void TEditorWindow::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    // The flag is set before scheduling, so later paints never start the work twice, including
    // paints that the loading itself causes. An inactive window waits for a paint while active.
    if (ProblemsListed || !isActiveWindow()) return;
    ProblemsListed = true;
    // What the menu's loaders meet on the disc is read once the window is on
    // the screen, not before, and the index, as the menu reads it, after
    // that; the index's problems are for Provjeri.
    RunAfterPendingPaints(*this, [this] {
        // Each step has its own Guarded, so a failure in loading the index still lets the check
        // run.
        Guarded([this] { IndexTab.StartLoading(); });
        Guarded([this] { ListProblems(Document.DataDirectory(), TDiscCheck::TScope::WithoutIndex); });
    });
}

void TEditorWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("Datoteka"));
    // Makes an action with its shortcut and runs the member pointer under Guarded when triggered.
    // The same helper therefore takes both this window's methods and QWidget::close, and any bool
    // they return, like Save's, is dropped.
    const auto add = [this](QMenu* menu, const QString& text, const QKeySequence& keys, auto slot) {
        QAction* action = menu->addAction(text);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, [this, slot] { Guarded([&] { (this->*slot)(); }); });
        return action;
    };
    add(file, QStringLiteral("Spremi"), QKeySequence(Qt::CTRL | Qt::Key_S), &TEditorWindow::Save);
    add(file, QStringLiteral("Naslov..."), QKeySequence(), &TEditorWindow::EditCaption);
    add(file, QStringLiteral("Provjeri"), QKeySequence(), &TEditorWindow::Check);
    add(file, QStringLiteral("Dodaj disk u indeks..."), QKeySequence(), &TEditorWindow::AddDiscToIndex);
    add(file, QStringLiteral("Pregled"), QKeySequence(Qt::Key_F5), &TEditorWindow::Preview);
    file->addSeparator();
    add(file, QStringLiteral("Zatvori"), QKeySequence(Qt::CTRL | Qt::Key_W), &QWidget::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("Uređivanje"));
    QAction* undo = edit->addAction(QStringLiteral("Poništi"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Undo and redo go straight to the document's QUndoStack. Each action is enabled only by the
    // stack's canUndoChanged or canRedoChanged signal, so it starts disabled.
    connect(undo, &QAction::triggered, &Document.Undo(), &QUndoStack::undo);
    connect(&Document.Undo(), &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    undo->setEnabled(false);
    QAction* redo = edit->addAction(QStringLiteral("Ponovi"));
    redo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    connect(redo, &QAction::triggered, &Document.Undo(), &QUndoStack::redo);
    connect(&Document.Undo(), &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    redo->setEnabled(false);
}

void TEditorWindow::ShowTitle() {
    // "[*]" is Qt's placeholder: setWindowModified shows the platform's modified mark there, and
    // hides it otherwise.
    setWindowTitle(QStringLiteral("%1[*] – Korvan CD uređivač").arg(FolderName(Document.DataDirectory())));
    setWindowModified(Document.IsModified());
}

void TEditorWindow::Refresh() {
    BannerTab.Refresh();
    GroupTab.Refresh();
    CategoryTab.Refresh();
    IndexTab.Refresh();
}

void TEditorWindow::AddDiscToIndex() {
    TabBar.setCurrentWidget(&IndexTab);
    IndexTab.AddDisc();
}

// Tries a plain save. When the document raises EChangedOnDisk, it asks the user, and only if the
// user picks the overwrite button does it call Save(true). An error from either save is caught
// below. The false result is what keeps closeEvent from closing.
bool TEditorWindow::Save() {
    try {
        try {
            Document.Save();
        } catch (const EChangedOnDisk& changed) {
            QMessageBox ask(QMessageBox::Question, QStringLiteral("Spremi"), QString(), QMessageBox::NoButton, this);
            SetDiscText(ask, changed.Message() + QStringLiteral("\n\nPrepisati ih promjenama iz uređivača?"));
            QPushButton* overwrite = ask.addButton(QStringLiteral("Prepiši"), QMessageBox::AcceptRole);
            ask.addButton(QStringLiteral("Odustani"), QMessageBox::RejectRole);
            ask.exec();
            // Closing the dialog with Escape or its title bar also leaves clickedButton different
            // from overwrite, so it counts as cancelling.
            if (ask.clickedButton() != overwrite) return false;
            Document.Save(true);
        }
    } catch (const std::exception& error) {
        // Reported here, not by the guard: the close that asked for this save must not see it.
        ErrorReport::Show(error);
        return false;
    }
    // 5000 ms; unlike the other messages, this one clears itself.
    statusBar()->showMessage(QStringLiteral("Spremljeno."), 5000);
    return true;
}

// Edits only when the dialog was accepted with a line that differs from the current one. The new
// disc is a copy of the current one with its own caption object, handed to Document.Edit under the
// name "Naslov".
void TEditorWindow::EditCaption() {
    const std::string line = CaptionLine(Document.Disc().Caption->Bytes);
    const auto caption = TLineDialog::Ask(this, QStringLiteral("Naslov"), QStringLiteral("Naslov"), line);
    if (!caption || *caption == line) return;
    TDisc disc = Document.Disc();
    // The copy keeps the shared caption of the document's current disc untouched, since TDisc
    // copies share it.
    auto edited = std::make_shared<TCaptionData>(*disc.Caption);
    edited->Exists = true;
    // WithCaptionLine puts the new line into the existing caption bytes rather than building them
    // anew.
    edited->Bytes = WithCaptionLine(edited->Bytes, *caption);
    disc.Caption = std::move(edited);
    Document.Edit(QStringLiteral("Naslov"), std::move(disc));
}

// Checks the disc as it stands in the editor, index included, by writing a copy into a temporary
// directory. The directory is removed when this returns, after ListProblems has finished reading
// it synchronously.
void TEditorWindow::Check() {
    const QTemporaryDir copy;
    const std::string directory = QFile::encodeName(copy.path()).toStdString() + "/";
    Document.WriteCopy(directory);
    ListProblems(directory, TDiscCheck::TScope::WholeDisc);
}

void TEditorWindow::ListProblems(const std::string& dataDirectory, TDiscCheck::TScope scope) {
    // The check writes into the report, which is then printed into a string; each non-empty
    // printed line becomes one list item.
    TCheckReport report(dataDirectory, "");
    TDiscCheck(dataDirectory, report).Run(scope);
    std::ostringstream printed;
    report.Print(printed);
    // Each listing replaces the previous one, so Check's result replaces the one made at the first
    // paint.
    ProblemList.clear();
    for (const QString& line : QString::fromStdString(printed.str()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        ProblemList.addItem(line);
}

// Starts a second run of this same program with the copy's path as its argument, and returns
// without waiting for it.
void TEditorWindow::Preview() {
    // The copy lives as long as the menu that reads it.
    auto copy = std::make_shared<QTemporaryDir>();
    const std::string directory = QFile::encodeName(copy->path()).toStdString() + "/";
    Document.WriteCopy(directory);
    auto* menu = new QProcess(this);
    // Both lambdas hold the shared_ptr, so the temporary directory lasts until the process object
    // is deleted. That happens when the process finishes or fails to start. Other errors are left
    // for finished to handle.
    connect(menu, &QProcess::finished, menu, [menu, copy] { menu->deleteLater(); });
    connect(menu, &QProcess::errorOccurred, menu, [menu, copy](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) menu->deleteLater();
    });
    menu->start(QApplication::applicationFilePath(), {copy->path()});
}

// Does nothing for a line SpotOfProblem does not recognise. For the three tables it selects the
// record, shows the tab and focuses a field editor, or else the record list. A caption problem
// opens the caption dialog, and an index problem only shows the "Indeks" tab.
void TEditorWindow::GoTo(const QString& problem) {
    const auto spot = SpotOfProblem(Document.Disc(), problem);
    if (!spot) return;
    const TTablePair* pair = nullptr;
    QWidget* tab = nullptr;
    QWidget* list = nullptr;
    switch (spot->Table) {
        case TProblemSpot::TTable::Banners:
            pair = &Document.Disc().Banners;
            tab = &BannerTab;
            list = &BannerTab.Banners().ListWidget();
            // A negative record means the problem concerns the table as a whole, so the current
            // selection stays.
            if (spot->Record >= 0) BannerTab.Refresh(spot->Record);
            break;
        case TProblemSpot::TTable::Groups:
            pair = &Document.Disc().Groups;
            tab = &GroupTab;
            list = &GroupTab.Groups().ListWidget();
            if (spot->Record >= 0) GroupTab.Refresh(spot->Record);
            break;
        case TProblemSpot::TTable::Group:
            pair = &Document.Disc().GroupTables[static_cast<std::size_t>(spot->Group)];
            tab = &CategoryTab;
            list = &CategoryTab.Programs().ListWidget();
            // Select chooses both the group and the program row inside it.
            CategoryTab.Select(spot->Group, spot->Record);
            break;
        case TProblemSpot::TTable::Caption:
            EditCaption();
            return;
        case TProblemSpot::TTable::Index:
            TabBar.setCurrentWidget(&IndexTab);
            return;
    }
    TabBar.setCurrentWidget(tab);
    // Each field's editor is named after the field's name in the file.
    QWidget* field = nullptr;
    // A position outside the header's fields, such as a negative one for a problem with no field,
    // leaves field null, so the list gets the focus.
    if (spot->Position >= 0 && spot->Position < pair->Table->FieldNames.Count()) {
        const QString name = DecodeText(pair->Table->FieldNames.Strings(spot->Position));
        // When several children match, the last one wins. Children that never take focus are
        // passed over.
        for (QWidget* child : tab->findChildren<QWidget*>())
            if (child->accessibleName() == name && child->focusPolicy() != Qt::NoFocus) field = child;
    }
    (field ? field : list)->setFocus();
}

// An unmodified document closes at once. Otherwise "Spremi" closes only if Save returned true,
// "Odbaci" closes without saving, and "Odustani" or dismissing the dialog keeps the window open.
void TEditorWindow::closeEvent(QCloseEvent* event) {
    if (!Document.IsModified()) {
        event->accept();
        return;
    }
    QMessageBox ask(QMessageBox::Question, QStringLiteral("Zatvori"), QStringLiteral("Spremiti promjene?"),
                    QMessageBox::NoButton, this);
    QPushButton* save = ask.addButton(QStringLiteral("Spremi"), QMessageBox::AcceptRole);
    QPushButton* discard = ask.addButton(QStringLiteral("Odbaci"), QMessageBox::DestructiveRole);
    ask.addButton(QStringLiteral("Odustani"), QMessageBox::RejectRole);
    ask.setDefaultButton(save);
    ask.exec();
    if (ask.clickedButton() == discard || (ask.clickedButton() == save && Save()))
        event->accept();
    else
        event->ignore();
}
