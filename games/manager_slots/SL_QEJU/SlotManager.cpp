/*
 * Runs a round of the slot and shows its outcome. `ReadPayload` stores the answer in `payload`,
 * `OnResultLaid` takes the coins from it once the symbols lie on the reels, and `PresentWins`
 * plays the wins, rockets, crackers and bonus in that order. A bonus board spins through `Respin`,
 * which hands out the same `payload`, so whatever is needed of the first answer has to be read
 * before the bonus starts. The jackpot plates are worked out apart from the rounds, from the
 * init's multipliers and the current bet.
 */
#include "SlotManager.h"

#include "FrameAnimation.h"
#include "engine/base/Multiples.h"

#include "kit/slot_manager/UIManager.h"

namespace Platform::Games::SL_QEJU {
namespace {

struct Reels {
    std::vector<std::vector<std::string>> reels;
};
RECORD(Reels, reels)

struct JackpotSetup {
    JackpotMultipliers jackpotMultipliers;
};
RECORD(JackpotSetup, jackpotMultipliers)

struct InitFeatures {
    JackpotSetup jackpots;
};
RECORD(InitFeatures, jackpots)

struct Init {
    // The nesting mirrors the path features, jackpots, jackpotMultipliers in the init, so the
    // names of the fields have to match its keys.
    InitFeatures features;
};
RECORD(Init, features)

double First(const std::vector<double>& factors) { return factors.empty() ? 0 : double(float(factors.front())); }

constexpr float coinSpeed = 5;
constexpr float winSpeed = 10;

std::string FramesOfSymbol(int symbolId) { return fmt::format("frames/{}", symbolId); }

} // namespace

void CoinWins::Animate(const std::vector<Cell>& cells) {
    // Coins are passed over because `OnResultLaid` has already started their frames at the slower
    // `coinSpeed`. A cell that two lines share comes twice, and its frames are simply loaded
    // again.
    for (const Cell cell : cells)
        if (reels->Has(cell) && !IsBonusCoin(reels->ShownSymbol(cell)))
            PlayWinSymbolAnimation(cell, reels->ShownSymbol(cell));
}

void CoinWins::PlayWinSymbolAnimation(Cell cell, int symbolId) {
    Load(reels->ResultImage(cell).Require<Image>(), FramesOfSymbol(symbolId), winSpeed, true);
}

void CoinWins::ResetCell(Cell cell) { StopSymbol(cell); }

void CoinWins::StopSymbol(Cell cell) {
    // A cell that has never been animated has no `ImageAnimation`, and one in state NONE has
    // nothing to stop; both keep their picture.
    if (ImageAnimation* frames = reels->ResultImage(cell).Get<ImageAnimation>();
        frames && frames->State() != ImageState::NONE) {
        frames->StopAnimation();
        // The animation leaves its last frame on the image, so the symbol's own picture is put
        // back, after the stop so that no frame can replace it.
        reels->Show(cell, reels->ShownSymbol(cell));
    }
}

SlotManager::SlotManager(const Managed::Client& client, Managed::Reels& reels, CoinWins& coinWins,
                         RocketManager& rockets, BonusManager& bonus, WinPopup& winPopup)
    : Managed::SlotManager(client, reels, coinWins,
                           {.reelStartGap = 0.1f,
                            .refusalWait = 1,
                            .resultWait = 0.1f,
                            .resultIds = {"ResultData"},
                            .stakeWait = 0.2f,
                            // One sound as the reels start and one once they have all stopped, which the wins play.
                            .spinCue = "",
                            .reelStopCue = ""}),
      wins(coinWins), rocketManager(rockets), bonusManager(bonus), popup(winPopup) {
    // The label is made under every cell's image, coin or not, because any cell may show a coin
    // later; `OnResultLaid` finds it by the name "Value".
    for (const Cell cell : reels.Cells())
        Title(reels.ResultImage(cell), "Value",
              {.at = {0, -6}, .size = {150, 60}, .fontSize = 46, .color = Rgb(0xfff3c0)});
}

double SlotManager::BetValue() const {
    const std::vector<double>& bets = client.ui->InitialData().gameData.bets;
    const int index = client.ui->BetCounter();
    // An index outside the list, or a list that is still empty, gives a bet of 0, and with it
    // jackpots of 0.
    return index >= 0 && index < std::ssize(bets) ? bets[std::size_t(index)] : 0;
}

const std::vector<double>* SlotManager::Multipliers(const std::string& tier) const {
    // The names are matched in capitals. The pointers lead into the member `jackpots`, so a caller
    // sees the multipliers of the latest init.
    const std::map<std::string, const std::vector<double>*> byTier{
        {"MINI", &jackpots.MINI}, {"MINOR", &jackpots.MINOR}, {"MAJOR", &jackpots.MAJOR}, {"GRAND", &jackpots.GRAND}};
    const auto found = byTier.find(tier);
    return found == byTier.end() ? nullptr : found->second;
}

double SlotManager::JackpotValue(const std::string& tier) const {
    const std::vector<double>* factors = Multipliers(tier);
    // A multiplier of 20 at a bet of 0.5 gives 10. An unknown tier or an empty list of multipliers
    // gives 0.
    return factors ? First(*factors) * BetValue() : 0;
}

void SlotManager::OnInit(const Json& message) {
    Log::Info("Initial Data Received");
    Log::Info("Size Reduced");
    jackpots = ReadMessage<Init>(message).features.jackpots.jackpotMultipliers;
    // No bet has the index -1, so `LateUpdate` writes the plates again even if the bet stayed the
    // same while the multipliers changed.
    shownBet = -1;
}

// The jackpots are multiples of the bet, so they follow it.
void SlotManager::LateUpdate() {
    // Before the init is applied this leaves without noting the bet, so the first update after it
    // still writes the plates.
    if (client.ui->BetCounter() == shownBet || !client.session->IsInitialized()) return;
    shownBet = client.ui->BetCounter();
    // A plate reads its prize as it is, in the plain form of a number: a multiplier that single precision cannot hold
    // shows the few billionths that it puts on the multiple of the bet.
    const auto text = [this](const char* tier) { return FormatNumber(JackpotValue(tier)); };
    client.jackpots->UpdateJackpotDisplay({.miniJackpot = text("MINI"),
                                           .minorJackpot = text("MINOR"),
                                           .majorJackpot = text("MAJOR"),
                                           .grandJackpot = text("GRAND")});
}

Managed::SymbolGrid SlotManager::ReadGrid(const Json& message) {
    const Result<Reels> read = message["payload"].As<Reels>();
    // A payload that cannot be read as reels gives an empty grid instead of an error.
    return read ? Managed::SymbolGrid(read->reels) : Managed::SymbolGrid();
}

Managed::Wins SlotManager::ReadPayload(const Json& message) {
    Log::Info("Result Data Received");
    payload = ReadMessage<Payload>(message);
    Managed::Wins read{.winAmount = payload.win};
    for (const WinningCombination& combination : payload.winningCombinations) {
        Managed::LineWin line;
        // Positions that name no cell are dropped, but their line is kept, if need be with no
        // cells at all.
        for (const std::vector<int>& position : combination.positions)
            if (const std::optional<Cell> cell = CellOf(position)) line.matchedPositions.push_back(*cell);
        read.lineWins.push_back(std::move(line));
    }
    return read;
}

Task<Payload> SlotManager::Respin() {
    // The stake is sent as the index of the bet, not as its amount. The caller gets a copy of
    // `payload`, so the next answer does not change what it holds.
    co_await RequestOutcome("SPIN", {{"betIndex", client.ui->BetCounter()}});
    co_return payload;
}

// The symbols' frames of a spin stop as the next begins.
void SlotManager::OnRoundStart() {
    for (const Cell cell : reels->Cells()) wins->StopSymbol(cell);
}

Routine SlotManager::StartSpin() {
    client.audio->Play("SpinStarts");
    co_await Managed::SlotManager::StartSpin();
}

// Each coin of the result shows its value, plays its frames from the moment it lands, and goes to the rockets.
void SlotManager::OnResultLaid() {
    // Without this, the coins of the last spin would fire their rockets again.
    coins.clear();
    for (const Cell cell : reels->Cells()) {
        Node& image = reels->ResultImage(cell);
        // The labels stay with the cells from spin to spin, so all are emptied before the new
        // values are written.
        if (Node* value = image.Find("Value")) value->Get<Label>()->SetText("");
        if (const int symbol = reels->ShownSymbol(cell); IsBonusCoin(symbol))
            Load(image.Require<Image>(), FramesOfSymbol(symbol), coinSpeed, true);
    }
    for (const BonusSymbolsInMatrix& coin : payload.bonusSymbolsInMatrix) {
        const std::optional<Cell> cell = CellOf(coin.position);
        if (!cell || !reels->Has(*cell)) continue;
        reels->ResultImage(*cell).Find("Value")->Get<Label>()->SetText(PlainAmount(coin.value));
        // The colour comes from the symbol that the reel shows. A coin of no cracker's colour
        // still shows its value but is not handed to the rockets.
        if (const std::optional<Colour> colour = ColourOfCoin(reels->ShownSymbol(*cell)))
            coins.push_back({.cell = *cell, .colour = *colour, .value = coin.value});
    }
}

Routine SlotManager::CountBalance(double to) {
    Managed::UIManager& ui = *client.ui;
    ui.UpdateBalance(to, true);
    // The new balance is noted at once and nothing here is waited for, so the round goes on while
    // the display counts.
    ui.currentBalance = to;
    co_return;
}

Routine SlotManager::TellRefusal() {
    client.popups->LowBalPopup();
    co_await Wait(round.refusalWait);
}

Routine SlotManager::PresentWins() {
    Managed::UIManager& ui = *client.ui;
    client.audio->Play("SpinStops");
    std::vector<Cell> cells;
    for (const Managed::LineWin& line : outcome.wins.lineWins)
        cells.insert(cells.end(), line.matchedPositions.begin(), line.matchedPositions.end());
    wins->Animate(cells);
    ui.UpdateWin(payload.win, false);
    const double bet = BetValue();
    // At a bet of 2, a win of 10 opens no popup, 20 opens the big one and 40 the epic one. The
    // balance moves on after the popup has closed.
    if (ExceedsMultiple(payload.win, 7, bet) && !ReachesMultiple(payload.win, 15, bet))
        co_await popup->PopulateWin(WinPopup::Kind::Big, payload.win);
    else if (ExceedsMultiple(payload.win, 15, bet)) co_await popup->PopulateWin(WinPopup::Kind::Epic, payload.win);
    // An answer without a balance is made up for here: 100 on display and a win of 5 give 105.
    const double balance = payload.balance.value_or(ui.currentBalance + payload.win);
    co_await CountBalance(balance);

    if (!coins.empty()) {
        co_await rocketManager->RocketAnimation(coins);
        // Each colour's flag of the answer tells its cracker whether to burst, whatever the bonus's own state says.
        co_await rocketManager->CrackerAnimation(coins, payload.bonusGame.features);
        co_await Wait(1);
    }
    bool wasBonusActive = false;
    if (payload.bonusGame.isActive) {
        const BonusFlags& flags = payload.bonusGame.features;
        // This has to be settled before the next statement, which replaces `payload`, and the
        // flags that `flags` refers to, with the bonus's last answer.
        wasBonusActive = std::ranges::any_of(colours, [&flags](Colour colour) { return flags.Has(colour); });
        payload = co_await bonusManager->BonusStarted(payload);
    }
    co_await Wait(0.7);
    if (wasBonusActive) co_await popup->PopulateWin(WinPopup::Kind::Total, payload.totalWin);
    // From here on `payload` may be the bonus's answer, so the win field now takes the total in
    // place of the spin's own win.
    ui.UpdateWin(payload.totalWin, false);
    if (payload.balance) co_await CountBalance(*payload.balance);
}

} // namespace Platform::Games::SL_QEJU
