/*
 * Posts a one-shot helper object at low priority; when its user event arrives, it runs the work
 * under a guard and schedules its own deletion.
 */
#include "toolkit/AfterPaint.h"

#include "toolkit/Guard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace {

class TPostedCall : public QObject {
public:
    // Parented to context, the helper and its pending event go when context is destroyed, so the
    // work is dropped.
    TPostedCall(QObject& context, std::function<void()> work) : QObject(&context), Work(std::move(work)) {}

protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) return QObject::event(event);
        Guarded(Work);
        deleteLater();
        return true;
    }

private:
    std::function<void()> Work;
};

}  // namespace

void RunAfterPendingPaints(QObject& context, std::function<void()> work) {
    QCoreApplication::postEvent(new TPostedCall(context, std::move(work)), new QEvent(QEvent::User),
                                Qt::LowEventPriority);
}
