/*
 * Builds the node tree for both forms of the panel; IsPortrait picks the sizes and places, and the
 * structure stays the same. The tiers get one strip of the page. The records, the empty notice,
 * the reward rules and the spinner share the rest, one over the other, and ShowPage decides which
 * of them is seen. The nodes and toggles kept here are what the rest of the class switches and
 * fills, so this has to run before Init.
 */
#include "core/panels/jackpot/JackpotView.h"
#include "core/panels/shared/PanelTexts.h"

namespace Platform::Core {

namespace {

// Indexed by the value of JackpotTierType, so the order has to match the enum: grand first, mini
// last.
constexpr std::array tierColors{Rgb(0xe11d48), Rgb(0x9333ea), Rgb(0x2563eb), Rgb(0x16a34a)};
/// What the tiers take: beside the pages in landscape, and above them in portrait.
constexpr float tierColumnWidth = 380;
constexpr float tierRowHeight = 200;

struct RewardRule {
    const char* icon;
    const char* title;
    const char* text;
};

constexpr RewardRule rewardRules[] = {
    {"coins", "Every bet counts", "A share of every bet, in every game, feeds all four pools."},
    {"trending-up", "Climb the board", "The more you play, the higher your place and your tier."},
    {"crown", "Share the pool", "When the period ends, the winners share it by their places."},
    {"wallet", "Paid to your balance", "Prizes are credited by themselves, and the pools start afresh."},
};

} // namespace

void JackpotView::BuildScreen(Node& content) {
    // The upright panel of 1030 by 1600 needs a canvas taller than it is wide; 1080 by 1760 leaves
    // a margin around it.
    if (IsPortrait()) GetNode().Require<CanvasScaler>().SetReferenceResolution({1080, 1760});
    Node& body = BuildFrame(
        content, {.title = "Jackpot", .icon = "crown", .size = IsPortrait() ? Vec2(1030, 1600) : Vec2(1800, 980)});
    BuildTabs(body,
              {{"LeaderboardTab", "Leaderboard"}, {"RewardInfoTab", "Reward Info"}, {"PastRecordsTab", "Past Records"}},
              IsPortrait() ? 306 : 340);
    Node& page = BuildPage(body, "Page");
    BuildTierToggles(page);

    Node& rest = Group(page, "Tier");
    // Leaves out the strip of the tiers and a gap: 200 + 24 = 224 from the top in portrait, 380 +
    // 20 = 400 from the left in landscape.
    if (IsPortrait()) rest.Stretch(0, tierRowHeight + 24, 0, 0);
    else rest.Stretch(tierColumnWidth + 20, 0, 0, 0);
    recordsObject = Group(rest, "Records");
    recordsScrollView = Table(*recordsObject, JackpotRowItemView::Columns(false));
    // Looked up before the second header is added, so the name can only find the one that came
    // with the table. The two headers belong to different tabs, and ShowPage turns on one at most.
    leaderboardHeader = (*recordsObject)["Header"];
    pastRecordsHeader = TableHeader(*recordsObject, JackpotRowItemView::Columns(true));
    rows = {recordsScrollView->Content(), "JackpotRow_{}"};
    noRecordYetObject = Ui::EmptyState(rest, "NoRecordYet", "No record yet.", "crown");
    BuildRewardInfo(Group(rest, "RewardInfo"));
    // Moved in here so that the spinner is centred on the records and not on the whole panel.
    loadingObject->SetParent(rest, Keep::Local);
    loadingObject->SetPosition({0, 0});
}

void JackpotView::BuildTierToggles(Node& page) {
    Node& line = IsPortrait()
                     ? Row(page, "Tiers", {.anchor = Anchor::TopEdge, .size = {0, tierRowHeight}, .fill = true})
                     : Column(page, "Tiers", {.anchor = Anchor::LeftEdge, .size = {tierColumnWidth, 0}, .fill = true});
    line.Add<ToggleGroup>();
    // In portrait the gem stands above the name on a narrow card; in landscape they are side by
    // side.
    const Place gem =
        IsPortrait() ? Place{Anchor::Top, {0, -10}, {124, 124}} : Place{Anchor::Left, {18, 0}, {130, 130}};
    const Place name =
        IsPortrait() ? Place{Anchor::Bottom, {0, 14}, {190, 52}} : Place{Anchor::Right, {-20, 0}, {200, 70}};
    for (const JackpotTierType tier : jackpotTiers) {
        const std::string key = GetTierKey(tier);
        const Color color = tierColors[std::size_t(tier)];
        Node& card = Ui::Card(line, TitleCasedType(key));
        // The card of the current tier starts switched on. Listeners are added later, in Init, so
        // this selects nothing by itself.
        Toggle& toggle = card.Add<Toggle>(tier == state.tier);
        const Shape selected{.fill = Gradient::Vertical(Darker(color, 0.15f), Darker(color, 0.65f)),
                             .borderWidth = 3,
                             .border = Lighter(color, 0.6f),
                             .shadow = {color.WithAlpha(0.7f), 28}};
        toggle.onLook = Wash(card, "Selected", Surface::Card, selected).GetNode();
        Picture(card, "Gem", {.anchor = gem.anchor, .at = gem.at, .size = gem.size, .sprite = GetTierSprite(tier)});
        Ui::Heading(card, "Name", {.anchor = name.anchor, .at = name.at, .size = name.size, .text = ToUpper(key)});
        // Added in the order of jackpotTiers, which is that of the enum, so Init and ShowPage can
        // index the list by tier.
        tierToggles.emplace_back(toggle);
    }
}

void JackpotView::BuildRewardInfo(Node& page) {
    rewardObject = page;
    Node& list =
        Column(page, "Rules", {.anchor = Anchor::Fill, .padding = {IsPortrait() ? 0.f : 20.f, 0}, .fill = true});
    for (const RewardRule& rule : rewardRules) {
        Node& card = Ui::Box(list, "Rule", Surface::Row);
        Tint(Icon(card, "Icon", {.anchor = Anchor::Left, .at = {40, 0}, .size = {72, 72}, .icon = rule.icon}),
             &Look::gold);
        // The portrait card is narrower, so its text gets a box of 90 instead of 50 to wrap in,
        // and the title moves up to make room.
        const float lift = IsPortrait() ? 48 : 28;
        // A width of -180 moved 60 to the right leaves 150 free on the left and 30 on the right.
        // The icon ends at 40 + 72 = 112, so the title clears it.
        Ui::Heading(card, "Title",
                    {.anchor = Anchor::Across,
                     .at = {60, lift},
                     .size = {-180, 54},
                     .text = rule.title,
                     .fontSize = 40,
                     .align = Align::Left});
        Ui::Muted(card, "Text",
                  {.anchor = Anchor::Across,
                   .at = {60, -28},
                   .size = {-180, IsPortrait() ? 90.f : 50.f},
                   .text = rule.text,
                   .align = Align::Left,
                   .wrap = true});
    }
}

} // namespace Platform::Core
