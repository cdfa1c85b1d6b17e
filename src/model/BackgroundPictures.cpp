#include "model/BackgroundPictures.h"

#include "model/GroupLoader.h"
#include "model/Groups.h"

#include <QtConcurrent/QtConcurrentRun>

// One thread, so the groups come in the order a user meets them on the bar.
TBackgroundPictures::TBackgroundPictures() { Worker.setMaxThreadCount(1); }

TBackgroundPictures::~TBackgroundPictures() {
    Stopping = true;
    Worker.waitForDone();
}

void TBackgroundPictures::Prepare(TGroups& groups, const std::string& dataDirectory) {
    Groups = &groups;
    DataDirectory = dataDirectory;
    Reads.assign(static_cast<std::size_t>(groups.Count()), std::nullopt);
}

void TBackgroundPictures::Start() {
    for (std::size_t n = 0; n < Reads.size(); ++n)
        if (!Reads[n])
            Reads[n] = QtConcurrent::run(&Worker, [this, n] {
                if (!Stopping) Read(static_cast<int>(n));
            });
}

void TBackgroundPictures::WaitFor(int group) {
    if (group < 0 || group >= static_cast<int>(Reads.size())) return;
    std::optional<QFuture<void>>& read = Reads[static_cast<std::size_t>(group)];
    if (read) {
        read->waitForFinished();
        return;
    }
    Read(group);
    read = QtFuture::makeReadyFuture();
}

void TBackgroundPictures::Read(int group) {
    try {
        LoadProgramPictures(*Groups->Items(group), DataDirectory, group);
    } catch (const std::exception&) {
        // The pictures read before the failure stay; the rest stay empty.
    }
}
