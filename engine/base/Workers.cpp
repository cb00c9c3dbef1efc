/*
 * Runs jobs on a small pool of threads and brings their callbacks back to the thread that calls
 * `Deliver`. A job is split in two: the work goes through the locked queue, while owner and
 * callback wait in `completions` under the same id. Worker threads hand back only the id and
 * whether the work succeeded.
 */
#include "engine/base/Workers.h"

#include "engine/base/Log.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Engine::Workers {
namespace {

constexpr std::size_t threadCount = 4;

class Pool {
public:
    ~Pool() {
        // Queued work may be a file that is being saved, so it is finished first.
        WaitUntilIdle();
        {
            // Set under the lock, so that a thread which has just tested `closing` and is about to
            // wait cannot miss the wake-up.
            const std::lock_guard lock(mutex);
            closing = true;
        }
        changed.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

    void Post(Owner owner, std::function<void()> work, std::function<void()> done) {
        completions[++lastId] = {std::move(owner), std::move(done)};
        const std::lock_guard lock(mutex);
        queue.push_back({lastId, std::move(work)});
        ++unfinished;
        while (threads.size() < threadCount) threads.emplace_back([this] { Serve(); });
        // Idle waiters share this condition with the threads, so waking just one could wake the
        // wrong one.
        changed.notify_all();
    }

    void Deliver() {
        if (completions.empty()) return;
        // Sorted by id, so callbacks delivered together run in the order in which they were
        // posted.
        std::map<std::uint64_t, bool> ready;
        {
            const std::lock_guard lock(mutex);
            // Taking the results out keeps the lock short, and a callback may itself call `Post`.
            ready.swap(finished);
        }
        for (const auto& [id, succeeded] : ready) {
            // Taken out even when the callback will not run, so that what it captured is released
            // here and not on a worker thread.
            const Completion completion = std::move(completions.extract(id).mapped());
            if (succeeded && completion.owner && completion.done) Guarded("a worker's callback", completion.done);
        }
    }

    void WaitUntilIdle() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return unfinished == 0; });
    }

private:
    struct Job {
        std::uint64_t id;
        std::function<void()> work;
    };
    struct Completion {
        Owner owner;
        std::function<void()> done;
    };

    void Serve() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return closing || !queue.empty(); });
            if (closing) return;
            Job job = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            const bool succeeded = Guarded("background work", job.work);
            // Frees what the work captured while the lock is open, and before the job counts as
            // finished.
            job.work = nullptr;
            lock.lock();
            // Stored under the same lock as the count, so once `WaitUntilIdle` returns, `Deliver`
            // finds every result.
            finished[job.id] = succeeded;
            --unfinished;
            changed.notify_all();
        }
    }

    // Main thread only, since they hold handles.
    std::map<std::uint64_t, Completion> completions;
    std::uint64_t lastId = 0;

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> queue;
    std::map<std::uint64_t, bool> finished;
    std::vector<std::thread> threads;
    // Counts queued and running jobs; an empty queue alone would not mean idle.
    std::size_t unfinished = 0;
    bool closing = false;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

} // namespace

void Post(Owner owner, std::function<void()> work, std::function<void()> done) {
    ThePool().Post(std::move(owner), std::move(work), std::move(done));
}
void Deliver() { ThePool().Deliver(); }
void WaitUntilIdle() { ThePool().WaitUntilIdle(); }

} // namespace Engine::Workers
