/*
 * Builds the group bar's buttons and switches the content area between the category page and the
 * index page. Attach stores the bar panel and the main window, then calls Rebuild to put one flat
 * picture button per group on the panel, each tagged with its group's index. A click passes that
 * tag through ButtonClick to ShowGroup, which picks a page by the group's type and hands it to
 * SwitchTo. SetPages must come first: until then SwitchTo returns without effect.
 */
#include "pages/GroupsPresenter.h"

#include "pages/ContentPresenter.h"
#include "toolkit/FlatPictureButton.h"
#include "toolkit/ProcessWide.h"
#include "toolkit/TextCodec.h"

#include <QWidget>

namespace {

// Group types as Type() reports them: 0 brings up the category page and 1 the index page.
constexpr int kCategoryGroup = 0;
constexpr int kIndexGroup = 1;
// Both page panels are moved to this window position, so whichever is showing covers the same
// place.
constexpr QPoint kContentArea(58, 90);

// Holds the window's painting for the page switch, and lets it go again even
// when the page fails to draw.
class PaintingHeld {
public:
    explicit PaintingHeld(QWidget& window) : Window(window) { Window.setUpdatesEnabled(false); }
    ~PaintingHeld() { Window.setUpdatesEnabled(true); }
    PaintingHeld(const PaintingHeld&) = delete;
    PaintingHeld& operator=(const PaintingHeld&) = delete;

private:
    QWidget& Window;
};

}  // namespace

TGroupsPresenter& TGroupsPresenter::Instance() { return ProcessWide<TGroupsPresenter>::Instance(); }

void TGroupsPresenter::Release() { ProcessWide<TGroupsPresenter>::Release(); }

void TGroupsPresenter::Attach(QWidget* panel, QWidget* window) {
    Panel = panel;
    Window = window;
    Rebuild();
}

void TGroupsPresenter::Rebuild() {
    // The walk runs over a copy of the child list, so deleting buttons cannot disturb it.
    // qobject_cast gives null for any other child, and deleting null does nothing, so only buttons
    // go.
    const QObjectList children = Panel->children();
    for (auto child = children.crbegin(); child != children.crend(); ++child)
        delete qobject_cast<TFlatPictureButton*>(*child);

    for (int i = 0; i < GroupList.Count(); ++i) {
        TGroup& group = *GroupList.Items(i);
        auto* button = new TFlatPictureButton(Panel);
        button->SetTag(i);
        // Buttons stack 51 pixels apart from y=3; for example, group 2 sits at y=105.
        button->setGeometry(5, i * 51 + 3, 48, 48);
        button->SetHint(DecodeText(group.Name()));
        button->SetShowHint(true);
        Bitmap& picture = group.Bitmap();
        // The top-left pixel's colour becomes the transparent one; an empty picture has no pixel
        // to read, so it is only marked transparent.
        if (!picture.Empty()) picture.SetTransparentColor(picture.Image().pixel(0, 0));
        picture.SetTransparent(true);
        button->SetGlyph(picture);
        button->raise();
        button->show();
        button->OnClick = [this](QObject* sender) { ButtonClick(sender); };
    }
}

void TGroupsPresenter::ShowGroup(int index) {
    TGroup* group = GroupList.Items(index);
    if (group == nullptr) return;
    if (group->Type() == kCategoryGroup) {
        // Only category groups become CurrentGroup; the index group leaves it as it was.
        Current = group;
        if (Pages.CategoryPage != nullptr) Pages.CategoryPage->SetGroup(group);
        SwitchTo(Pages.CategoryPanel, Pages.IndexPanel, Pages.CategoryPage);
    } else if (group->Type() == kIndexGroup) {
        SwitchTo(Pages.IndexPanel, Pages.CategoryPanel, Pages.IndexPage ? Pages.IndexPage() : nullptr);
    }
}

// The panel is put in place while still on the hidden form, so it never shows
// anywhere else on the window.
void TGroupsPresenter::SwitchTo(QWidget* shown, QWidget* hidden, TContentPresenter* page) {
    if (shown == nullptr) return;  // no pages handed over: nothing to bring up
    PaintingHeld held(*Window);
    shown->move(kContentArea);
    hidden->setParent(Pages.Holder);
    shown->setParent(Window);
    shown->show();
    if (page != nullptr) page->Show();
}

void TGroupsPresenter::ButtonClick(QObject* sender) {
    if (auto* button = qobject_cast<TFlatPictureButton*>(sender)) ShowGroup(button->Tag());
}
