#include "Scene.h"

#include "SlotManager.h"
#include "kit/slot_manager/CoinFountain.h"
#include "kit/slot_manager/FreeSpinControls.h"

namespace Platform::Games::SL_FUVI {
namespace {

const std::string explodes = " explodes and transforms itself and all surrounding symbols into Wilds.";

/// A pushed balance is shown without a word.
SessionOptions GameSession() {
    SessionOptions session = Managed::StrictSession();
    // An expired session is handled as the socket's disconnect, and told with its warning too.
    session.log.expiredAsDisconnect = true;
    // The ping that gives a silent link up is told as an error.
    session.log.gaveUpLevel = Log::Level::Error;
    session.log.balanceSync = "";
    // The background limit closes the link without a word.
    session.log.backgroundTimeout = "";
    // Each stay away runs a check of its own, and a return after the minute tells of the time-out again too.
    session.background.toldAgain = true;
    // The window's focus and pause reach the interface manager, which logs them, silences the sounds and hands the
    // focus back to the session.
    session.background.source = FocusSource::ApplicationViaGame;
    return session;
}

Managed::ClientOptions GameOptions() {
    return {.session = GameSession(),
            // The first layout turns and fits over 0.2 s, as every later one does.
            .orientation = {.halvesMatchAtDesignShape = true, .animatesFirstLayout = true},
            // The bet buttons grow under the pointer, and a press leaves them so; a bet step leaves an open card as
            // it stands.
            .ui = {.keepsWinCaptionInFreeSpins = true,
                   .pagesOfDesignHeight = true,
                   .hoverOnly = true,
                   .betRefreshesCard = false},
            .paytable = {.lastSymbolId = 9,
                         .payLine = "<color=red>{0}</color>  {1}",
                         .showsLineCount = true,
                         .DescriptionOnlySymbols = {{SyringeSymbolId, "\"Virus\"" + explodes},
                                                    {MedKitWildSymbolId, "\"Medical kit\"" + explodes}}},
            .card = {.xSpacing = 300, .autoCloseDuration = 1.5f, .size = {380, 260}}};
}

int StartSymbol(int index) {
    const int symbolId = Random::Range(2, 9);
    return index == 6 && symbolId == 2 ? 8 : symbolId;
}

void BuildScenery(const Managed::Client& client) {
    Node& scenery = *client.scenery;
    Node& mist = Picture(scenery, "Mist",
                         {.anchor = Anchor::BottomEdge,
                          .at = {0, -300},
                          .size = {900, 1000},
                          .sprite = "fx/glow",
                          .color = Rgb(0x8dff4a, 0.3f),
                          .fit = Fit::Stretch})
                     .GetNode();
    ImageAnimation& bgImage = ImageAnimation::Stepped(mist, "mist");
    bgImage.StartOnWake = true;

    const auto lurker = [&](const char* sprite, const Pose& landscape, const Pose& portrait) {
        client.layout->Arrange(Picture(scenery, "Lurker", {.size = {340, 340}, .sprite = sprite}).GetNode(), landscape,
                               portrait);
    };
    // The zombie stands whole between the window's edge and the frame of a 16:9 window.
    lurker("lurker/0", {.at = {-818, -240}, .scale = 0.78f}, {.at = {-290, 240}, .scale = 0.85f});
    lurker("lurker/1", {.at = {815, 40}, .scale = 0.75f}, {.at = {290, 240}, .scale = 0.7f});
}

void WriteRules(Node& page) {
    Slot::Heading(page, "FEATURES");
    Slot::Illustrated(page, "symbol/0", "<b>\"Virus\"</b>" + explodes);
    Slot::Illustrated(page, "symbol/1", "<b>\"Medical kit\"</b>" + explodes);
    Slot::Illustrated(page, "symbol/9", "<b>Wilds</b> stand in for every symbol, and pay by themselves too.");
    Slot::Paragraph(page, "Lines pay from the leftmost reel. Only the highest win of each line is paid.");
}

} // namespace

void BuildScene(Node& root) {
    const Managed::Client client = Managed::BuildClient(root, GameOptions());
    // Once the game is leaving or its link is lost, nothing but YES takes the quit popup away.
    client.popups->declinesOverLostLink = false;
    BuildScenery(client);
    WriteRules(*client.rules);

    Node& board = *client.board;
    Picture(board, "Frame", {.size = {1352, 768}, .sprite = "frame"});
    Managed::Reels& reels = Managed::Reels::Build(
        board, {.reelCount = 5,
                .cell = {256, 232},
                .symbolScales = {1, 1, 1.53f, 1.31f, 1.31f, 1.2111f, 1.26f, 1.211f, 1.27f, 1.08f, 1.08f, 1.28f},
                .startSymbol = StartSymbol});
    ExplodingWins& wins = board.Add<ExplodingWins>(WinLayers(board), reels, *client.audio);
    SlotManager& slotManager = root.Add<SlotManager>(client, reels, wins);
    root.Add<Managed::FreeSpinControls>(client, slotManager);
    // Its coins flip frame by frame, as every frame animation of the game steps.
    Managed::CoinFountainPool::Build(*client.overlays, "CoinFountain",
                                     {.aim = Managed::ThrowByRanges(), .flipsBySteps = true});
}

} // namespace Platform::Games::SL_FUVI
