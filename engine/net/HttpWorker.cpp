/*
 * Runs all libcurl transfers on one background thread and keeps the main thread's view of them.
 * Start and Abort leave orders in a map, the thread carries them out and publishes statuses in
 * another, and Poll moves those into the objects that the exchanges share. A finished download
 * becomes the real file only in TakeResponse.
 */
#include "engine/net/HttpWorker.h"

#include "engine/net/CurlTransfer.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>

namespace Engine::Detail {
namespace {

using Statuses = std::map<std::uint64_t, HttpStatus>;

// The mutex guards just `orders` and `news`. `running` belongs to the thread until it is joined,
// and curl_multi_wakeup may be called from any thread.
class TransferThread {
public:
    TransferThread() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        // Started in the body, when all members exist: the mutex and maps are declared after
        // `thread`, so its initializer would be too early.
        thread = std::thread([this] { Run(); });
    }

    ~TransferThread() {
        // The flag comes before the wake-up, or the thread could go back to sleep without seeing
        // it. Transfers are destroyed after the join and before the multi handle that they remove
        // themselves from.
        isStopping = true;
        curl_multi_wakeup(multi);
        thread.join();
        running.clear();
        curl_multi_cleanup(multi);
    }

    /// No transfer aborts the one with this id.
    void Order(std::uint64_t id, std::shared_ptr<CurlTransfer> transfer) {
        const std::lock_guard lock(mutex);
        // An abort replaces an order not yet followed, so that transfer never starts.
        orders[id] = std::move(transfer);
        curl_multi_wakeup(multi);
    }

    Statuses TakeNews() {
        const std::lock_guard lock(mutex);
        return std::exchange(news, {});
    }

private:
    using Transfers = std::map<std::uint64_t, std::shared_ptr<CurlTransfer>>;

    void Run() {
        while (!isStopping) {
            FollowOrders();
            int active = 0;
            curl_multi_perform(multi, &active);
            Publish();
            // Sleeps up to 60 seconds unless there is traffic or a wake-up. A wake-up that comes
            // before the call makes it return at once, so no order is missed.
            curl_multi_poll(multi, nullptr, 0, 60'000, nullptr);
        }
    }

    void FollowOrders() {
        std::unique_lock lock(mutex);
        Transfers taken = std::exchange(orders, {});
        // Adding and destroying transfers happens without the lock, so the main thread need not
        // wait for libcurl.
        lock.unlock();
        for (auto& [id, transfer] : taken) {
            if (transfer) running.emplace(id, std::move(transfer)).first->second->AddTo(multi);
            else running.erase(id);
        }
    }

    /// The last bytes of an answer and its end become known together; the lockstep relies on that.
    void Publish() {
        Statuses latest;
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
            const auto ended = std::ranges::find_if(
                running, [&](const auto& entry) { return entry.second->Is(message->easy_handle); });
            // The result is read before the erase, because a message does not outlive the removal
            // of its handle.
            latest[ended->first] = ended->second->Finish(message->data.result);
            running.erase(ended);
        }
        // Ended transfers are gone from `running`, so their final status is not overwritten, now
        // or in a later round.
        for (const auto& [id, transfer] : running) latest[id] = transfer->Status();

        const std::lock_guard lock(mutex);
        // Progress not yet fetched is replaced by newer progress; it does not pile up.
        for (auto& [id, status] : latest) news[id] = std::move(status);
    }

    CURLM* multi = nullptr;
    Transfers running;
    std::atomic<bool> isStopping = false;
    std::thread thread;

    std::mutex mutex;
    Transfers orders;
    Statuses news;
};

// Lets Poll see whether there is a thread without starting one.
TransferThread* startedThread = nullptr;

TransferThread& Thread() {
    static TransferThread thread;
    startedThread = &thread;
    return thread;
}

/// The transfers that the thread has been given and has not ended.
std::map<std::uint64_t, std::shared_ptr<HttpStatus>>& Watched() {
    static auto& watched = *new std::map<std::uint64_t, std::shared_ptr<HttpStatus>>;
    return watched;
}

} // namespace

HttpResponse HttpStatus::TakeResponse() {
    const std::unique_ptr<PartialFile> downloaded = std::move(file);
    // A download that cannot be put in place is reported as a failed request with status 0.
    if (downloaded && !downloaded->Commit()) return {.error = curl_easy_strerror(CURLE_WRITE_ERROR)};
    return std::move(*response);
}

void HttpWorker::Start(HttpRequest request, const Url& url, const std::shared_ptr<HttpStatus>& status) {
    static std::uint64_t lastId = 0;
    TransferThread& thread = Thread();
    // Numbers start at 1, which leaves 0 for a request that was never started, as Abort checks.
    status->id = ++lastId;
    auto transfer = std::make_shared<CurlTransfer>(status->id, std::move(request), url);
    Lockstep::Outgoing([&thread, status, transfer = std::move(transfer)]() mutable {
        // Watched before it is ordered, since Poll throws away news of unknown ids.
        Watched()[status->id] = status;
        thread.Order(status->id, std::move(transfer));
    });
}

void HttpWorker::Abort(HttpStatus& status) {
    // Done even for an answered request, whose closed download may still be waiting for its
    // commit.
    status.file.reset();
    if (status.response || status.id == 0) return;
    Lockstep::Outgoing([id = status.id] {
        // Only a transfer still being watched needs the order; one that has ended was removed by
        // Poll.
        if (Watched().erase(id)) Thread().Order(id, nullptr);
    });
}

void HttpWorker::Poll() {
    if (!startedThread) return;
    for (auto& [id, status] : startedThread->TakeNews()) {
        const auto watched = Watched().find(id);
        // The thread may have published this before it saw the abort.
        if (watched == Watched().end()) continue;
        *watched->second = std::move(status);
        if (watched->second->response) Watched().erase(watched);
    }
}

void HttpWorker::ListAll(std::vector<Lockstep::Exchange>& exchanges) {
    for (const auto& [id, status] : Watched())
        exchanges.push_back({.tag = Lockstep::Tag('h', id), .received = status->progress.received});
}

} // namespace Engine::Detail
