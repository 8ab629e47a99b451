#pragma once
// Writes handed off the frame thread. In the background mode jobs run one at a time, in the order
// given, on one writer thread (started with the first job); a job given under the key of one that is
// still waiting replaces it, and both callers hear the newer one's result. What a job gave is handed
// back on the thread that owns the queue: by deliver(), which the engine calls once a frame, or by
// drain(), which first waits for every job. In the immediate mode (a build without threads, or chosen
// for tests and the headless runner) a job runs at once on the caller's thread and its result is
// handed back before submit returns.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vh {

class WriteQueue {
public:
    enum class Mode { Background, Immediate };
    struct Result {
        bool ok = true;
        std::string error;
        std::vector<std::string> warnings; // for the owner to log: the writer thread logs nothing
    };
    using Job = std::function<Result()>;
    using Done = std::function<void(const Result&)>;

    explicit WriteQueue(Mode mode);
    // Finishes every job still queued; results not handed back by then are dropped.
    ~WriteQueue();
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;

    Mode mode() const { return mode_; }
    // `done` may be empty. A job that throws fails with the exception's message.
    void submit(std::string key, Job job, Done done = {});
    // Hands back the results of the jobs finished so far, in the order they finished.
    void deliver();
    // Waits until no job is queued or running, then delivers.
    void drain();
    // Waits until no job is queued or running; delivers nothing.
    void wait();
    // No job queued or running.
    bool idle() const;

private:
    struct Pending {
        std::string key;
        Job job;
        std::vector<Done> done;
    };
    struct Finished {
        std::vector<Done> done;
        Result result;
    };
    void writerLoop();
    static Result run(const Job& job);

    const Mode mode_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable settled_;
    std::deque<Pending> queue_;
    std::vector<Finished> finished_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace vh
