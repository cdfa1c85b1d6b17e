#pragma once

#include <QFuture>
#include <QThreadPool>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

class TGroups;

// Reads the programs' pictures of every group, group after group in bar
// order, on a worker thread once Start is called, so the window's first frame
// need not wait for pictures it does not show. A group's programs may be used
// only once WaitFor has returned for it. Failures are dropped, as start-up
// drops every failure to load the groups.
class TBackgroundPictures {
public:
    TBackgroundPictures();
    // The group being read is finished; the groups not begun are left.
    ~TBackgroundPictures();
    TBackgroundPictures(const TBackgroundPictures&) = delete;
    TBackgroundPictures& operator=(const TBackgroundPictures&) = delete;

    // Names what to read, reading nothing yet; `groups` must outlive this object.
    void Prepare(TGroups& groups, const std::string& dataDirectory);
    // Hands every group not read yet to the worker thread.
    void Start();
    // Reads the group's pictures here and now when the worker has not begun them.
    void WaitFor(int group);

private:
    void Read(int group);

    TGroups* Groups = nullptr;
    std::string DataDirectory;
    QThreadPool Worker;
    // A group's read, once it is handed to the worker or done here.
    std::vector<std::optional<QFuture<void>>> Reads;
    std::atomic<bool> Stopping{false};
};
