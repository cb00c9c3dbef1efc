#pragma once

#include "kit/session/Answer.h"

namespace Kit {

/// The requests that wait for an answer. Answers carry no request number, so each goes to the oldest that it fits, and
/// that claims it where a request names the answers that are its own (`RequestOptions::claims`).
class OpenRequests {
public:
    /// One event from the server.
    struct Arrival {
        /// Empty for the session's `messageEvents`.
        std::string_view event;
        std::string_view text;
        const Result<Json>& message;
        bool rawIdFilter = false;
        /// A parsed id counts in any letter case.
        bool idsInAnyCase = false;
        /// An id counts wherever the text holds it between double quotes, in any letter case.
        bool quotedIds = false;
    };

    std::shared_ptr<OpenRequest> Open(RequestOptions options);
    /// The request that it settled, if any.
    std::shared_ptr<OpenRequest> Deliver(const Arrival& arrival);
    void FailAll(const RoundFailure& failure);
    void LinkLost();

private:
    static void Settle(OpenRequest& request, const Result<Json>& message);
    std::vector<std::shared_ptr<OpenRequest>> Waiting();

    std::vector<std::weak_ptr<OpenRequest>> requests;
};

} // namespace Kit
