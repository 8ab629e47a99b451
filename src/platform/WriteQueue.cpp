/*
 * Carries jobs through queue_ to the writer thread and their results through finished_ to
 * whichever thread calls deliver or drain. One mutex guards both lists and the busy_ and stop_
 * flags, but it is released while a background job or a callback runs. wake_ signals new work or
 * stopping to the writer, and settled_ tells waiting callers that a job has ended.
 */
#include "platform/WriteQueue.h"

#include <exception>

namespace vh {

WriteQueue::WriteQueue(Mode mode) : mode_(mode) {}

WriteQueue::~WriteQueue() {
    {
        std::lock_guard<std::mutex> hold(mutex_);
        // Set under the lock, so the writer cannot check its condition, miss the flag and then
        // sleep through the notification.
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

WriteQueue::Result WriteQueue::run(const Job& job) {
    try {
        return job();
    } catch (const std::exception& e) {
        return {false, e.what(), {}};
    } catch (...) {
        return {false, "the write failed", {}};
    }
}

void WriteQueue::submit(std::string key, Job job, Done done) {
    if (mode_ == Mode::Immediate) {
        Result result = run(job);
        if (done) done(result);
        return;
    }
    {
        std::lock_guard<std::mutex> hold(mutex_);
        Pending* waiting = nullptr;
        for (Pending& p : queue_)
            if (p.key == key) waiting = &p;
        // A replaced job keeps its place in the queue. A job already running has left queue_, so
        // the same key then queues a second job.
        if (waiting) {
            waiting->job = std::move(job);
        } else {
            queue_.push_back({std::move(key), std::move(job), {}});
            waiting = &queue_.back();
        }
        if (done) waiting->done.push_back(std::move(done));
        if (!thread_.joinable()) thread_ = std::thread([this] { writerLoop(); });
    }
    wake_.notify_one();
}

void WriteQueue::writerLoop() {
    std::unique_lock<std::mutex> hold(mutex_);
    for (;;) {
        wake_.wait(hold, [this] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) return; // stopping, and nothing is left to write
        Pending next = std::move(queue_.front());
        queue_.pop_front();
        // With queue_ already popped, this flag alone keeps wait, drain and idle from taking the
        // running job for finished.
        busy_ = true;
        hold.unlock();
        Result result = run(next.job);
        hold.lock();
        busy_ = false;
        finished_.push_back({std::move(next.done), std::move(result)});
        settled_.notify_all();
    }
}

void WriteQueue::deliver() {
    std::vector<Finished> ready;
    {
        std::lock_guard<std::mutex> hold(mutex_);
        if (finished_.empty()) return;
        // Swapping the list out lets callbacks run unlocked, so they can submit again without
        // deadlocking.
        ready.swap(finished_);
    }
    for (Finished& f : ready)
        for (Done& d : f.done)
            d(f.result);
}

void WriteQueue::drain() {
    for (;;) {
        {
            std::unique_lock<std::mutex> hold(mutex_);
            settled_.wait(hold, [this] { return queue_.empty() && !busy_; });
            if (finished_.empty()) return;
        }
        deliver(); // a result may hand on another write
    }
}

void WriteQueue::wait() {
    std::unique_lock<std::mutex> hold(mutex_);
    settled_.wait(hold, [this] { return queue_.empty() && !busy_; });
}

bool WriteQueue::idle() const {
    std::lock_guard<std::mutex> hold(mutex_);
    return queue_.empty() && !busy_;
}

} // namespace vh
