/*
 * Drives a round with line wins, an overlay over the reels and free spins. ReadResult checks the
 * message and keeps isOrvelSpin beside the result, PlaceResult puts the matrix on reels and
 * overlay, and Tail shows the wins, settles, then runs popups and awards. The nested helpers reach
 * the shared result, overlay and captions through their slot reference.
 */
#include "CampaignSlot.h"

#include "engine/base/Multiples.h"

namespace Platform::Games::SL_OKRU {

CampaignSlot::CampaignSlot(const Cabinet& cabinet, SlotOptions options, UIManager& ui, OverlayCells& overlay,
                           WinCaptions captions)
    : SlotBehaviour(cabinet, std::move(options)), uiManager(ui), Tempimages(overlay), captions(std::move(captions)) {
    bets = std::make_unique<Bets>(*this);
    reelSteps = std::make_unique<ReelSteps>(*this);
    winLines = std::make_unique<Lines>(*this);
    awards = std::make_unique<Awards>(*this);
    runs = std::make_unique<Runs>(*this);
}

void CampaignSlot::Bets::ShowFirstTexts() {
    // A copy, so lines that replace initialData's later leave this table as it was.
    slot.lineTable = slot.initialData.gameData.lines;
    Log::Info(" Dict count :{}", slot.lineTable.size());
}

void CampaignSlot::Runs::AutoSpin() {
    // Tested before the base call, so a call while auto spin already runs logs nothing.
    if (!slot.IsAutoSpin()) Log::Info("Auto Spin Started");
    RunsOf::AutoSpin();
}

void CampaignSlot::Bets::ChangeBet(bool IncDec) {
    if (slot.runs->ResumesAutoSpin()) return;
    BetsOf::ChangeBet(IncDec);
}

// Undoes the overlay lights and the caption swap that CheckPayoutLineBackend makes; a change to
// one needs its match in the other.
void CampaignSlot::Lines::ClearWins() {
    LinesOf::ClearWins();
    slot.Tempimages->Clear();
    slot.captions.Goodluck_Object->SetActive(true);
    slot.captions.Win_Object->SetActive(false);
}

SpinResult CampaignSlot::ReadResult(const Json& message) {
    SpinResult read = ReadSpin(message, reels->Shape());
    const std::vector<PayLine>& lines = initialData.gameData.lines;
    read.wins = ReadLineWins(message, "wins", int(lines.size()), options.absentWins);
    // A win may cover part of its line but not more: on a line of 5, 3 positions pass and 6 do
    // not.
    for (const Win& win : read.wins) Expect(win.positions.size() <= lines[win.line].size(), "positions along the line");
    Expect(message["features"].IsObject(), "features");
    const auto freeSpin = Required<Wire::FreeSpin>(message["features"], "freeSpin");
    Expect(freeSpin.count >= 0, "a count of free spins");
    read.freeSpin = {.count = freeSpin.count, .isFreeSpin = freeSpin.isFreeSpin};
    // Kept on the slot and not in the SpinResult, so it describes the last message read.
    isOrvelSpin = freeSpin.isOrvelSpin;
    return read;
}

void CampaignSlot::ReelSteps::PlaceResult() {
    slot.reels->Show(slot.result.matrix);
    // The matrix is indexed by row, then reel. Every cell is loaded, since a win may light any of
    // them.
    for (int row = 0; row < slot.reels->Options().rows; ++row)
        for (int reel = 0; reel < slot.reels->Options().reels; ++reel)
            slot.Tempimages->Load({.row = row, .reel = reel}, slot.result.matrix.at(row).at(reel));
}

Routine CampaignSlot::Tail() {
    if (result.winAmount > 0) {
        ShowWinText(result.winAmount);
        audio->PlayWLAudio("winline");
        winLines->CheckPayoutLineBackend();
        // Auto spin goes on at once after the round, so its wins hold for a second first.
        if (IsAutoSpin()) co_await Wait(1);
    }
    PlayFeatureAnimation();
    Settle();
    // Runs for a loss too, so a round that won nothing shows 0.000.
    ShowWinText(result.winAmount);
    co_await awards->CheckWinPopups();
    co_await AwardStep();
}

void CampaignSlot::ShowWinText(double amount) const {
    controls.TotalWin_text->SetText(fmt::format("<size=35>win</size>\n{}", FormatNumber(amount, "F3")));
}

void CampaignSlot::Lines::CheckPayoutLineBackend() {
    std::vector<int> indices;
    for (const Win& win : slot.result.wins) indices.push_back(win.line);
    Log::Info("{}", fmt::join(indices, ","));
    // With no line wins the "good luck" caption stays, even if the round has a win amount.
    if (slot.result.wins.empty()) return;
    const std::vector<PayLine>& lines = slot.lineTable;
    for (const Win& win : slot.result.wins) {
        slot.PayCalculator->DrawLine(win.line);
        // A line that only a later init gave has no rows in the table to log.
        if (win.line < int(lines.size()))
            Log::Info("Payout Line: {0} - {1}", win.line + 1, fmt::join(lines[win.line], ","));
    }
    // Just the number of positions is used, not their values: 3 positions ask for 3 cells of the
    // line. A cell shared by two lines is highlighted twice.
    for (const Win& win : slot.result.wins)
        for (const Cell cell : slot.PayCalculator->CellsOf(win.line, win.positions.size()))
            slot.Tempimages->Highlight(cell);
    slot.WinningsAnim(true);
    slot.captions.Goodluck_Object->SetActive(false);
    slot.captions.Win_Object->SetActive(true);
}

std::optional<WinTier> CampaignSlot::Awards::WinTierOfResult() const {
    const double win = slot.result.winAmount, bet = slot.TotalBet();
    // The higher tier is tested first, because a win of 10 times the bet also reaches 5 times.
    // With a total bet of 2, a win of 20 is Mega, 12 is Big and 8 has no tier.
    if (ReachesMultiple(win, 10, bet)) return WinTier::Mega;
    if (ReachesMultiple(win, 5, bet)) return WinTier::Big;
    return std::nullopt;
}

// One auto round follows the last in the same frame; the spins of a free run, and a round that failed, 0.2 s apart.
float CampaignSlot::PauseAfterRound(bool failed) const { return failed || IsFreeSpin() ? 0.2f : 0; }

} // namespace Platform::Games::SL_OKRU
