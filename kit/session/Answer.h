#pragma once

#include "kit/Kit.h"

#include <optional>

namespace Kit {

/// Why a round cannot go on. Awaiting a request throws it; `GuardRound` catches it.
struct RoundFailure : std::runtime_error {
    enum class Kind { Refused, Unusable, TimedOut, LinkLost };

    RoundFailure(Kind kind, const std::string& why, Json message = {})
        : std::runtime_error(why), kind(kind), message(std::move(message)) {}

    Kind kind;
    /// The answer came but did not read as a record (cut off, or no object): the server may have booked the round
    /// that asked, and the session took no balance from it. A readable answer that fails later, as the game reads
    /// what it holds, is `Unusable` without this.
    bool unread = false;
    /// What the server sent, when that was JSON. For a refusal `what()` is the server's own text, possibly empty.
    Json message;
};

/// Fails the round unless an answer is as it must be: `Expect(matrix.size() == 5, "five reels")`.
void Expect(bool holds, std::string_view what);

/// The one way in which a round meets a bad answer. It runs `round`; when that throws (a failed request, `Expect`,
/// an index from the server that is out of range) `fail` ends the round the game's way, and tells of it in the game's
/// own words where it has any. Only a failure that no answer explains, a bug of ours, is logged here.
///
///     StartRoutine(GuardRound(Round(), [this](const RoundFailure&) { EndFailedRound(); }));
Routine GuardRound(Routine round, std::function<void(const RoundFailure&)> fail);

/// Throws a `RoundFailure` when the message does not read as the record. `Json` reads as itself.
template <class Record> Record ReadMessage(const Json& message) {
    if constexpr (std::same_as<Record, Json>) {
        return message;
    } else {
        Result<Record> record = message.As<Record>();
        if (!record) throw RoundFailure(RoundFailure::Kind::Unusable, record.Error(), message);
        return *std::move(record);
    }
}

/// A member that must be there, read as the record; throws a `RoundFailure` otherwise.
template <class Record> Record Required(const Json& parent, std::string_view key) {
    Expect(!parent[key].IsNull(), key);
    return ReadMessage<Record>(parent[key]);
}

struct RequestOptions {
    /// The ids that answer it; with none, any message that is not the init.
    std::vector<std::string> ids = {};
    /// The event that answers it, when that is none of the session's `messageEvents`.
    std::string event = {};
    /// Seconds of game time, after which it fails as `RoundFailure::Kind::TimedOut` for the game to end its own way;
    /// with 0 the session's `SessionOptions::answerTimeout` holds instead.
    double timeLimit = 0;
    /// With one, a readable answer that it holds false of goes to a later request that claims it, if one waits: for a
    /// game whose answers tell by what they hold which request they answer, when a later one may be answered first.
    std::function<bool(const Json&)> claims = {};
    /// Hands `"success": false` over as an answer instead of failing.
    bool acceptsRefusal = false;
    /// Otherwise it just stays open, and `onLost` is what tells the game.
    bool failsWhenLost = false;
    /// With one, the line written as it is sent in place of the session's `SessionLog::sent`, "{0}" its text; an empty
    /// one writes nothing.
    std::optional<std::string> sentLine = std::nullopt;
    /// With one, the error written when the link is not open, in place of the session's warning.
    std::optional<std::string> unsentLine = std::nullopt;
};

/// A request that was sent, shared by the session and whoever waits for it.
struct OpenRequest {
    bool IsSettled();
    /// Throws the failure.
    const Json& Message() const;

    RequestOptions options;
    double sentAt = 0;
    std::optional<Json> answer;
    std::optional<RoundFailure> failure;
    /// The answer's text as it came, for what reading it loses, such as the way a number was written.
    std::string text;
};

/// The answer to a request. Await it at once or later; that gives the record or throws a `RoundFailure`.
/// When every copy is dropped, the session stops waiting for it.
template <class Record> class [[nodiscard]] Answer {
public:
    Answer() = default;
    explicit Answer(std::shared_ptr<OpenRequest> sent) : request(std::move(sent)) {}

    /// Whether it has come or failed.
    bool IsSettled() const { return request && request->IsSettled(); }
    bool HasFailed() const { return IsSettled() && request->failure; }
    /// Only once it is settled.
    Record Take() const { return ReadMessage<Record>(request->Message()); }
    /// The answer's text as it came; empty until then.
    std::string_view Text() const { return request ? std::string_view(request->text) : std::string_view(); }

    struct Awaiter final : Waiting {
        explicit Awaiter(Answer awaited) : answer(std::move(awaited)) {}
        bool IsOver() override { return answer.IsSettled(); }
        Record await_resume() { return answer.Take(); }
        Answer answer;
    };
    Awaiter operator co_await() const { return Awaiter(*this); }

private:
    std::shared_ptr<OpenRequest> request;
};

} // namespace Kit
