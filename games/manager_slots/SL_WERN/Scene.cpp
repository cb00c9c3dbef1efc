#include "Scene.h"

#include "Paytable.h"
#include "SlotManager.h"
#include "kit/feature_slot/SocketManager.h"

namespace Platform::Games::SL_WERN {
namespace {

Managed::ClientOptions GameOptions() {
    Managed::ClientOptions options{
        .session = Featured::FeatureSession(),
        .addSession = [](Node& root, const SessionOptions& session) -> Session& {
            return root.Add<Featured::SocketManager>(session);
        },
        .layout = {.landscapeBoard = {.at = {0, -10}}, .portraitBoard = {.at = {0, -60}, .scale = 0.92f}},
        .ui = {.rapidStopCooldown = 0, .showsJackpots = false, .showsSpeedButton = false},
        .paytable = {.lastSymbolId = -1},
        .card = {.xSpacing = 330, .autoCloseDuration = 1.5f, .size = {380, 200}},
        .gameSounds = {"coinLand", "bonusHit", "bonusComplete", "WheelArrowTick", "WheelArrowStop", "WheelBlackOverlay",
                       "BigWin", "normalWin"}};
    return options;
}

/// Every second picture of an idle strip is the blank between symbols.
int StartSymbol(int index) { return index % 2 == 1 ? 0 : Random::Range(1, 8); }

} // namespace

void BuildScene(Node& root) {
    const Managed::Client client = Managed::BuildClient(root, GameOptions());
    Node& board = *client.board;
    Picture(board, "Frame", {.size = {1000, 760}, .sprite = "frame"});
    Managed::Reels& reels = Managed::Reels::Build(board, {.reelCount = 3,
                                                          .rowCount = 3,
                                                          .cell = {300, 220},
                                                          .artScale = 0.78f,
                                                          .symbolScales = {1, 1.15f, 1, 1, 1, 0.87f, 0.87f, 1.1f},
                                                          .startSymbol = StartSymbol});
    ReelWins& wins = board.Add<ReelWins>(board, reels, *client.audio);
    BonusManager& bonus = client.features->Add<BonusManager>(*client.features, client);
    WinPresentation& popups = client.winPopups->Add<WinPresentation>(*client.winPopups, client);
    SlotManager& slotManager = root.Add<SlotManager>(client, reels, wins, bonus, popups);
    root.Add<Paytable>(*client.rules, client, slotManager);
}

} // namespace Platform::Games::SL_WERN
