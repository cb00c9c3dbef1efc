#include "Scene.h"

#include "SlotManager.h"
#include "SymbolWins.h"
#include "kit/slot_client/ReadableCaptions.h"

#include <cmath>

namespace Platform::Games::SL_QERN {
namespace {

Managed::ClientOptions GameOptions() {
    const std::string scatter = "Scatter Symbol";
    SessionOptions session = Managed::LenientSession();
    // Neither the connect nor the disconnect is told.
    session.log.connected = "";
    session.log.disconnected = "";
    session.log.socketNamespace = "Namespace used :{0}";
    session.log.exitUser = "Dispose my Socket";
    // Each stay away runs a check of its own, which tells of the time-out again; a word of lost focus while away
    // starts the minute over.
    session.background.toldAtEveryCheck = true;
    session.background.repeatedLossRestarts = true;
    session.log.backgroundTimeoutLevel = Log::Level::Info;
    // A pushed balance is shown without a word, and a request is sent without one.
    session.log.balanceSync = "";
    session.log.sent = "";
    return {.session = session,
            .orientation = {.alwaysPortrait = true,
                            .followsSmallerRatio = true,
                            .invalidFormatWarning = "Vorlit: Invalid format received in SwitchDisplay"},
            .layout = {.portraitBoard = {.at = {0, -35}}},
            // The bet buttons grow under the pointer, and a press leaves them so; a bet step leaves an open card as
            // it stands.
            .ui = {.backKey = Managed::BackKey::Opens,
                   .readsFullscreen = true,
                   .pagesOfDesignHeight = true,
                   .hoverOnly = true,
                   .betRefreshesCard = false},
            .paytable = {.lastSymbolId = 10,
                         .entrySize = {270, 220},
                         .showsLineCount = true,
                         .DescriptionOnlySymbols =
                             {{11, "Line up 3 Bonus Wheel symbols on the payline to trigger the Prize Wheel"},
                              {12, scatter},
                              {13, scatter},
                              {14, scatter}}},
            .gameSounds = {"wheelSpinning", "wheelStop"},
            // A slider at nothing mutes its sources; one moved while the game is silenced for its focus is heard at
            // once and is the mute that the return of focus keeps.
            .slidersMuteSources = true,
            // A "socketState" is logged as the server wrote it.
            .socketStateAsTrueFalse = false,
            .bareBackdrop = "bare-backdrop",
            // The coral and the shell of the upright view stand where the portrait board covers them.
            .bareWhenTall = true};
}

/// Shows each piece of sea life beside the board only in a window that holds it whole: a narrower one would cut it at
/// its side. The pieces drift up and down alone, so how far each reaches from the middle stays the same.
class WholeInWindow : public Component {
public:
    void Keep(Node& piece, float reach) { pieces.push_back({piece, reach}); }

private:
    struct Piece {
        Ref<Node> node;
        float reach;
    };

    void LateUpdate() override {
        const float room = GetNode().Size().x / 2;
        for (Piece& piece : pieces)
            if (piece.node->IsActiveSelf() != (piece.reach <= room)) piece.node->SetActive(piece.reach <= room);
    }

    std::vector<Piece> pieces;
};

/// Sea life for the room that a wide window leaves on both sides.
void BuildSideScenery(Node& scenery) {
    WholeInWindow& whole = scenery.Add<WholeInWindow>();
    const auto drifter = [&](const char* name, const char* sprite, Vec2 at, float size) {
        Image& image = Picture(scenery, name, {.at = at, .size = Vec2(size), .sprite = sprite});
        image.flipX = at.x < 0;
        Tweens::MoveBy(image.GetNode(), {0, size / 12}, size / 220)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::endless, Loop::Yoyo);
        whole.Keep(image.GetNode(), std::abs(at.x) + size / 2);
    };
    drifter("Whale", "whale", {-1230, 160}, 820);
    drifter("Dolphin", "dolphin", {1230, 240}, 700);
    drifter("Fish", "fish/0", {960, -300}, 280);
    drifter("Fish", "fish/1", {1720, 620}, 240);
    drifter("Fish", "fish/2", {-880, 640}, 240);
}

void WriteRules(Node& page) {
    Slot::Heading(page, "FEATURES");
    Slot::Illustrated(page, "symbol/10", "<b>Wild</b> stands in for every symbol but the bonus and the scatters.");
    Slot::Illustrated(page, "symbol/11",
                      "<b>Three bonus symbols</b> on a pay line bring the Prize Wheel: a cash prize, the wheel of "
                      "silver, gold and diamond, the Fishing Bonus or free games.");
    Slot::Illustrated(page, "hook", "<b>Fishing Bonus.</b> Cast your line and keep what you catch.");
    Slot::Illustrated(page, "symbol/12",
                      "<b>Free games.</b> Pick more games or a richer scatter. Each of your scatters pays its value, "
                      "wherever it lands.");
}

} // namespace

void BuildScene(Node& root) {
    const Managed::Client client = Managed::BuildClient(root, GameOptions());
    // Once the link is lost, the quit popup's NO and close take it away no more: its YES is the way out.
    client.popups->declinesOverLostLink = false;
    BuildSideScenery(*client.scenery);
    WriteRules(*client.rules);
    // Upright in every window, the captions of its bar, plates, line count and spin button would be too small to read
    // in a wide one.
    Slot::KeepUprightCaptionsReadable(*client.board->Parent());

    Node& board = *client.board;
    Picture(board, "Frame", {.size = {1002, 822}, .sprite = "frame"});
    const Managed::ReelOptions layout{
        .symbolScales = {1.4f, 1.5f, 1.3f, 1.45f, 1.3f, 1.3f, 1.45f, 1.3f, 1.45f, 1.3f, 1.3f, 1.9f, 1.6f, 1.6f, 1.48f},
        .startSymbol = [](int) { return Random::Range(0, 11); }};
    std::vector<Ref<ImageAnimation>> reelBgs;
    for (int reel = 0; reel < layout.reelCount; ++reel)
        reelBgs.emplace_back(BuildFrames(
            board, fmt::format("Anticipation{}", reel),
            {.at = {float(reel - 1) * layout.cell.x, 0}, .size = layout.cell * Vec2(1, 3), .sprite = "anticipation"},
            true));
    Managed::Reels& reels = Managed::Reels::Build(board, layout);
    Node& cells = board.AddChild("Wins");
    SymbolWins& wins = board.Add<SymbolWins>(cells, board.AddChild("Amounts"), reels, *client.audio);
    root.Add<SlotManager>(client, reels, wins, std::move(reelBgs));
}

} // namespace Platform::Games::SL_QERN
