/*
 * Builds and fills the two kinds of item in the Level Up panel: the card of a level's reward and
 * the row of a daily task. Build runs once, makes the parts for all states and wires the claim
 * button; Setup then writes the data and switches each part on or off, so it can be called again
 * on the same item. The claim action arrives through Setup and is kept in onClaim until the button
 * is pressed.
 */
#include "core/panels/levels/LevelUpRows.h"

namespace Platform::Core {

namespace {

// The pictures are numbered from 0 to 4, so the card at index 7 shows picture 2.
constexpr int rewardPictures = 5;

Button& ClaimButton(Node& parent, const Place& place) {
    return Ui::PrimaryButton(
        parent, "Claim", {.anchor = place.anchor, .at = place.at, .size = place.size, .text = "CLAIM", .fontSize = 34});
}

} // namespace

void LevelUpRewardItemView::Build() {
    Node& card = GetNode();
    card.SetSize({340, 580});
    plate = Ui::Card(card, "Plate");
    levelText = FromOutside(Ui::Heading(card, "Level", {.anchor = Anchor::Top, .at = {0, -28}, .size = {300, 64}}));
    Node& prize =
        Showpiece(card, "Prize", "panels/reward/0", {Anchor::Top, {0, -124}, {180, 180}}, Look::Current().gold);
    // Kept so that Setup can replace picture 0 by the card's own.
    rewardImage = prize["Picture"].Require<Image>();
    rewardCoinText = FromOutside(
        Ui::Amount(card, "Coins", {.anchor = Anchor::Top, .at = {0, -334}, .size = {300, 64}, .fontSize = 52}));
    nextLevelXpText = Ui::Muted(card, "Xp", {.anchor = Anchor::Top, .at = {0, -400}, .size = {300, 44}});

    // The two marks and the button share one place, which works because Setup shows just one of
    // them.
    const Place state{Anchor::Bottom, {0, 32}, {270, 80}};
    claimedObject = StatusMark(card, "Claimed", state, "circle-check", "Claimed", &Look::good);
    progressIconObject = StatusMark(card, "Locked", state, "lock", "Locked", &Look::muted);
    claimButton = ClaimButton(card, state);
    // Added once, here. The handler reads onClaim at the press, so a later Setup changes the
    // action without adding a second handler.
    claimButton->onClick.Add(this, [this] { onClaim(); });
}

void LevelUpRewardItemView::Setup(const LevelUpRewardData& reward, int index, Action claim) {
    onClaim = std::move(claim);
    levelText->SetText("Level " + reward.level);
    rewardImage->SetSprite(fmt::format("panels/reward/{}", index % rewardPictures));
    rewardCoinText->SetText(FirstNotEmpty({reward.rewardValue, "0"}) + " Coin");
    // A reward that names no XP hides the line instead of showing "+0 XP".
    nextLevelXpText->GetNode().SetActive(reward.nextLevelXp >= 1);
    nextLevelXpText->SetText(fmt::format("+{} XP", reward.nextLevelXp));

    // Claimed wins over available: a reward with both flags shows the mark and no button. With
    // neither flag it shows the lock.
    const bool isReady = reward.isAvailable && !reward.isClaimed;
    claimedObject->SetActive(reward.isClaimed);
    claimButton->GetNode().SetActive(isReady);
    progressIconObject->SetActive(!reward.isAvailable && !reward.isClaimed);
    Ui::SetSurface(*plate, isReady ? Surface::Highlight : Surface::Card);
}

void DailyTaskItemView::Build() {
    Node& row = GetNode();
    plate = TableRow(row, 120);
    // Each text is placed from the middle of the row's left edge, so +24 and -24 give the upper
    // and lower line. Long text ends in an ellipsis and does not run into the next column.
    const auto line = [&](const char* name, TextRole role, Vec2 at, float width, Align align) -> Label& {
        return FromOutside(
            Ui::Write(row, name, role,
                      {.anchor = Anchor::Left, .at = at, .size = {width, 48}, .align = align, .ellipsis = true}));
    };
    Picture(row, "Icon", {.anchor = Anchor::Left, .at = {26, 0}, .size = {88, 88}, .sprite = "panels/task"});
    titleText = line("Title", TextRole::Strong, {138, 24}, 450, Align::Left);
    descriptionText = line("Description", TextRole::Muted, {138, -24}, 450, Align::Left);
    progressNumericText = line("Progress", TextRole::Muted, {610, 22}, 340, Align::Left);
    progressPercentText = line("Percent", TextRole::Strong, {950, 22}, 110, Align::Right);
    fillBarImage = Ui::Progress(row, "Bar", {.anchor = Anchor::Left, .at = {610, -24}, .size = {450, 24}});
    coinIcon =
        Picture(row, "Coin", {.anchor = Anchor::Left, .at = {1120, 0}, .size = {56, 56}, .sprite = "panels/coin"})
            .GetNode();
    rewardCoinText = line("Reward", TextRole::Amount, {1188, 0}, 170, Align::Left);
    rewardCoinText->SetFontSize(44);

    const Place state{Anchor::Right, {-30, 0}, {260, 80}};
    claimedObject = StatusMark(row, "Claimed", state, "circle-check", "Claimed", &Look::good);
    inProgressObject = StatusMark(row, "InProgress", state, "hourglass", "In progress", &Look::gold);
    notYetStartedObject = StatusMark(row, "NotStarted", state, "circle", "Not started", &Look::muted);
    claimButton = ClaimButton(row, state);
    claimButton->onClick.Add(this, [this] { onClaim(); });
}

void DailyTaskItemView::Setup(const DailyTaskData& task, Action claim) {
    onClaim = std::move(claim);
    titleText->SetText(task.title);
    descriptionText->SetText(task.description);

    // A task without progress takes the default values of DailyTaskProgress.
    const auto [status, value] = task.userProgress.value_or(DailyTaskProgress{});
    // At least 1, because the value is divided by it below. A missing condition counts as 1 too.
    const int count = task.condition ? std::max(task.condition->count, 1) : 1;
    // With 3 of 4 the ratio is 0.75, so the bar is three quarters full and the text says 75%. With
    // 5 of 4 the bar and percentage stop at 100%, while the progress text still shows the 5.
    const double ratio = std::clamp(value / count, 0.0, 1.0);
    fillBarImage->SetFillAmount(float(ratio));
    progressNumericText->SetText(fmt::format("Progress: {}/{}", FormatNumber(value), count));
    // Halves go to the even number: 1 of 8 is 12.5 and shows as 12%.
    progressPercentText->SetText(FormatNumber(RoundHalfEven(ratio * 100)) + "%");
    const std::string experience = task.xpReward >= 1 ? fmt::format("{} XP", task.xpReward) : "";
    // XP stands in when there is no reward value; with neither, the label is blank. The coin goes
    // with the reward value alone.
    rewardCoinText->SetText(FirstNotEmpty({task.rewardValue, experience}));
    coinIcon->SetActive(!task.rewardValue.empty());

    claimedObject->SetActive(status == "claimed");
    claimButton->GetNode().SetActive(status == "completed");
    inProgressObject->SetActive(status == "in_progress");
    // Takes in every status not named above, an empty or unknown one included, so that a row is
    // never left without a mark.
    notYetStartedObject->SetActive(status != "claimed" && status != "completed" && status != "in_progress");
    Ui::SetSurface(*plate, status == "completed" ? Surface::Highlight : Surface::Row);
}

} // namespace Platform::Core
