#pragma once

#include "Paytable.h"
#include "Reels.h"

namespace Platform::Games::SL_SV {

namespace InitDataConverter {

/// Throws without a bet or a symbol.
Slot::GameConfig ConvertToGameConfig(const InitData& init);
/// "row,col"; empty for anything else.
std::optional<std::pair<int, int>> TryParseCell(const std::string& cell);
/// Throws without a matrix.
Slot::SpinResult ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                                   const Slot::GameConfig& config);

} // namespace InitDataConverter

/// The server's ids of the symbols that the game knows by name, read from its symbol table: "wild", "mystery",
/// "bluecoin", "yellowcoin" and "redcoin", in any letter case, the last of a name holding. The game draws them, sends
/// coins to their pigs and lays out its pages by its own ids; a server that numbers them otherwise has its ids taken
/// over to the game's where they come in.
struct NamedSymbols {
    static NamedSymbols Read(const std::vector<Presenter::ServerSymbolInfo>& symbols);
    /// The game's own id for the server's; another symbol's stands, unless a named symbol took it.
    int Own(int id) const;
    /// The symbol table, the grid, the lines, the reveals and the coins in the game's own ids.
    void TakeOver(std::vector<Presenter::ServerSymbolInfo>& symbols) const;
    void TakeOver(Slot::SpinResult& result, ServerPayload& payload) const;

    /// The server's id of each, by the game's own.
    std::map<int, int> serverIds = {{Symbols::wild, Symbols::wild},
                                    {Symbols::mystery, Symbols::mystery},
                                    {Symbols::blueCoin, Symbols::blueCoin},
                                    {Symbols::yellowCoin, Symbols::yellowCoin},
                                    {Symbols::redCoin, Symbols::redCoin}};
};

/// The symbol card: for the wild the server's description as it stands, or the game's own words without one; for any
/// other symbol the payouts at the bet, five of a kind first, or nothing.
Slot::CardContent SetupCardContent(const Slot::SymbolInfo* symbol, int symbolId, int wildSymbolId,
                                   const std::string& description, double bet);

/// The meter-and-coin round: coins feed the pigs while the reels land, pig features that the server names start free
/// spins that are never extended, and awarded jackpot tiers are cleared from their panels after the wins.
class GameManager final : public Presenter::GameManager {
public:
    GameManager(const Slot::Client& client, SlotView& reels, Slot::WinPopup& winPopup, PigMeterController& pigMeters,
                Paytable paytable);

    /// The round under way, or the one that the last trigger latched.
    const FreeSpinRound& PigRound() const { return pigRound; }
    /// Plays while a free spin turns; its reels land only after it. The pigs' popups of the round's first spin.
    std::function<Routine()> spinIntro;
    /// Each free spin, as its reels start turning.
    std::function<void()> freeSpinStarted;
    /// A stop press in free spins also cuts the pigs' popups short.
    std::function<void()> stopIntro;

    void RequestStop() override;

private:
    Slot::GameInit ReadInit(const Json& message) override;
    Slot::SpinResult ReadSpin(const Json& message, Presenter::ResultFeatures& found) override;
    int AwardedSpins(const Slot::SpinResult& result, const Presenter::ResultFeatures& found) const override;
    Slot::CardContent DescribeSymbol(int symbolId) const override;
    Routine TurnReels(std::optional<Answer<Json>> answer) override;
    void OnInitialized() override;
    void OnBetChanged() override;
    void OnResultArrived() override;
    Routine PresentResult() override;
    /// A win holds the controls from the landing until its popup has gone, the first pass and its pause included.
    bool HoldsRounds() const override { return isPresentingWin; }
    void EndFailedRound(const RoundFailure& failure) override;
    /// The pig features that the server names start a round, unless one runs: it is never extended.
    void LatchFreeSpinTrigger(const Slot::SpinResult& result, Presenter::ResultFeatures& found);
    /// After the wins: awarded tiers leave their panels, or the server's collections are checked.
    Routine ProcessSpecialFeaturesAfterWin();

    const Ref<SlotView> reelView;
    const Ref<PigMeterController> pigMeters;
    Paytable paytable;
    std::optional<ServerFeatures> initFeatures;
    ServerPayload payload;
    NamedSymbols named;
    FreeSpinRound pigRound;
    int latched = 0;
    bool isPresentingWin = false;
};

} // namespace Platform::Games::SL_SV
