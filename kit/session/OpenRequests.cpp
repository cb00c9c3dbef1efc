/*
 * Matches incoming messages to the requests still waiting and records the outcome on the request
 * itself. Requests are listed by weak pointer in the order they were opened, so the caller's
 * shared pointer keeps one alive and letting it go withdraws it. A delivery searches a snapshot of
 * the unsettled ones, then writes either an answer or a failure. Losing or replacing the link ends
 * requests without a message, and a settled request is passed over from then on.
 */
#include "kit/session/OpenRequests.h"

namespace Kit {
namespace {

// A message without `success` is no refusal: {"id": "Prize", "amount": 3} counts as an answer.
bool IsRefusal(const Json& message) { return message["success"].ToBool() == false; }

std::string ReasonOf(const Json& refusal) {
    return refusal["message"].AsString(refusal["payload"]["message"].AsString(refusal["error"].AsString()));
}

bool Fits(const RequestOptions& request, const OpenRequests::Arrival& arrival) {
    if (request.event != arrival.event) return false;
    // What cannot be read, whatever its text holds, can only have been meant for whoever waits.
    if (request.ids.empty() || !arrival.message) return true;
    // The text must hold exactly "id":"Prize", so a blank after the colon already misses. This
    // returns before the rule for refusals without an id.
    if (arrival.rawIdFilter)
        return std::ranges::any_of(request.ids, [&](const std::string& id) {
            return Contains(arrival.text, fmt::format(R"("id":"{}")", id));
        });
    if (arrival.quotedIds) {
        // The closing quote is part of the search, so "Prizes" does not count for Prize.
        const std::string text = ToLower(arrival.text);
        return std::ranges::any_of(
            request.ids, [&](const std::string& id) { return Contains(text, fmt::format(R"("{}")", ToLower(id))); });
    }
    // Nor can what is no record, or says no without an id.
    if (!arrival.message->IsObject()) return true;
    const std::string id = (*arrival.message)["id"].AsString();
    const bool named = std::ranges::any_of(request.ids, [&](const std::string& wanted) {
        return arrival.idsInAnyCase ? EqualsIgnoreCase(wanted, id) : wanted == id;
    });
    return named || (id.empty() && IsRefusal(*arrival.message));
}

// A readable answer that a request's `claims` turns down is not its own while another request claims it.
bool Claims(const RequestOptions& request, const OpenRequests::Arrival& arrival) {
    // These checks come first so that `claims` is only ever called with a readable object.
    if (!request.claims || !arrival.message || !arrival.message->IsObject()) return true;
    return IsRefusal(*arrival.message) || request.claims(*arrival.message);
}

} // namespace

std::shared_ptr<OpenRequest> OpenRequests::Open(RequestOptions options) {
    auto request = std::make_shared<OpenRequest>();
    request->options = std::move(options);
    request->sentAt = Clock::Time();
    std::erase_if(requests, [](const auto& earlier) { return earlier.expired(); });
    requests.push_back(request);
    return request;
}

std::shared_ptr<OpenRequest> OpenRequests::Deliver(const Arrival& arrival) {
    const std::vector<std::shared_ptr<OpenRequest>> waiting = Waiting();
    const auto fits = [&](const auto& request) { return Fits(request->options, arrival); };
    auto chosen = std::ranges::find_if(
        waiting, [&](const auto& request) { return fits(request) && Claims(request->options, arrival); });
    // Nobody claimed it, so the oldest that fits takes it: kind 3 goes to the first of two
    // requests claiming kinds 1 and 2.
    if (chosen == waiting.end()) chosen = std::ranges::find_if(waiting, fits);
    if (chosen == waiting.end()) return nullptr;
    (*chosen)->text = arrival.text;
    Settle(**chosen, arrival.message);
    return *chosen;
}

void OpenRequests::Settle(OpenRequest& request, const Result<Json>& message) {
    if (request.IsSettled()) return;
    if (!message || !message->IsObject()) {
        request.failure.emplace(RoundFailure::Kind::Unusable, message ? "the answer is no object" : message.Error());
        request.failure->unread = true;
    } else if (IsRefusal(*message) && !request.options.acceptsRefusal)
        request.failure.emplace(RoundFailure::Kind::Refused, ReasonOf(*message), *message);
    else request.answer = *message;
}

void OpenRequests::FailAll(const RoundFailure& failure) {
    for (const auto& request : Waiting()) request->failure = failure;
}

void OpenRequests::LinkLost() {
    // Requests without `failsWhenLost` stay open, and a later message can still settle them.
    for (const auto& request : Waiting())
        if (request->options.failsWhenLost) request->failure.emplace(RoundFailure::Kind::LinkLost, "the link is lost");
}

std::vector<std::shared_ptr<OpenRequest>> OpenRequests::Waiting() {
    std::vector<std::shared_ptr<OpenRequest>> waiting;
    for (const auto& weak : requests)
        if (auto request = weak.lock(); request && !request->IsSettled()) waiting.push_back(std::move(request));
    return waiting;
}

} // namespace Kit
