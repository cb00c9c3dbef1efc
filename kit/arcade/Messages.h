#pragma once

// What the messages of all arcade games have in common. Each game brings its own `GameData` and `Payload`.

#include "kit/session/Session.h"

namespace Kit::Arcade {

struct Player {
    /// None where the server left it out: the balance stays the server's last, never a zero that nobody sent.
    std::optional<double> balance;
};
RECORD(Player, balance)

template <class GameData> struct InitMessage {
    std::optional<GameData> gameData;
    std::optional<Player> player;
    RECORD_INSIDE(InitMessage, (), gameData, player)

    /// Fails the init when there is nothing to play with.
    const GameData& Data() const {
        const GameData& data = Playable();
        if (!player) Log::Warning("initData missing player data.");
        return data;
    }
    /// The same without a word of a missing player, for a reader that tells of it in its own words.
    const GameData& Playable() const {
        Expect(gameData.has_value(), "gameData");
        Expect(!gameData->bets.empty(), "a list of bets");
        return *gameData;
    }
};

/// An error in the reader's words, about a message that it cannot use; what may be a secret is masked. Gives the line.
inline std::string TellUnusable(const std::string& line) {
    std::string told = MaskSecrets(line);
    Log::Error("{}", told);
    return told;
}

/// Refuses an init with an error in the reader's words.
[[noreturn]] inline void RefuseInit(const std::string& line) { throw InitRefused(TellUnusable(line)); }

/// For a session with `Entering::ByGame`: applies every init that brings bets and enters the game with it. An init
/// whose data has no bets enters the game too, but leaves it behind the blocker, with nothing to play until an init
/// brings them. An init is read from its text: one that does not read, one that reads as nothing and one without its
/// data are refused with errors that tell why, each with the text. An init without the player, and one without bets,
/// are told with warnings, the first with its text.
template <class GameData, class Apply> void EnterOnEveryInit(Session& session, Owner owner, Apply apply) {
    session.OnInit<std::string>(std::move(owner), [&session, apply](const std::string& text) {
        if (IsNoRecord(text)) RefuseInit("ParseResponse: myData is null. JSON = " + text);
        const Result<Json> message = Json::Parse(text);
        const Result<InitMessage<GameData>> read =
            message ? message->As<InitMessage<GameData>>() : Failure{message.Error()};
        if (!read) RefuseInit(fmt::format("Failed to deserialize JSON. Exception: {}\nJSON: {}", read.Error(), text));
        const InitMessage<GameData>& init = *read;
        if (!init.gameData) RefuseInit("initData missing gameData. JSON = " + text);
        if (!init.player) Log::Warning("initData missing player data. JSON = {}", MaskSecrets(text));
        if (init.gameData->bets.empty()) {
            Log::Warning("initData: bets list is null.");
            return session.OnGameEntered.Raise();
        }
        apply(init.Playable());
        session.ReportEntered();
    });
}

/// Every member of a message that a game of `EnterOnEveryInit` reads; the session reads the id itself.
template <class GameData, class Payload> struct Root {
    std::optional<GameData> gameData;
    std::optional<Player> player;
    std::optional<Payload> payload;
    RECORD_INSIDE(Root, (), gameData, player, payload)
};

/// For a game that reads every message itself, as `EnterOnEveryInit` reads the init: each message that is not the init
/// and reads as nothing, or not as the game's `Root`, is told with an error that says why, with its text, and goes no
/// further. A round that waits for it still fails the game's way. The session tells the init by its id, as the
/// cabinet's does.
template <class Root> void TellUnreadableMessages(Session& session, const Owner& owner) {
    for (const std::string& event : session.Options().messageEvents)
        session.TextEvent(event).Add(owner, [&session, event](const std::string& text) {
            const Result<Json> message = Json::Parse(text);
            // The init's reader tells of the init.
            const bool object = message && message->IsObject();
            if (object ? (*message)["id"].AsString() == session.Options().initId : event == "game:init") return;
            if (IsNoRecord(text)) return void(TellUnusable("ParseResponse: myData is null. JSON = " + text));
            const Result<Root> read = message ? message->As<Root>() : Failure{message.Error()};
            if (!read)
                TellUnusable(fmt::format("Failed to deserialize JSON. Exception: {}\nJSON: {}", read.Error(), text));
        });
}

/// Warns of each message that is not the init and whose id is none of `known`: "Unknown id in JSON: " and the id, or
/// the game's own `line` with the id in its place.
inline void WarnOfUnknownIds(Session& session, Owner owner, std::vector<std::string> known,
                             std::string line = "Unknown id in JSON: {}") {
    session.onMessage.Add(std::move(owner), [known = std::move(known), line = std::move(line)](const Json& message) {
        if (!message.IsObject()) return;
        const std::string id = message["id"].AsString();
        if (std::ranges::find(known, id) == known.end())
            Log::Write(Log::Level::Warning, fmt::format(fmt::runtime(line), id));
    });
}

/// The answer to a round's request.
template <class Payload> struct RoundAnswer {
    std::optional<Payload> payload;
    std::optional<Player> player;
    RECORD_INSIDE(RoundAnswer, (), payload, player)

    /// Fails the round unless both the outcome and the balance have come.
    const Payload& Outcome() const {
        Expect(payload && player, "payload and player");
        return *payload;
    }
};

} // namespace Kit::Arcade
