#pragma once

#include "kit/classic_slot/GameManager.h"
#include "kit/classic_slot/Interface.h"
#include "kit/orientation/OCController.h"
#include "kit/slot_client/SymbolInfoCard.h"

namespace Kit::Classic {

/// The log lines of a classic slot's session; the socket's disconnect is a plain line.
SessionLog StandardLog();
/// A link that checks its hand-off (an absolute address and a token, the namespace trimmed of its slashes), enters
/// the game once for each hand-off, takes an answer's parsed id in any letter case and says which answers it ignores,
/// and waits half a second of real time between closing and the lobby.
SessionOptions CheckedSession();
/// A link that takes its hand-off as it comes, knows the init by its event and an answer by its id's text as
/// received, enters the game at every init, reports the socket's errors, logs no notices, counts unanswered pings only
/// once initialized (warning again at each, steady at a pong) and goes to the lobby at once after closing. A game
/// chooses the miss that warns.
SessionOptions PlainSession();

/// Where the play area and the logo stand, from the stage's centre: in landscape the bars leave y from -390 to 420
/// free (of 1920x1080); in portrait the jackpots end at about 730 and the controls begin at -440 (of 1080x1920).
struct CabinetOptions {
    SessionOptions session;
    AudioOptions audio;
    InterfaceOptions ui = {};
    Slot::CardOptions card = {.xSpacing = 330, .autoCloseDuration = 1.5f};
    Pose landscapeBoard{.at = {0, 6}};
    Pose portraitBoard{.at = {0, -30}, .scale = 0.72f};
    Pose landscapeLogo{.at = {0, 474}};
    Pose portraitLogo{.at = {0, 540}, .scale = 1.2f};
    PopupOptions popups = {.disconnected = "Game disconnected due to network error. Please relaunch the game."};
    OrientationOptions orientation = {};
};

/// Everything of a classic slot but its reels, its features and its round, in the order in which they cover each
/// other: backdrop, board, logo, card, features, controls, input blocker, popups.
struct Cabinet {
    Ref<Session> session;
    Ref<GameAudio> audio;
    Ref<OCController> layout;
    Ref<Node> stage;
    /// Where the reels and their frame go.
    Ref<Node> board, logo;
    Ref<Slot::SymbolInfoCard> card;
    /// Under the controls, for what the spin button may have to take.
    Ref<Node> features;
    Ref<Interface> ui;
    Ref<PopupManager> popups;

    RoundParts Parts(ReelView& reels) const { return {*session, *ui, *popups, *audio, reels, *card}; }
};
Cabinet BuildCabinet(Node& root, CabinetOptions options);

/// The guide page (`Interface::guideContent`): "HOW TO PLAY" over the game's paragraphs.
void WriteGuide(Node& page, std::initializer_list<const char*> paragraphs);

} // namespace Kit::Classic
