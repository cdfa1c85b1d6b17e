#pragma once

#include <QFuture>
#include <QThreadPool>

#include <atomic>
#include <string>
#include <vector>

class TGroups;

// Reads the programs' pictures of every group on a worker thread, group after
// group in bar order, so the window's first frame need not wait for pictures
// it does not show. A group's programs may be used only once WaitFor has
// returned for it. Failures are dropped, as start-up drops every failure to
// load the groups.
class TBackgroundPictures {
public:
    TBackgroundPictures();
    // The group being read is finished; the groups not begun are left.
    ~TBackgroundPictures();
    TBackgroundPictures(const TBackgroundPictures&) = delete;
    TBackgroundPictures& operator=(const TBackgroundPictures&) = delete;

    // `groups` must outlive this object.
    void Start(TGroups& groups, const std::string& dataDirectory);
    // Reads the group's pictures here and now if the worker has not begun them.
    void WaitFor(int group);

private:
    QThreadPool Worker;
    std::vector<QFuture<void>> Groups;
    std::atomic<bool> Stopping{false};
};
