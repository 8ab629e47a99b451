#include "platform/WriteQueue.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace vh;

namespace {

using Result = WriteQueue::Result;

// Holds the writer thread inside a job until opened.
class Gate {
public:
    void wait() {
        std::unique_lock<std::mutex> hold(m_);
        entered_ = true;
        cv_.notify_all();
        cv_.wait(hold, [this] { return open_; });
    }
    void waitUntilEntered() {
        std::unique_lock<std::mutex> hold(m_);
        cv_.wait(hold, [this] { return entered_; });
    }
    void open() {
        std::lock_guard<std::mutex> hold(m_);
        open_ = true;
        cv_.notify_all();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool entered_ = false, open_ = false;
};

} // namespace

// Jobs run one at a time in order on one other thread; a newer job of a waiting key takes its place
// and both callers hear its result; results come back only when asked for, on the asking thread.
TEST(WriteQueue, WritesInOrderOffTheCallersThreadAndANewerJobReplacesAWaitingOne) {
    WriteQueue queue(WriteQueue::Mode::Background);
    const std::thread::id caller = std::this_thread::get_id();
    std::mutex m;
    std::vector<std::string> ran;
    std::vector<std::thread::id> ranOn;
    std::vector<std::string> heard;
    Gate gate;
    auto job = [&](std::string name, bool hold = false) {
        return [&, name, hold] {
            if (hold) gate.wait();
            std::lock_guard<std::mutex> g(m);
            ran.push_back(name);
            ranOn.push_back(std::this_thread::get_id());
            return Result{name != "b1", name == "b1" ? "disk full" : "", {}};
        };
    };
    auto hear = [&](std::string who) {
        return [&heard, who](const Result& r) {
            heard.push_back(who + ":" + (r.ok ? "ok" : r.error));
        };
    };
    queue.submit("slot 1", job("a1", true), hear("a1"));
    gate.waitUntilEntered(); // a1 is being written: what follows waits
    queue.submit("slot 1", job("a2"), hear("a2"));
    queue.submit("slot 2", job("b1"), hear("b1"));
    queue.submit("slot 1", job("a3"), hear("a3"));
    EXPECT_FALSE(queue.idle());
    queue.deliver();
    EXPECT_TRUE(heard.empty()) << "nothing has finished";
    gate.open();
    queue.drain();
    EXPECT_TRUE(queue.idle());
    EXPECT_EQ(ran, (std::vector<std::string>{"a1", "a3", "b1"}));
    for (std::thread::id id : ranOn)
        EXPECT_NE(id, caller);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1:ok", "a2:ok", "a3:ok", "b1:disk full"}));
}

// Without a thread each job runs at once, on the caller's thread, and its result is heard before
// submit returns; in both modes a job that throws fails with its message.
TEST(WriteQueue, TheImmediateModeWritesAtOnce) {
    for (WriteQueue::Mode mode : {WriteQueue::Mode::Immediate, WriteQueue::Mode::Background}) {
        SCOPED_TRACE(mode == WriteQueue::Mode::Immediate ? "immediate" : "background");
        WriteQueue queue(mode);
        const std::thread::id caller = std::this_thread::get_id();
        std::thread::id ranOn;
        std::vector<std::string> heard;
        queue.submit("a", [&] {
            ranOn = std::this_thread::get_id();
            return Result{};
        }, [&](const Result& r) { heard.push_back(r.ok ? "ok" : r.error); });
        if (mode == WriteQueue::Mode::Immediate) {
            EXPECT_EQ(heard.size(), 1u);
            EXPECT_EQ(ranOn, caller);
        }
        queue.submit("b", []() -> Result { throw std::runtime_error("no disk"); },
                     [&](const Result& r) { heard.push_back(r.ok ? "ok" : r.error); });
        queue.drain();
        EXPECT_EQ(heard, (std::vector<std::string>{"ok", "no disk"}));
        EXPECT_EQ(ranOn == caller, mode == WriteQueue::Mode::Immediate);
    }
}

// A result may hand on another write; drain waits for that one too.
TEST(WriteQueue, DrainWaitsForWritesHandedOnByResults) {
    WriteQueue queue(WriteQueue::Mode::Background);
    int written = 0;
    queue.submit("a", [&] { ++written; return Result{}; },
                 [&](const Result&) { queue.submit("a", [&] { ++written; return Result{}; }); });
    queue.drain();
    EXPECT_EQ(written, 2);
    EXPECT_TRUE(queue.idle());
}
