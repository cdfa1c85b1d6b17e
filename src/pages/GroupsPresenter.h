#pragma once

#include "model/BackgroundPictures.h"
#include "model/Groups.h"

#include <functional>

class QObject;
class QWidget;
class TContentPresenter;

// The two page panels and the hidden form that holds whichever is not showing,
// with the page presenters that draw them (none until those pages exist).
struct TPagePanels {
    QWidget* Holder = nullptr;
    QWidget* CategoryPanel = nullptr;
    QWidget* IndexPanel = nullptr;
    TContentPresenter* CategoryPage = nullptr;
    // Asked for each time the index group is brought up: the page may be made only then.
    std::function<TContentPresenter*()> IndexPage;
};

// The left button bar: owns the groups, puts one flat picture button per group
// on the bar panel and brings the clicked group's page onto the main window.
// The buttons are not listed anywhere: they are found again among the panel's
// children by their kind.
class TGroupsPresenter {
public:
    TGroupsPresenter() = default;
    TGroupsPresenter(const TGroupsPresenter&) = delete;
    TGroupsPresenter& operator=(const TGroupsPresenter&) = delete;

    static TGroupsPresenter& Instance();
    // Disposes of the one presenter and its groups; the next Instance() makes a new one.
    static void Release();

    TGroups& Groups() { return GroupList; }
    // The programs' pictures of the groups: a page waits for each it shows.
    TBackgroundPictures& Pictures() { return PictureReads; }

    // The main window hands the pages over before the first ShowGroup.
    void SetPages(const TPagePanels& pages) { Pages = pages; }
    void Attach(QWidget* panel, QWidget* window);
    void Rebuild();
    // Nothing happens past the last group or for a group of neither page type.
    void ShowGroup(int index);
    void ButtonClick(QObject* sender);

    // The category group whose page was last brought up; none before that.
    TGroup* CurrentGroup() const { return Current; }

private:
    void SwitchTo(QWidget* shown, QWidget* hidden, TContentPresenter* page);

    QWidget* Panel = nullptr;
    QWidget* Window = nullptr;
    TPagePanels Pages;
    TGroups GroupList;
    // After the groups, so it stops reading into them before they go.
    TBackgroundPictures PictureReads;
    TGroup* Current = nullptr;
};
