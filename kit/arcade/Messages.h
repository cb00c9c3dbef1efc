#pragma once

// What the messages of all arcade games have in common. Each game brings its own `GameData` and `Payload`.

#include "kit/session/Session.h"

namespace Kit::Arcade {

struct Player {
    double balance = 0;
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

/// Refuses an init with an error in the reader's words.
[[noreturn]] inline void RefuseInit(const std::string& line) {
    const std::string told = MaskSecrets(line);
    Log::Error("{}", told);
    throw InitRefused(told);
}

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

/// Warns of each message that is not the init and whose id is none of `known`: "Unknown id in JSON: " and the id.
inline void WarnOfUnknownIds(Session& session, Owner owner, std::vector<std::string> known) {
    session.onMessage.Add(std::move(owner), [known = std::move(known)](const Json& message) {
        if (!message.IsObject()) return;
        const std::string id = message["id"].AsString();
        if (std::ranges::find(known, id) == known.end()) Log::Warning("Unknown id in JSON: {}", id);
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
