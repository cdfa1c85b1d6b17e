#pragma once

class TGroup;

// A page of the content area, brought onto the main window by the group bar.
class TContentPresenter {
public:
    TContentPresenter() = default;
    virtual ~TContentPresenter() = default;
    TContentPresenter(const TContentPresenter&) = delete;
    TContentPresenter& operator=(const TContentPresenter&) = delete;

    // Attach the page's handlers, reset the page and draw it.
    virtual void Show() = 0;
    // Detach the page background's press handler.
    virtual void Hide() = 0;
    // The group a page of one group shows from now on; the index page shows no group.
    virtual void SetGroup(TGroup* group) { (void)group; }
};
