#pragma once

#include "core/panels/jackpot/JackpotTier.h"
#include "core/panels/shared/PanelParts.h"
#include "core/services/realtime/JackpotRecords.h"

namespace Platform::Core {

/// A winner of a jackpot tier, projected or past.
class JackpotRowItemView : public Component {
public:
    /// Order, player, tier and bonus; with `dated`, a date after them.
    static const std::vector<TableColumn>& Columns(bool dated);
    /// "Marigold" gives "Mar***".
    static std::string MaskUsername(std::string_view name);

    void Build();
    void BindLeaderboard(const JackpotProjectedWinnerData& winner, JackpotTierType tier);
    void BindPastRecord(const JackpotWinnerItemData& winner, JackpotTierType tier);

private:
    void Bind(const JackpotPlacing& placing, std::string_view name, JackpotTierType tier, bool dated);

    Ref<Label> rankText, nameText, bonusText, dateText;
    Ref<Image> tierImage;
};

} // namespace Platform::Core
