#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace ledger {

// A piece of a scan's work handed to a ScanThread; run() keeps what it throws.
class ScanTask {
public:
    virtual void run() noexcept = 0;
    bool done() const { return state_.load(std::memory_order_acquire) == State::done; }

protected:
    ~ScanTask() = default;

private:
    friend class ScanThread;
    enum class State { queued, running, done };
    std::atomic<State> state_ = State::queued;
};

// One thread beside the caller that runs the scans' tasks in the order they come. Two made
// the scans slower (BM_CliReportTenYears 41 → 49 ms, BM_RangeReport12 4.3 → 5.1 ms). While a
// scan is open, the thread out of work looks for more for up to 200 us before it sleeps, as
// the caller reads a file in about 10 us and a sleeping thread takes about 60 us to wake; with
// no scan open it sleeps at once, so that an idle program costs nothing but the sleeping
// thread and the caches its work keeps.
class ScanThread {
public:
    ScanThread();
    ~ScanThread();
    ScanThread(const ScanThread&) = delete;
    ScanThread& operator=(const ScanThread&) = delete;

    // The thread the scans share, started on first use; nullptr with one hardware thread, or
    // while an InlineScans lives, where the work runs on the calling thread.
    static ScanThread* shared();

    void openScan() { openScans_.fetch_add(1, std::memory_order_relaxed); }
    void closeScan() { openScans_.fetch_sub(1, std::memory_order_relaxed); }

    void queue(ScanTask& task);
    // Runs the task here unless the thread has taken it; false when it has.
    bool runHere(ScanTask& task);
    // Returns once the task has run.
    void await(ScanTask& task);
    // Returns once the thread does not run the task; a task it has not taken never runs.
    void withdraw(ScanTask& task);

private:
    void serve();
    bool takeBack(ScanTask& task);
    void awaitEnd(const ScanTask& task);

    std::mutex mutex_;  // guards tasks_, sleeping_, stopping_
    std::condition_variable wake_;
    std::deque<ScanTask*> tasks_;
    std::atomic<std::size_t> queued_ = 0;  // tasks_.size(), looked at without the lock
    std::atomic<int> openScans_ = 0;
    std::atomic<unsigned> ended_ = 0;  // tasks this thread has run, for a caller to wait on
    bool sleeping_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

// While it lives, the scans run on the calling thread; for comparing the two ways.
class InlineScans {
public:
    InlineScans();
    ~InlineScans();
    InlineScans(const InlineScans&) = delete;
    InlineScans& operator=(const InlineScans&) = delete;
};

// Inputs handed in on the calling thread, `work` run on each on the scan thread, and `take`
// called on the calling thread with each input and its result in the order the inputs came.
// The scans make every file-system call themselves, in their own order, and hand over the
// bytes: reading a file then overlaps parsing the ones before it. `work` may touch nothing but
// its input, tables that do not change and caches of its thread's own. At most kAhead inputs
// wait or run at a time; while the caller waits for one, it runs the later ones the thread has
// not taken. What `work` throws is thrown where its result would be taken. It pays where the
// work costs more than its bytes take to come over from the reading processor's cache: the
// searches and the category totals, which pass over most bytes once, ran slower on it
// (BM_SearchByItem 4.3 → 5.2 ms, BM_CategoryReport33x200 388 → 567 us) and stay inline.
template <typename Input, typename Result>
class OrderedWork {
public:
    using Work = std::function<Result(Input&)>;
    using Take = std::function<void(Input&, Result&)>;

    OrderedWork(Work work, Take take, ScanThread* thread = ScanThread::shared())
        : work_(std::move(work)), take_(std::move(take)), thread_(thread) {
        if (thread_) thread_->openScan();
    }
    // The results not taken are dropped.
    ~OrderedWork() {
        if (!thread_) return;
        for (Task& task : tasks_) thread_->withdraw(task);
        thread_->closeScan();
    }
    OrderedWork(const OrderedWork&) = delete;
    OrderedWork& operator=(const OrderedWork&) = delete;

    // May take the results of inputs handed in before.
    void add(Input input) {
        if (!thread_) {
            Result result = work_(input);
            take_(input, result);
            return;
        }
        if (tasks_.size() == kAhead) takeOldest();
        thread_->queue(tasks_.emplace_back(*this, std::move(input)));
    }

    // Takes every result left.
    void finish() {
        while (!tasks_.empty()) takeOldest();
    }

private:
    static constexpr std::size_t kAhead = 16;

    struct Task final : ScanTask {
        Task(OrderedWork& work, Input in) : owner(work), input(std::move(in)) {}
        void run() noexcept override {
            try {
                result.emplace(owner.work_(input));
            } catch (...) {
                error = std::current_exception();
            }
        }
        OrderedWork& owner;
        Input input;
        std::optional<Result> result;
        std::exception_ptr error;
    };

    void takeOldest() {
        Task& oldest = tasks_.front();
        if (!thread_->runHere(oldest)) {
            for (auto later = tasks_.begin() + 1; later != tasks_.end() && !oldest.done(); ++later)
                thread_->runHere(*later);
            thread_->await(oldest);
        }
        Input input = std::move(oldest.input);
        std::optional<Result> result = std::move(oldest.result);
        const std::exception_ptr error = oldest.error;
        tasks_.pop_front();
        if (error) std::rethrow_exception(error);
        take_(input, *result);
    }

    Work work_;
    Take take_;
    ScanThread* thread_;
    std::deque<Task> tasks_;  // oldest first; a deque keeps each task where the thread saw it
};

}  // namespace ledger
