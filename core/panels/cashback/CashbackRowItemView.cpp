/*
 * Shows one cashback record and lets the player claim it. The toggle is on while the record can be
 * claimed, so switching it off is the claim. ClaimReward sends it, and the answer ends in
 * HandleClaimed or HandleRefused, which both clear isClaiming and redraw the toggle from the
 * record's status. Build must come before Bind, which may run again with another record.
 */
#include "core/panels/cashback/CashbackRowItemView.h"

#include "core/panels/cashback/CashbackTexts.h"
#include "core/panels/shared/PanelTexts.h"
#include "core/services/Services.h"
#include "core/ui/UIManager.h"

namespace Platform::Core {

namespace {

constexpr std::string_view tag = "CashbackRowItemView";

} // namespace

// Each column's start and end are fractions of the row's width. Build takes them by position, so
// the order must stay.
const std::vector<TableColumn> CashbackRowItemView::columns{
    {"Date", 0.02f, 0.22f}, {"Bets", 0.25f, 0.48f}, {"Cashback", 0.5f, 0.73f}, {"Status", 0.79f, 0.96f}};

void CashbackRowItemView::Build() {
    Node& row = GetNode();
    TableRow(row, 112);
    txtDateTime = Cell(row, "Date", columns[0]);
    txtDateTime->SetMarkup(true);
    txtDateTime->GetNode().SetHeight(96);
    txtBets = Cell(row, "Bets", columns[1], TextRole::Strong);
    txtCashback = Cell(row, "Cashback", columns[2], TextRole::Amount);
    txtCashback->SetFontSize(46);

    Node& status = Group(row, "Status", columns[3].Across(76));
    status.Add<Image>(Color::Clear);
    statusToggle = status.Add<Toggle>();
    statusToggle->feedback.disabled = Color::White;
    const ButtonStyle claim = ButtonStyle::Solid(Rgb(0x22b455));
    // The on look is the "CLAIM" button; the off look is a box with the status in words.
    statusToggle->onLook =
        Panel(status, "Claim", {.anchor = Anchor::Fill, .radius = Shape::round, .style = claim.shape});
    Text(*statusToggle->onLook, "Text", {.anchor = Anchor::Fill, .text = "CLAIM", .fontSize = 34, .style = claim.text});
    statusToggle->offLook = Ui::Box(status, "Settled", Surface::Well);
    statusText = FromOutside(Ui::Muted(*statusToggle->offLook, "Text", {.anchor = Anchor::Fill, .size = {-24, 0}}));
    // Fires for the player's change alone, because UpdateToggleState sets the toggle without
    // notice. Otherwise ClaimReward would set itself off again.
    statusToggle->onValueChanged.Add(this, [this] { ClaimReward(); });
}

void CashbackRowItemView::Bind(const CashbackRecordItem& record,
                               std::function<void(const CashbackRecordItem&)> onClaimed) {
    // A claim under way outlasts a visit to the other tab, so that it cannot be sent twice.
    isClaiming = isClaiming && record.feature_id == item.feature_id;
    // Replaced only after the check above, which needs the old record's id.
    item = record;
    onClaimSuccess = std::move(onClaimed);
    txtDateTime->SetText(CashbackTexts::FormatDateTime(item.date));
    txtBets->SetText(FormatNumber(item.bets, "N2"));
    txtCashback->SetText(FormatNumber(item.rewardValue, "N2"));
    UpdateToggleState();
}

void CashbackRowItemView::UpdateToggleState() {
    const bool claimable = IsPending() && !isClaiming;
    statusToggle->SetOnWithoutNotify(claimable);
    statusToggle->SetInteractable(claimable);
    // A pending record gets here with its text hidden, unless its claim is under way. Other
    // statuses are shown as words.
    statusText->SetText(IsPending() ? "Claiming..." : TitleCasedType(ToLower(item.status)));
}

void CashbackRowItemView::ClaimReward() {
    // A record without an id cannot be claimed: no request is sent, and the update below switches
    // the toggle back on.
    isClaiming = !item.feature_id.empty();
    UpdateToggleState();
    if (!isClaiming) return;
    PlatformLogger::Log(tag, "Claiming cashback ID: " + item.feature_id);
    const auto answered = [this](const std::optional<ClaimCashbackData>& data) {
        // Only an explicit false is a refusal. An answer without data, or without that flag,
        // counts as claimed.
        if (data && data->success == false) HandleRefused(data->message);
        else HandleClaimed(data);
    };
    const auto failed = [this](const ApiError& error) { HandleRefused(error.ForLog()); };
    ApiManager::Instance()->ClaimCashback(item.feature_id).Then(this, answered, failed);
}

void CashbackRowItemView::HandleClaimed(const std::optional<ClaimCashbackData>& data) {
    isClaiming = false;
    // Changed locally, so the row shows it without loading the records again.
    item.status = "CLAIMED";
    PlatformLogger::LogSuccess(tag, "Cashback claimed successfully: " + (data ? FormatNumber(data->amount) : ""));
    UpdateToggleState();
    UserSession::Instance()->FetchUserMe();
    UIManager::Instance()->ShowToast("Cashback claimed successfully", 2);
    // Hands over the changed record. Bind must have been given a real function, as calling an
    // empty std::function throws.
    onClaimSuccess(item);
}

void CashbackRowItemView::HandleRefused(const std::string& message) {
    isClaiming = false;
    PlatformLogger::LogError(tag, "Failed to claim cashback: " + message);
    // The status is still pending, so this makes the toggle claimable again.
    UpdateToggleState();
    UIManager::Instance()->ShowToast(FirstNotEmpty({message, "Failed to claim cashback"}), 2.5f);
}

} // namespace Platform::Core
