#pragma once

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <functional>
#include <optional>
#include <stop_token>
#include <utility>

#include "toolkit/Guard.h"
#include "toolkit/Outcome.h"

// Work on a worker thread of which only the one asked for last matters, as a
// search is. Asked for while another runs, it stops that one at its next
// block and starts once that one has ended; what a stopped run made is
// dropped. What a run made reaches `arrived` on the window's thread, and a
// failure is raised there, inside the guard, as if the work had run there.
template <typename T>
class TLatestWork {
public:
    // The work; it raises EStopped at its next block once the token is set.
    using TWork = std::function<T(std::stop_token)>;

    explicit TLatestWork(std::function<void(T)> arrived) : Arrived(std::move(arrived)) {
        QObject::connect(&Watcher, &QFutureWatcherBase::finished, [this] {
            Guarded([this] { Take(); });
            Guarded([this] { StartNext(); });
        });
    }
    // Told to stop, a run ends at its next block: this waits no longer than that.
    ~TLatestWork() {
        Stop();
        if (Watcher.future().isValid()) Watcher.waitForFinished();
    }
    TLatestWork(const TLatestWork&) = delete;
    TLatestWork& operator=(const TLatestWork&) = delete;

    void Start(TWork work) {
        Next = std::move(work);
        StartNext();
    }
    // Stops the run and drops the work asked for and not started.
    void Stop() {
        Next.reset();
        StopRun.request_stop();
    }
    // For a reader that must have the result now: waits for the run and the
    // work asked for after it, and hands on what the last one made.
    void Finish() {
        StartNext();
        while (Watcher.future().isValid()) {
            Watcher.waitForFinished();
            Take();
            StartNext();
        }
    }

private:
    void StartNext() {
        if (!Next) return;
        if (Watcher.future().isValid()) {
            // What it makes is of no use any more; the next one starts once it has ended.
            StopRun.request_stop();
            return;
        }
        StopRun = std::stop_source();
        Watcher.setFuture(QtConcurrent::run([work = *std::exchange(Next, std::nullopt), stop = StopRun.get_token()] {
            return TOutcome<T>::Of([&] { return work(stop); });
        }));
    }
    // Taken once the run has ended: by the first reader, or when the worker reports it is done.
    void Take() {
        if (!Watcher.future().isValid() || !Watcher.future().isFinished()) return;
        TOutcome<T> made = Watcher.future().takeResult();
        if (StopRun.stop_requested()) return;
        Arrived(made.Take());
    }

    std::function<void(T)> Arrived;
    std::optional<TWork> Next;
    QFutureWatcher<TOutcome<T>> Watcher;
    std::stop_source StopRun;
};
