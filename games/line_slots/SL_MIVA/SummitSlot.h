#pragma once

#include "PayTable.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_MIVA {

/// The summit's round: the rows are the lines. A winning row sparkles, then lights its entries of the pay table and
/// animates its cells. Free spins bring the night sky and its music.
class SummitSlot : public SlotBehaviour {
public:
    SummitSlot(const Cabinet& cabinet, PayTable& table, Label& rows);

private:
    void Awake() override;
    void ReadFeatures(const Json& init) override;
    void ShowFirstTexts() override { line_text->SetText(std::to_string(LineCount())); }
    void RefreshPays() override;
    void ClearWins() override;
    Json SpinRequest() const override;
    SpinResult ReadResult(const Json& message) override;
    Routine Tail() override;
    void ShowFreeSpinsLeft(int left, int total) override;
    Routine ShowRows();
    void ShowNight(bool on);

    Ref<PayTable> table;
    Ref<Label> line_text;
    Ref<Image> Bg;
    std::array<Ref<Node>, 3> sparkleAnim;
    Features initFeatures;
    std::vector<PaySymbol> paySymbols;
    std::vector<Winning> winnings;
    bool isNight = false;
};

} // namespace Platform::Games::SL_MIVA
