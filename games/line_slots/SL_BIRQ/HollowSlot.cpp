#include "HollowSlot.h"

namespace Platform::Games::SL_BIRQ {

HollowSlot::HollowSlot(const Cabinet& cabinet, SlotOptions options, Button& offer)
    : SlotBehaviour(cabinet, std::move(options)), offer(offer) {
    awards = std::make_unique<Awards>(*this);
}

void HollowSlot::Awake() {
    SlotBehaviour::Awake();
    graves = PickBonus::Build(*features, *session, *audio,
                              SixItemPick({.name = "GraveBonus",
                                           .heading = "OPEN THE GRAVES",
                                           .hint = "Each grave may hold a prize, until one holds none",
                                           .itemName = "Grave",
                                           .item = "grave",
                                           .opened = "prize",
                                           .openedEmpty = "over/0"}),
                              {.WriteBack = [this](const PickAnswer& answer) { result.winAmount = answer.winAmount; }});
    gamble = Offering(GambleController::Build(*features, *offer, *session, *audio, CardGambleHost()));
    ui->AddBonusExit(*features->Find("GraveBonus/BonusGame"));
    ui->AddGambleExit(*features->Find("CardGamble/GambleGame"));
}

SpinResult HollowSlot::ReadResult(const Json& message) {
    SpinResult read = ReadSpin(message, reels->Shape());
    read.wins = ReadWins(message);
    read.scatter = Required<Scatter>(message, "scatter");
    read.freeSpin = Required<FreeSpins>(message, "freeSpin");
    read.bonusStop = ReadTriggeredBonus(message);
    return read;
}

Routine HollowSlot::PlayBonus() {
    // Free spins that come with the graves end auto spin as the graves open; the round under way plays on.
    if (result.freeSpin.count > 0 && IsAutoSpin()) runs->StopAutoSpin();
    co_await graves->StartBonus(BetCounter);
    Settle();
}

// A scatter win below the tiers still gets a popup of its own, which counts the round's win, whatever that is.
std::optional<WinTier> HollowSlot::Awards::WinTierOfResult() const {
    if (const std::optional<WinTier> tier = AwardsOf::WinTierOfResult()) return tier;
    if (slot.result.scatter.amount > 0) return WinTier::Scatter;
    return std::nullopt;
}

// A paid round's win is offered to the gamble once auto spin is off, one that awards free spins too: the offer stands
// behind the award until the run's first spin takes it back.
Routine HollowSlot::Tail() {
    const bool paid = !IsFreeSpin();
    co_await SlotBehaviour::Tail();
    if (result.winAmount > 0 && paid && !IsAutoSpin()) gamble->Offer();
}

} // namespace Platform::Games::SL_BIRQ
