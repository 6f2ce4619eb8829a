// A loop's DoEvents at most once a frame: the events posted meanwhile wait for the first call
// a frame after the last run, and then all run.
#include "platform/ui/PacedEvents.h"

#include "platform/ui/Busy.h"
#include "platform/ui/support/UiTest.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

using namespace qv::ui;

namespace {

// Counts the events posted to it as they run.
class Receiver : public QObject {
public:
    int received = 0;
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++received;
        return true;
    }
    void post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
};

class PacedEventsTest : public qv::ui::testing::UiTest {
protected:
    std::int64_t now = 1000;
    Receiver receiver;
};

TEST_F(PacedEventsTest, PostedEventsRunOnceAFrameHasPassedSinceTheLastRun)
{
    BusyScope busy;
    PacedEvents events([this] { return now; });
    struct Step {
        std::int64_t advance;  // before an event is posted and DoEvents called
        int received;          // by then, in all
    };
    // From the start, then from each run: before a whole frame nothing runs, then all of it.
    const Step steps[] = {{0, 0}, {frameMilliseconds - 1, 0}, {1, 3}, {0, 3}, {frameMilliseconds - 1, 3}, {1, 6}};
    std::int64_t elapsed = 0;
    for (const Step& step : steps) {
        now += step.advance;
        elapsed += step.advance;
        receiver.post();
        events.DoEvents();
        EXPECT_EQ(receiver.received, step.received) << "at " << elapsed << " ms";
    }
}

TEST_F(PacedEventsTest, ALoopOfAThousandRowsInOneFrameRunsNoEventTillTheFrameIsOver)
{
    BusyScope busy;
    PacedEvents events([this] { return now; });
    for (int row = 0; row < 1000; ++row) {
        receiver.post();
        events.DoEvents();
    }
    EXPECT_EQ(receiver.received, 0);
    now += frameMilliseconds;
    events.DoEvents();
    EXPECT_EQ(receiver.received, 1000);
}

}  // namespace
