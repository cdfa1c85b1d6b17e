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

void TBackgroundPictures::Start(TGroups& groups, const std::string& dataDirectory) {
    for (int n = 0; n < groups.Count(); ++n)
        Groups.push_back(QtConcurrent::run(&Worker, [this, &groups, dataDirectory, n] {
            if (Stopping) return;
            try {
                LoadProgramPictures(*groups.Items(n), dataDirectory, n);
            } catch (const std::exception&) {
                // The pictures read before the failure stay; the rest stay empty.
            }
        }));
}

void TBackgroundPictures::WaitFor(int group) {
    if (group >= 0 && group < static_cast<int>(Groups.size())) Groups[static_cast<std::size_t>(group)].waitForFinished();
}
