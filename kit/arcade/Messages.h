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

/// For a session with `Entering::ByGame`: applies every init that brings bets and enters the game with it. An init
/// whose data has no bets enters the game too, but leaves it behind the blocker, with nothing to play until an init
/// brings them; one without its data fails as ever. An init without the player, and one without bets, are told with
/// warnings, the first with its text.
template <class GameData, class Apply> void EnterOnEveryInit(Session& session, Owner owner, Apply apply) {
    session.OnInit<Json>(std::move(owner), [&session, apply](const Json& message) {
        const auto init = ReadMessage<InitMessage<GameData>>(message);
        if (init.gameData && !init.player)
            Log::Warning("initData missing player data. JSON = {}", MaskSecrets(message.Dump()));
        if (init.gameData && init.gameData->bets.empty()) {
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
