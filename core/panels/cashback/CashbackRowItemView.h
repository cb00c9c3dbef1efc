/*
 * Declares a table row that is built once and can then be bound to one record after another, with
 * its toggle drawn from the record's status and the claim under way.
 */
#pragma once

#include "core/panels/shared/PanelParts.h"
#include "core/services/api/FeatureRecords.h"

namespace Platform::Core {

/// One day's cashback, which is claimed with the toggle while it is pending.
class CashbackRowItemView : public Component {
public:
    static const std::vector<TableColumn> columns;

    void Build();
    void Bind(const CashbackRecordItem& record, std::function<void(const CashbackRecordItem&)> onClaimed);

private:
    bool IsPending() const { return EqualsIgnoreCase(item.status, "PENDING"); }
    void UpdateToggleState();
    void ClaimReward();
    void HandleClaimed(const std::optional<ClaimCashbackData>& data);
    void HandleRefused(const std::string& message);

    Ref<Label> txtDateTime, txtBets, txtCashback, statusText;
    Ref<Toggle> statusToggle;

    // The row's own copy, whose status it changes after a claim.
    CashbackRecordItem item;
    std::function<void(const CashbackRecordItem&)> onClaimSuccess;
    // True from sending a claim until its answer; meanwhile the toggle is off and cannot be
    // pressed.
    bool isClaiming = false;
};

} // namespace Platform::Core
