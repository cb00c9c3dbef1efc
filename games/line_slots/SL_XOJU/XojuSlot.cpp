#include "XojuSlot.h"

namespace Platform::Games::SL_XOJU {

XojuSlot::XojuSlot(const Cabinet& cabinet, SlotOptions options, XojuParts parts)
    : FeatureSlot(cabinet, std::move(options),
                  {.count = {.seconds = 1.5f, .ease = Ease::SmoothStep, .format = "0.##"},
                   .settlesBeforePopups = true,
                   .leastAfterWin = 2}),
      parts(std::move(parts)) {
    bets = std::make_unique<Bets>(*this);
    winLines = std::make_unique<Lines>(*this);
    runs = std::make_unique<Runs>(*this);
}

void XojuSlot::Bets::ReadFeatures(const Json& init) { slot.features = ReadMessage<Features>(init["features"]); }

void XojuSlot::Bets::ShowFirstTexts() { slot.parts.lines->SetLines(slot.initialData.gameData.lines); }

// The texts name multiples of the bet, so a bet change leaves them as they are.
void XojuSlot::Bets::RefreshPays() {
    for (std::size_t entry = 0; entry < std::min(slot.features.paytable.size(), slot.parts.SymbolsText.size()); ++entry)
        slot.parts.SymbolsText[entry]->SetText(fmt::format("BET x {}", slot.features.paytable[entry].payoutMultiplier));
    // The descriptions of the special symbols, by name.
    slot.ui->paytable->PopulateSymbolsPayout(slot.initialData.symbols, slot.LineBet());
}

SpinResult XojuSlot::ReadResult(const Json& message) {
    // An answer that cannot be used ends a run of respins.
    payload = {};
    SpinResult spin = ReadSpin(message, reels->Shape());
    ResultPayload read = ReadMessage<ResultPayload>(message["payload"]);
    const int lines = int(initialData.gameData.lines.size());
    for (const LineWin& win : read.lineWins) {
        Expect(win.lineIndex >= 0 && win.lineIndex < lines, "a known line in every line win");
        spin.wins.push_back({.line = win.lineIndex});
    }
    payload = std::move(read);
    return spin;
}

// Every round, whoever starts it, says so first.
void XojuSlot::PlaySpinPress() {
    Log::Info("StartButtonClicked");
    FeatureSlot::PlaySpinPress();
}

void XojuSlot::OnReelsStarting() { parts.teaser->ResetJackpotAnim(); }

Routine XojuSlot::AfterReelStop(int reel) {
    if (reel == 1) co_await parts.teaser->Tease(JackpotTeaser::CheckHackRowMatches(result.matrix.at(0)));
}

void XojuSlot::Lines::CheckPayoutLineBackend() {
    if (slot.result.winAmount <= 0) {
        const auto isJackpotSymbol = [](int id) { return id >= 1 && id <= 4; };
        const bool rings = std::ranges::any_of(
            slot.result.matrix, [&](const std::vector<int>& row) { return std::ranges::any_of(row, isJackpotSymbol); });
        return slot.audio->PlayWLAudio(rings ? "phone" : "lose");
    }
    if (slot.result.wins.empty()) return slot.audio->StopWLAaudio();
    if (!slot.payload.jackpotTriggered) slot.audio->PlayWLAudio("win");
    for (const Win& win : slot.result.wins) slot.parts.lines->GeneratePayoutLinesBackend(win.line, false);
    if (slot.payload.jackpotTriggered) slot.audio->PlayWLAudio("megaWin");
    for (const Win& win : slot.result.wins)
        for (const Cell cell : slot.parts.lines->CellsOf(win.line)) StartGameAnimation(cell);
}

// A press writes the win as 0.00 before the balance is checked, so a spin refused for it clears the last win too.
void XojuSlot::Lines::ClearWins() {
    FeatureLinesOf::ClearWins();
    slot.parts.lines->ResetLines();
}

Routine XojuSlot::PresentTier(WinTier tier, double /*amount*/) { co_await parts.bigWin->PopulateWin(int(tier)); }

// A result that starts respins during a run starts the run again, after a new lead.
void XojuSlot::Runs::AwardFreeSpins() {
    const auto& respins = slot.payload.respinBonus;
    if (!respins.triggered) return;
    BeginFreeSpinRun();
    slot.ShowRespinsLeft(respins.totalRounds);
    slot.controls.FSBoard_Object->SetActive(true);
    slot.RestartRoutine(FreeSpinRoutine, RespinRun());
}

Routine XojuSlot::Runs::RespinRun() {
    const auto& respins = slot.payload.respinBonus;
    co_await slot.RoundEnd();
    co_await WaitRealtime(respinLead);
    do {
        co_await SpinAndPause();
        slot.ShowRespinsLeft(respins.respinRemaining);
    } while (respins.active && respins.respinRemaining > 0);
    slot.controls.FSBoard_Object->SetActive(false);
    EndFreeSpinRun();
}

void XojuSlot::ShowRespinsLeft(int left) { controls.FSnum_text->SetText(std::to_string(std::max(left, 0))); }

} // namespace Platform::Games::SL_XOJU
