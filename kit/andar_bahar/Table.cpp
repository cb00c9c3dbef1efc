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
    return node.Add<Part>(node, std::forward<Args>(args)...);
}

void BuildCloth(Node& page, OCController& layout) {
    Backdrop(page, "Shade", {.color = Rgb(0, 0.35f)});
    const Color felt = Assets::GetColor("felt");
    const Shape cloth{.radius = 40,
                      .fill = Gradient::Radial(Lighter(felt, 0.08f), Darker(felt, 0.45f)),
                      .borderWidth = 6,
                      .border = Gradient::Vertical(Rgb(0xfff3b0), Rgb(0xb56f12)),
                      .shadow = {Rgb(0, 0.7f), 40, {0, -10}}};
    layout.Arrange(Panel(page, "Felt", {.style = cloth}), {.at = {0, 54}, .size = Vec2(1426, 756)},
                   {.at = {0, 7}, .size = Vec2(1074, 1242)});
}

void BuildGamePage(Table& table) {
    Node& page = *table.GamePage;
    OCController& layout = *table.layout;
    AudioManager& audio = *table.audioManager;
    BuildCloth(page, layout);
    Node& markers = Group(page, "Markers");
    table.board = Fill<BetBoard>(Group(page, "Board"), markers, layout);
    table.roundInfo = Fill<RoundInfo>(page.AddChild("RoundInfo"), layout);
    table.statistics = Fill<Statistics>(page.AddChild("Statistics"), layout);
    table.players = Fill<Players>(Group(page, "Players"), layout);
    table.dealer = Fill<Dealer>(Group(page, "Dealer"), layout, *table.board, audio);
    table.chips = Fill<TableChips>(Group(page, "Chips"), *table.board, *table.players, table.roundInfo->GetNode(),
                                   layout, table.payoutHabits);
    markers.SetAsLastSibling();
    table.selector = Fill<ChipSelector>(layout.Arrange(page.AddChild("BetBar"), {{872, -440}}, {{456, -888}}), audio,
                                        table.payoutHabits.chipPopsFrom);
    table.banner = Fill<NewRoundBanner>(page.AddChild("Banner"), layout);
    table.firstThree = Fill<FirstThreeDisplay>(page.AddChild("FirstThree"), layout);
    table.message = Fill<MessagePopup>(layout.Arrange(page.AddChild("Message"), {{0, -232}}, {{0, -380}}));
}

} // namespace

Table BuildTable(Node& root, const SessionHabits& habits, const PayoutHabits& payoutHabits, const TableLook& look) {
    Table table;
    table.payoutHabits = payoutHabits;
    table.audioManager = root.Add<AudioManager>();
    const auto& orientation = BuildStage<Live::FittedOrientation>(root);
    Node& stage = orientation.Stage();
    OCController& layout = orientation.Layout();
    layout.transitionDuration = 0;
    table.layout = layout;
    SetTheme(stage, Theme(Assets::GetColor("secondary"), Assets::GetColor("dark")));
    for (const auto& [kind, sprite] :
         {std::pair{LayoutKind::Landscape, "backdrop"}, {LayoutKind::Portrait, "backdrop-portrait"}}) {
        Image& backdrop = Picture(stage, "Background", {.anchor = Anchor::Fill, .sprite = sprite, .fit = Fit::Cover});
        layout.ShowIn(kind, backdrop.GetNode());
        if (kind == LayoutKind::Landscape && !look.bareBackdrop.empty())
            EdgeScenery::Build(backdrop, look.bareBackdrop);
    }

    table.HomePage = Group(stage, "HomePage");
    table.homepage = Fill<Homepage>(*table.HomePage, layout);
    table.GamePage = Group(stage, "GamePage");
    table.GamePage->SetActive(false);
    BuildGamePage(table);

    table.menuLayer = Group(stage, "Menus");
    table.loadingScreenManager = Fill<LoadingScreenManager>(Group(stage, "Loading"));
    table.socketManager = root.Add<SocketIOManager>(*table.loadingScreenManager, habits);
    table.socketManager->RaycastBlocker = InputBlocker(stage);
    table.systemLayer = Group(stage, "SystemPopups");
    Group(stage, "Ripples").Add<Live::ClickRippleEffect>();
    table.gameManager = root.Add<GameManager>(table);
    return table;
}

} // namespace Kit::AndarBahar
