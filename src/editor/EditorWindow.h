#pragma once

#include <QListWidget>
#include <QMainWindow>
#include <QTabWidget>
#include <memory>

#include "check/DiscCheck.h"
#include "editor/BannerEditor.h"
#include "editor/CategoryEditor.h"
#include "editor/DiscDocument.h"
#include "editor/GroupEditor.h"
#include "editor/IndexEditor.h"

// The disc editor's window: the "Banneri", "Grupe", "Kategorije" and "Indeks" tabs over
// one disc document, the menus that save, check and preview it, and the list
// of the problems the check found.
class TEditorWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit TEditorWindow(TDiscDocument& document);

    TBannerEditor& Banners() { return BannerTab; }
    TGroupEditor& Groups() { return GroupTab; }
    TCategoryEditor& Categories() { return CategoryTab; }
    TIndexEditor& IndexRecords() { return IndexTab; }
    QTabWidget& Tabs() { return TabBar; }
    QListWidget& Problems() { return ProblemList; }

    // Saves, asking before it overwrites a file someone else changed; says
    // why when it cannot. True when the disc is saved.
    bool Save();
    // Lists the problems of the disc as it is in the editor.
    void Check();
    // The real menu on the disc as it is in the editor.
    void Preview();
    void EditCaption();
    // "Dodaj disk u indeks...", on the "Indeks" tab.
    void AddDiscToIndex();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildMenus();
    void ShowTitle();
    void Refresh();
    // Lists the problems the check finds in `dataDirectory`.
    void ListProblems(const std::string& dataDirectory, TDiscCheck::TScope scope);
    // Chooses the record (and field) a listed problem is about.
    void GoTo(const QString& problem);

    TDiscDocument& Document;
    QTabWidget TabBar;
    TBannerEditor BannerTab;
    TGroupEditor GroupTab;
    TCategoryEditor CategoryTab;
    TIndexEditor IndexTab;
    QListWidget ProblemList;
    bool ProblemsListed = false;
};
