/*
 * Checks how work reaches the UI thread: from worker threads, from the update, after a delay and
 * from requests to a server. The test's own thread acts as the UI thread, so posted tasks run only
 * while it runs frames, waits through IApplication or executes them directly. The thread tests use
 * the real clock and real workers, and two tests quit the engine while a worker is still blocked.
 */
#include "core/jsystem.h"
#include "core/jthread.h"
#include "platform/http/http.h"
#include "shell/handler.h"
#include "shell_test.h"
#include "support/loopback_server.h"

namespace morvo::test {
namespace {

using testing::ElementsAre;

// On the real clock, so that the threads really run side by side.
class ThreadsTest : public ShellTest {
protected:
    ThreadsTest() : ShellTest({.realClock = true}) { Start(app_); }

    // Keeps running the application while the worker works, since a worker that awaits a task
    // would otherwise block for good. The assertion leaves only this helper, not the calling test.
    void RunWorker(std::function<void()> work) {
        JThread worker(std::move(work));
        worker.Start();
        ASSERT_TRUE(RunUntil([&] { return !worker.IsAlive(); }, 200));
    }
};

TEST_F(ThreadsTest, AWorkersTaskRunsOnTheUiThreadAndItsResultOrExceptionComesBack) {
    const std::thread::id ui = std::this_thread::get_id();
    RunWorker([&] {
        EXPECT_FALSE(IApplication::CheckUiThread());
        EXPECT_EQ(IApplication::RunOnUiThread([] { return std::this_thread::get_id(); }), ui);
        EXPECT_THROW(IApplication::RunOnUiThread([] { throw EOFException(); }), EOFException);

        Names order;
        IApplication::RunOnUiThread([&] { order.push_back("not awaited"); }, false);
        // Awaiting the second task is what makes it right to read the list here: tasks run in the
        // order of posting, so the first has run too. It also keeps the list alive until both are
        // done with it.
        IApplication::RunOnUiThread([&] { order.push_back("awaited"); });
        EXPECT_THAT(order, ElementsAre("not awaited", "awaited"));
    });
}

TEST_F(ThreadsTest, QuittingEndsAWaitingWorkerAndWithdrawsItsTask) {
    std::atomic<bool> ran = false;
    // The flag stays false only if neither task runs and the wait ends by unwinding, because a
    // normal return would reach the last assignment.
    JThread worker([&] {
        // Even what posts again while the thread unwinds must not hang or crash.
        ScopeExit cleanUp([&] { IApplication::RunOnUiThread([&] { ran = true; }); });
        IApplication::RunOnUiThread([&] { ran = true; });
        ran = true;
    });
    worker.Start();
    // Gives the worker time to post its task and block on it. No frame runs meanwhile, so the task
    // is still pending when the engine finishes.
    JThread::Sleep(20);
    host_.GetEngine().Finish();
    EXPECT_FALSE(worker.IsAlive());
    // Runs whatever is still queued. A task that was merely abandoned by its worker, and not
    // withdrawn, would set the flag here.
    IApplication::ExecuteUIMethods();
    EXPECT_FALSE(ran);
}

TEST_F(ThreadsTest, WaitingOnTheUiThreadKeepsTasksFlowing) {
    bool done = false;
    JThread([&] { IApplication::RunOnUiThread([&] { done = IApplication::IsWaiting(); }); }).Start();
    EXPECT_TRUE(IApplication::Wait([&] { return done; }, 1, 20'000));
    // This condition never holds, so the wait gives up at its limit and returns false.
    EXPECT_FALSE(IApplication::Wait([] { return false; }, 1, 10));
    EXPECT_FALSE(IApplication::IsWaiting());
}

using TasksTest = ShellTest;

TEST_F(TasksTest, UpdateTasksWaitForTheUpdateUnlessItIsRunning) {
    Boot();
    Names order;
    app_->form->update = [&] { EXPECT_TRUE(IApplication::RunOnUpdate([&] { order.push_back("inside"); })); };
    // Outside the update the task is queued and the call returns false; inside, it runs at once
    // and the call returns true. The queue is emptied before the form's own update, hence "queued"
    // before "inside".
    EXPECT_FALSE(IApplication::RunOnUpdate([&] { order.push_back("queued"); }));
    EXPECT_TRUE(order.empty());
    RunFrames();
    EXPECT_THAT(order, ElementsAre("queued", "inside"));
}

TEST_F(TasksTest, AHandlerSubscribedTwiceRunsOnceAnUpdate) {
    Boot();
    int calls = 0;
    const EventList::Method count = [](void* target) { ++*static_cast<int*>(target); };
    // The same method and target count as one subscription: three frames give 3 calls, not 6, and
    // a single Remove ends them.
    IApplication::Updated().Add(count, &calls);
    IApplication::Updated().Add(count, &calls);
    RunFrames(3);
    IApplication::Updated().Remove(count, &calls);
    RunFrames();
    EXPECT_EQ(calls, 3);
}

TEST_F(TasksTest, DelayedPostsRunWhenTheyAreDue) {
    Boot();
    const std::int64_t begin = JSystem::CurrentTimeMillis();
    std::vector<std::int64_t> tenths;
    // Counting in tenths of a second forgives a task that runs up to 99 ms late: 300 to 399 ms
    // gives 3.
    const auto note = [&] { tenths.push_back((JSystem::CurrentTimeMillis() - begin) / 100); };
    app_->GetHandler().PostDelayed(note, 1500);
    app_->GetHandler().PostAtTime(note, begin + 300);
    RunFrames(40);
    EXPECT_THAT(tenths, ElementsAre(3, 15));
}

class RequestsTest : public ShellTest {
protected:
    RequestsTest() { Boot(); }

    // Drives the posting routine until it reports that it has finished, then returns the stored
    // reply. A request that timed out leaves that reply empty.
    String PostForm() {
        host::Engine::Routine routine = app_->DoProcOnSrv(server_.Url(u"/"), {u"a", u"番"});
        RunUntil([&] { return !routine(); });
        return IApplication::GetRetOfSrvProc();
    }

    LoopbackServer server_;
};

TEST_F(RequestsTest, AFormPostThatTimesOutDoesNotKeepThePreviousReply) {
    server_.Answer("first");
    EXPECT_EQ(PostForm(), u"first");
    EXPECT_EQ(server_.GetRequests().at(0).get_param_value("keyword2"), "番");
    const auto stalled = server_.Stall();
    EXPECT_EQ(PostForm(), u"");
}

TEST_F(RequestsTest, QuittingDoesNotWaitForARequestThatIsUnderWay) {
    const auto stalled = server_.Stall();
    JThread worker([&] {
        try {
            Http::Connect(server_.Url(u"/"), std::nullopt, false);
        } catch (const std::exception&) {
            // Failing is one way for the request to end, and the thread's abort the other.
        }
    });
    worker.Start();
    RunFrames(5);
    // The request must still be under way here, or the quitting below would prove nothing.
    ASSERT_TRUE(worker.IsAlive());
    host_.GetEngine().Finish();
    EXPECT_FALSE(worker.IsAlive());
}

}  // namespace
}  // namespace morvo::test
