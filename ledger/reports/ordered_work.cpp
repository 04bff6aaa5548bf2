#include "ledger/reports/ordered_work.h"

#include <algorithm>
#include <chrono>

namespace ledger {

namespace {

// How long a thread looks for work, or a caller for a task's end, before it sleeps. No pause
// instruction in the loop: under KVM a loop of them makes the host take the processor away.
constexpr auto kLooking = std::chrono::microseconds(200);

// Whether `ready` came true within kLooking while `looking` stays true.
template <typename Ready, typename Looking>
bool lookFor(Ready ready, Looking looking) {
    const auto until = std::chrono::steady_clock::now() + kLooking;
    for (int round = 1; looking(); ++round) {
        if (ready()) return true;
        if (round % 64 == 0 && std::chrono::steady_clock::now() > until) return false;
    }
    return false;
}

std::atomic<bool> inlineScans = false;

}  // namespace

ScanThread::ScanThread() : thread_([this] { serve(); }) {}

ScanThread::~ScanThread() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

ScanThread* ScanThread::shared() {
    if (inlineScans.load(std::memory_order_relaxed)) return nullptr;
    static ScanThread* const thread = []() -> ScanThread* {
        if (std::thread::hardware_concurrency() <= 1) return nullptr;
        static ScanThread one;
        return &one;
    }();
    return thread;
}

void ScanThread::queue(ScanTask& task) {
    task.state_.store(ScanTask::State::queued, std::memory_order_relaxed);
    bool asleep = false;
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(&task);
        queued_.store(tasks_.size(), std::memory_order_relaxed);
        asleep = sleeping_;
    }
    if (asleep) wake_.notify_one();
}

bool ScanThread::takeBack(ScanTask& task) {
    // Only this thread and the caller move a task from queued, both under the lock.
    if (task.state_.load(std::memory_order_relaxed) != ScanTask::State::queued) return false;
    const std::lock_guard lock(mutex_);
    if (task.state_.load(std::memory_order_relaxed) != ScanTask::State::queued) return false;
    tasks_.erase(std::find(tasks_.begin(), tasks_.end(), &task));
    queued_.store(tasks_.size(), std::memory_order_relaxed);
    task.state_.store(ScanTask::State::running, std::memory_order_relaxed);
    return true;
}

bool ScanThread::runHere(ScanTask& task) {
    if (!takeBack(task)) return false;
    task.run();
    task.state_.store(ScanTask::State::done, std::memory_order_relaxed);
    return true;
}

void ScanThread::await(ScanTask& task) {
    if (!runHere(task)) awaitEnd(task);
}

void ScanThread::withdraw(ScanTask& task) {
    if (takeBack(task)) {
        task.state_.store(ScanTask::State::done, std::memory_order_relaxed);
        return;
    }
    awaitEnd(task);
}

void ScanThread::awaitEnd(const ScanTask& task) {
    if (lookFor([&] { return task.done(); }, [] { return true; })) return;
    // Woken by the count of tasks ended, as the task itself may be gone by then.
    for (;;) {
        const unsigned seen = ended_.load(std::memory_order_acquire);
        if (task.done()) return;
        ended_.wait(seen, std::memory_order_acquire);
    }
}

void ScanThread::serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (!tasks_.empty()) {
            ScanTask* const task = tasks_.front();
            tasks_.pop_front();
            queued_.store(tasks_.size(), std::memory_order_relaxed);
            task->state_.store(ScanTask::State::running, std::memory_order_relaxed);
            lock.unlock();
            task->run();
            // The task is the caller's again from here on.
            task->state_.store(ScanTask::State::done, std::memory_order_release);
            ended_.fetch_add(1, std::memory_order_release);
            ended_.notify_all();
            lock.lock();
            continue;
        }
        if (stopping_) return;
        lock.unlock();
        const bool arrived =
            lookFor([&] { return queued_.load(std::memory_order_relaxed) > 0; },
                    [&] { return openScans_.load(std::memory_order_relaxed) > 0; });
        lock.lock();
        if (arrived) continue;
        sleeping_ = true;
        wake_.wait(lock, [&] { return stopping_ || !tasks_.empty(); });
        sleeping_ = false;
    }
}

InlineScans::InlineScans() {
    inlineScans.store(true);
}

InlineScans::~InlineScans() {
    inlineScans.store(false);
}

}  // namespace ledger
