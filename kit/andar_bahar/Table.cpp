/*
 * Assembles the scene of the table and gathers a handle to each part in a `Table`. `BuildTable`
 * adds the layers of the stage from back to front, and `BuildGamePage` does the same within the
 * game page. The order of the calls is therefore both the depth on screen and the order of
 * dependence, as later parts take earlier ones by reference.
 */
#include "kit/andar_bahar/Table.h"

#include "kit/andar_bahar/Announcements.h"
#include "kit/andar_bahar/ChipSelector.h"
#include "kit/andar_bahar/Dealer.h"
#include "kit/andar_bahar/GameManager.h"
#include "kit/andar_bahar/Homepage.h"
#include "kit/andar_bahar/Statistics.h"
#include "kit/andar_bahar/TableChips.h"
#include "kit/live_room/FittedOrientation.h"
#include "kit/live_room/Widgets.h"
#include "kit/widgets/EdgeScenery.h"

namespace Kit::AndarBahar {
namespace {

/// A part that builds itself into the node that it sits on.
template <class Part, class... Args> Part& Fill(Node& node, Args&&... args) {
    // The node goes in twice, as the component's owner and as the first argument of its
    // constructor: `Fill<Dealer>(node, board, audio)` becomes `node.Add<Dealer>(node, board,
    // audio)`.
    return node.Add<Part>(node, std::forward<Args>(args)...);
}

void BuildCloth(Node& page) {
    Backdrop(page, "Shade", {.color = Rgb(0, 0.35f)});
    const Color felt = Assets::GetColor("felt");
    const Shape cloth{.radius = 40,
                      .fill = Gradient::Radial(Lighter(felt, 0.08f), Darker(felt, 0.45f)),
                      .borderWidth = 6,
                      .border = Gradient::Vertical(Rgb(0xfff3b0), Rgb(0xb56f12)),
                      .shadow = {Rgb(0, 0.7f), 40, {0, -10}}};
    Panel(page, "Felt", {.at = {0, 54}, .size = {1426, 756}, .style = cloth});
}

void BuildGamePage(Table& table) {
    Node& page = *table.GamePage;
    AudioManager& audio = *table.audioManager;
    BuildCloth(page);
    // Made this early because the board takes it; it is raised further down.
    Node& markers = Group(page, "Markers");
    table.board = Fill<BetBoard>(Group(page, "Board"), markers);
    table.roundInfo = Fill<RoundInfo>(page.AddChild("RoundInfo"));
    table.statistics = Fill<Statistics>(page.AddChild("Statistics"));
    table.players = Fill<Players>(Group(page, "Players"));
    table.dealer = Fill<Dealer>(Group(page, "Dealer"), *table.board, audio);
    // The caption of the round info becomes the chips' `dealerSpot`, so board, players and round
    // info must exist by now.
    table.chips = Fill<TableChips>(Group(page, "Chips"), *table.board, *table.players, table.roundInfo->Caption(),
                                   table.payoutHabits);
    // Lifts the markers over the board and the chips. The bet bar, banner, first three cards and
    // message are added after this and so lie over the markers.
    markers.SetAsLastSibling();
    table.selector =
        Fill<ChipSelector>(page.AddChild("BetBar", {.at = {872, -440}}), audio, table.payoutHabits.chipPopsFrom);
    table.banner = Fill<NewRoundBanner>(page.AddChild("Banner"));
    table.firstThree = Fill<FirstThreeDisplay>(page.AddChild("FirstThree"));
    table.message = Fill<MessagePopup>(page.AddChild("Message", {.at = {0, -232}}));
}

} // namespace

Table BuildTable(Node& root, const SessionHabits& habits, const PayoutHabits& payoutHabits, const TableLook& look) {
    Table table;
    // Has to come before `BuildGamePage`, which reads the habits from the table and would
    // otherwise hand on the defaults of 0.
    table.payoutHabits = payoutHabits;
    table.audioManager = root.Add<AudioManager>();
    Node& stage = BuildStage<Live::FittedOrientation>(root).Stage();
    SetTheme(stage, Theme(Assets::GetColor("secondary"), Assets::GetColor("dark")));
    Image& backdrop = Picture(stage, "Background", {.anchor = Anchor::Fill, .sprite = "backdrop", .fit = Fit::Cover});
    if (!look.bareBackdrop.empty()) EdgeScenery::Build(backdrop, look.bareBackdrop);

    table.HomePage = Group(stage, "HomePage");
    table.homepage = Fill<Homepage>(*table.HomePage);
    table.GamePage = Group(stage, "GamePage");
    // Hidden but still built in full, so that its handles are set from the start.
    table.GamePage->SetActive(false);
    BuildGamePage(table);

    table.menuLayer = Group(stage, "Menus");
    table.loadingScreenManager = Fill<LoadingScreenManager>(Group(stage, "Loading"));
    table.socketManager = root.Add<SocketIOManager>(*table.loadingScreenManager, habits);
    // Lies over the pages, menus and loading page, while the system popups, added next, stay in
    // reach above it.
    table.socketManager->RaycastBlocker = InputBlocker(stage);
    table.systemLayer = Group(stage, "SystemPopups");
    Group(stage, "Ripples").Add<Live::ClickRippleEffect>();
    // Comes last, when each other handle is set; `table.gameManager` itself is still empty while
    // this constructor runs.
    table.gameManager = root.Add<GameManager>(table);
    return table;
}

} // namespace Kit::AndarBahar
