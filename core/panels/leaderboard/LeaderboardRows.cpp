/*
 * Builds and fills the pieces of the leaderboard panel: the podium places, the ranked rows, the
 * reward tiers and the player's reward records. Each piece is built once, which creates its nodes
 * and keeps the texts and images that change; binding then only writes into those, so building has
 * to come first. Podium places and ranked rows both keep a name text and a score text. Podium
 * places and reward tiers take their colours from the same list.
 */
#include "core/panels/leaderboard/LeaderboardRows.h"

#include "core/panels/shared/PanelTexts.h"
#include "core/services/PlatformUtils.h"

namespace Platform::Core {

namespace {

/// Gold, silver, bronze, and two for the ranks after them.
constexpr std::array rankColors{Rgb(0xf5b81c), Rgb(0xa9b8d0), Rgb(0xd9793a), Rgb(0x38a8f0), Rgb(0x34c98a)};

} // namespace

// The gradient is set in both cases: a row that showed the current user before would otherwise
// stay golden for the next player.
void RankedPlayer::SetPlayer(const LeaderboardRankItem& player, bool isCurrentUser) const {
    usernameText->SetText(player.value);
    usernameText->SetGradient(isCurrentUser ? std::optional(BaseCanvasView::DefaultGoldenGradient) : std::nullopt);
    scoreText->SetText(FormatNumber(player.score, "0.###"));
}

TopRankSlot TopRankSlot::Build(Node& podium, int rank) {
    constexpr std::array places{0.f, -256.f, 256.f};
    constexpr std::array heights{330.f, 250.f, 190.f};
    // The rank has to be 1, 2 or 3, as it indexes arrays of three. Rank 2 gives index 1: the step
    // stands 256 left of the middle and is 250 high. Rank 0 would wrap round to a huge index.
    const std::size_t index = std::size_t(rank - 1);
    const Color metal = rankColors[index];
    const float height = heights[index];
    const float prize = rank == 1 ? 180 : 140;

    Node& slot = Group(podium, fmt::format("Rank{}", rank), {Anchor::Bottom, {places[index], 24}, {240, 620}});
    Node& step = Panel(slot, "Step",
                       {.anchor = Anchor::BottomEdge,
                        .size = {0, height},
                        .fill = Gradient::Vertical(metal.WithAlpha(0.75f), Darker(metal, 0.5f).WithAlpha(0.15f)),
                        .radius = 22,
                        .border = Gradient::Vertical(Lighter(metal, 0.5f), metal.WithAlpha(0))});
    Ui::Heading(step, "Place",
                {.anchor = Anchor::Top,
                 .at = {0, -14},
                 .size = {120, 100},
                 .text = FormatNumber(rank),
                 .fontSize = 88,
                 .color = Color::White});
    // The parts are stacked upwards from the step. For rank 1 the step ends at 330, the name runs
    // from 340 to 392 and the prize from 406 to 586, which fits the slot's height of 620. A change
    // to one height has to keep these gaps.
    Showpiece(slot, "Prize", fmt::format("panels/podium/{}", index), {Anchor::Bottom, {0, height + 76}, Vec2(prize)},
              metal);

    TopRankSlot built;
    // The dash, and the zero of the score, stand there until a player is set, so a place that
    // nobody holds still looks complete.
    built.usernameText = FromOutside(Text(slot, "Username",
                                          {.anchor = Anchor::Bottom,
                                           .at = {0, height + 10},
                                           .size = {240, 52},
                                           .text = "-",
                                           .fontSize = 36,
                                           .font = Font::Bold,
                                           .color = Color::White,
                                           .ellipsis = true}));
    built.scoreText =
        Ui::Strong(step, "Score", {.anchor = Anchor::Top, .at = {0, -116}, .size = {216, 48}, .text = "0"});
    return built;
}

const std::vector<TableColumn> LeaderboardRowItemView::columns{
    {"Rank", 0.02f, 0.18f}, {"Player", 0.22f, 0.64f, Align::Left}, {"Winnings", 0.66f, 0.96f, Align::Right}};

void LeaderboardRowItemView::Build(Surface surface) {
    // The row's own image is kept because SetBgMaskable changes it after the build.
    bgImage = TableRow(GetNode(), 67, surface).Require<Image>();
    rankText = Cell(GetNode(), "Rank", columns[0], TextRole::Strong);
    // The name takes the place of its column but is made as a plain text, to get its own font size
    // and an ellipsis when it is too long.
    const Place name = columns[1].Across();
    texts.usernameText = FromOutside(Text(GetNode(), "Username",
                                          {.anchor = name.anchor,
                                           .size = name.size,
                                           .fontSize = 34,
                                           .font = Font::Bold,
                                           .color = Color::White,
                                           .align = Align::Left,
                                           .ellipsis = true}));
    texts.scoreText = Cell(GetNode(), "Score", columns[2], TextRole::Strong);
}

void LeaderboardRowItemView::Bind(int rank, const LeaderboardRankItem& player, bool isCurrentUser) {
    // A rank below 1 means that the player has no place, and shows as a dash.
    rankText->SetText(rank < 1 ? "-" : FormatNumber(rank));
    texts.SetPlayer(player, isCurrentUser);
}

// Touches the background alone; the texts of the row keep their own setting.
void LeaderboardRowItemView::SetBgMaskable(bool maskable) { bgImage->maskable = maskable; }

void LeaderboardRewardItemView::Build() {
    Node& row = GetNode();
    TableRow(row, 120);
    // Built in white, so that the colour Bind sets later tints it and the fade to the right stays.
    // The disc below is white to grey for the same reason.
    const Gradient wash = Gradient::Horizontal(Color::White.WithAlpha(0.45f), Color::White.WithAlpha(0));
    mainBgImage = Wash(row, "Wash", Surface::Row, {.fill = wash});
    Node& disc = Panel(row, "Disc",
                       {.anchor = Anchor::Left,
                        .at = {24, 0},
                        .size = {76, 76},
                        .fill = Gradient::Vertical(Color::White, Rgb(0x999999)),
                        .radius = Shape::round});
    srNoBgImage = disc.Require<Image>();
    srNoText = Ui::Heading(disc, "Number",
                           {.anchor = Anchor::Fill, .size = {-16, -16}, .fontSize = 46, .color = Color::White});
    tierText =
        Ui::Strong(row, "Tier", {.anchor = Anchor::Left, .at = {124, 0}, .size = {280, 56}, .align = Align::Left});
    rewardCoinText = FromOutside(Ui::Amount(
        row, "Coins",
        {.anchor = Anchor::Right, .at = {-136, 0}, .size = {360, 64}, .fontSize = 44, .align = Align::Right}));
    giftIconImage = Picture(row, "Gift", {.anchor = Anchor::Right, .at = {-24, 0}, .size = {92, 92}});
}

void LeaderboardRewardItemView::Bind(const LeaderboardRewardEntry& reward) {
    // Tiers outside the five colours take the nearest one, while the texts keep the real number.
    // Tier 7 is clamped to 5 and looks like index 4; tier 0 is raised to 1 and looks like index 0.
    // The gift picture uses the same index, so it needs one sprite for each colour.
    const std::size_t look = std::size_t(std::clamp(reward.tier, 1, int(rankColors.size())) - 1);
    srNoText->SetText(FormatNumber(reward.tier));
    tierText->SetText(fmt::format("Tier {} Reward", reward.tier));
    // The coins are joined on as the text they come as, without the number format used for scores.
    rewardCoinText->SetText("+ " + reward.coins + " COINS");
    mainBgImage->SetColor(rankColors[look]);
    srNoBgImage->SetColor(rankColors[look]);
    giftIconImage->SetSprite(fmt::format("panels/gift/{}", look));
}

const std::vector<TableColumn> LeaderboardRecordRowItemView::columns{
    {"Type", 0.04f, 0.36f, Align::Left}, {"Amount", 0.38f, 0.62f}, {"Date", 0.64f, 0.96f, Align::Right}};

// The leaderboard's own reward type is matched in any case and gets a short name:
// "leaderboard_reward" gives "Leaderboard". Other types are title-cased, and an empty one shows as
// a dash.
std::string LeaderboardRecordRowItemView::FormatRewardType(std::string_view type) {
    if (type.empty()) return "-";
    return EqualsIgnoreCase(type, "leaderBoard_reward") ? "Leaderboard" : TitleCasedType(type);
}

void LeaderboardRecordRowItemView::Build() {
    TableRow(GetNode());
    typeText = Cell(GetNode(), "Type", columns[0], TextRole::Strong);
    amountText = Cell(GetNode(), "Amount", columns[1], TextRole::Amount);
    amountText->SetFontSize(44);
    dateText = Cell(GetNode(), "Date", columns[2], TextRole::Muted);
}

void LeaderboardRecordRowItemView::Bind(const LeaderboardHistoryItem& item) {
    typeText->SetText(FormatRewardType(item.rewardType));
    // Amounts show at most two decimals here, where the scores in the ranking show up to three.
    amountText->SetText(FormatNumber(item.rewardValue, "0.##"));
    dateText->SetText(PlatformDateUtils::FormatIsoDate(item.date));
}

} // namespace Platform::Core
