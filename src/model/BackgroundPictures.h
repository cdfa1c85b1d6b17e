#pragma once

#include <QThreadPool>

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "model/PictureList.h"

class TGroup;
class TGroups;
class TProgram;

// Reads the programs' pictures of every group, group after group in bar
// order, on a worker thread once Start is called. A page that shows a
// program's picture waits for that one picture alone, and reads it, with those
// before it in its file, itself when the worker has not got that far: so the
// window's first frame waits for the one picture it shows, and nothing is read
// twice. Failures are dropped, as start-up drops every failure to load the groups.
class TBackgroundPictures {
public:
    TBackgroundPictures();
    // The read going on is left at the file's next block, and the rest are
    // never started: the window closes without waiting for them.
    ~TBackgroundPictures();
    TBackgroundPictures(const TBackgroundPictures&) = delete;
    TBackgroundPictures& operator=(const TBackgroundPictures&) = delete;

    // Names what to read, reading nothing yet, before Start; `groups` must outlive this object.
    void Prepare(TGroups& groups, const std::string& dataDirectory);
    // Hands every picture not read yet to the worker thread.
    void Start();
    // Returns once `program`'s picture is in, or its group's file has failed before it.
    void WaitFor(const TGroup& group, const TProgram& program);

private:
    // One group's image list, read front to back by whichever thread first
    // needs a picture that is not in yet.
    struct TGroupPictures {
        const TGroup* Group = nullptr;
        std::string FileName;
        std::vector<TProgram*> Programs;  // in the order of their pictures in the file
        std::mutex Lock;
        std::optional<TPictureList> File;
        std::size_t Next = 0;  // the first program whose picture is not read
        bool Ended = false;    // read to its end, or failed
    };
    // Reads the group's pictures up to and including the one of program `last`.
    void ReadThrough(TGroupPictures& pictures, std::size_t last);
    void ReadEverything();

    std::vector<std::unique_ptr<TGroupPictures>> Reads;
    QThreadPool Worker;
    std::stop_source Stopping;
};
