#include "model/BackgroundPictures.h"

#include "model/GroupLoader.h"
#include "model/Groups.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <exception>

// One thread, so the groups come in the order a user meets them on the bar.
// Told as soon as the program ends, the reads end while the rest of it is
// taken down, not after.
TBackgroundPictures::TBackgroundPictures() {
    Worker.setMaxThreadCount(1);
    if (const QCoreApplication* application = QCoreApplication::instance())
        QObject::connect(application, &QCoreApplication::aboutToQuit, &Worker, [this] { Stopping.request_stop(); });
}

TBackgroundPictures::~TBackgroundPictures() {
    Stopping.request_stop();
    Worker.waitForDone();
}

void TBackgroundPictures::Prepare(TGroups& groups, const std::string& dataDirectory) {
    Reads.clear();
    for (int n = 0; n < groups.Count(); ++n) {
        auto pictures = std::make_unique<TGroupPictures>();
        pictures->Group = groups.Items(n);
        pictures->FileName = ProgramPicturesName(dataDirectory, n);
        try {
            ForEachProgramInPictureOrder(*groups.Items(n),
                                         [&](TProgram& program) { pictures->Programs.push_back(&program); });
        } catch (const std::exception&) {
            // The programs from one too short to be given its category on get no
            // pictures, as when the whole group is read at once.
        }
        Reads.push_back(std::move(pictures));
    }
}

void TBackgroundPictures::Start() {
    static_cast<void>(QtConcurrent::run(&Worker, [this] { ReadEverything(); }));
}

void TBackgroundPictures::ReadEverything() {
    for (const auto& pictures : Reads)
        for (std::size_t n = 0; n < pictures->Programs.size(); ++n) {
            if (Stopping.stop_requested()) return;
            ReadThrough(*pictures, n);
        }
}

void TBackgroundPictures::WaitFor(const TGroup& group, const TProgram& program) {
    const auto read =
        std::find_if(Reads.begin(), Reads.end(), [&](const auto& pictures) { return pictures->Group == &group; });
    if (read == Reads.end()) return;
    const std::vector<TProgram*>& programs = (*read)->Programs;
    const auto place = std::find(programs.begin(), programs.end(), &program);
    if (place != programs.end()) ReadThrough(**read, static_cast<std::size_t>(place - programs.begin()));
}

void TBackgroundPictures::ReadThrough(TGroupPictures& pictures, std::size_t last) {
    const std::lock_guard lock(pictures.Lock);
    try {
        while (!pictures.Ended && pictures.Next <= last) {
            if (!pictures.File) pictures.File.emplace(pictures.FileName, NoWatcher(), Stopping.get_token());
            pictures.File->ReadInto(pictures.Programs[pictures.Next++]->Bitmap());
            if (pictures.Next == pictures.Programs.size()) {
                pictures.File->Close();
                pictures.Ended = true;
            }
        }
    } catch (const std::exception&) {
        // The pictures read before the failure or the stop stay; the rest stay empty.
        pictures.Ended = true;
    }
}
