#include "Scene.h"

#include "Features.h"
#include "kit/presenter_slot/Scene.h"
#include "kit/slot_client/TieredWinPopup.h"

namespace Platform::Games::SL_ZOWI {
namespace {

Slot::ClientOptions Options() {
    return Presenter::StandardClient({{"anticipation", {"tension"}, Cue::Kind::Loop},
                                      {"scatter-trigger", {"scatter"}},
                                      {"bonus-trigger", {"bonus"}},
                                      {"free-games", {"bonus", "open"}},
                                      {"total-win", {"fanfare"}},
                                      {"take", {"click"}},
                                      {"dice", {"reveal", "click"}},
                                      {"step", {"tick", "click"}},
                                      {"wheel", {"spin", "click"}},
                                      {"free-spins-music", {}, Cue::Kind::Music},
                                      {"bonus-music", {}, Cue::Kind::Music}});
}

Presenter::PaytableTexts RulesTexts() {
    return {.lines = "Twenty lines pay from the leftmost reel. The total pay is twenty times the bet.",
            .features = {{"symbol/0", "<b>The paw is wild.</b> It stands in for every symbol but the golden cat and "
                                      "the map."},
                         {"symbol/9", "<b>Free Spins.</b> Three, four or five golden cats give 7, 9 or 11 free spins."},
                         {"symbol/10", "<b>Board Bonus.</b> Three maps or more open the trail: roll the die three "
                                       "times, walk to coins, boosts, teleports and the prize wheel."}}};
}

/// While the lines of a manual spin come in turn, each has its pay line drawn across the reels.
void DrawPayLines(GameManager& game, Presenter::SlotView& reels) {
    Node& node = reels.GetNode().AddChild("PayLine");
    Polyline& stroke = node.Add<Polyline>(std::vector<Vec2>{}, 10, Assets::GetColor("accent"));
    stroke.glow = 8;
    node.SetActive(false);
    reels.Wins().onLinesShown.Add(
        &game, [&game, &reels, node = Ref(node), stroke = Ref(stroke)](const std::vector<WinLine>& lines) {
            const std::vector<std::vector<int>>& paylines = game.Config().paylines;
            const bool inTurn = lines.size() == 1 && lines[0].lineId >= 0 && lines[0].lineId < int(paylines.size());
            node->SetActive(inTurn);
            if (!inTurn) return;
            std::vector<Vec2> points;
            const std::vector<int>& rows = paylines[lines[0].lineId];
            for (int column = 0; column < int(rows.size()); ++column)
                points.push_back(reels.PositionOf(column, rows[column]));
            stroke->points = std::move(points);
            node->SetAsLastSibling();
        });
    reels.Wins().onCleared.Add(&game, [node = Ref(node)] { node->SetActive(false); });
}

} // namespace

void BuildScene(Node& root) {
    const Presenter::Stage stage = Presenter::BuildStage(root, Options());
    const Slot::Client& client = stage.client;
    const StripOptions look = Presenter::StandardReelLook();
    Presenter::SlotView& reels = Presenter::BuildReels(stage, look);
    Node& shade =
        Panel(*client.board, "NoWinShade", {.size = look.size, .fill = Color::Black.WithAlpha(0.45f), .radius = 12});
    shade.SetActive(false);

    Slot::TieredWinPopup& popup = Slot::TieredWinPopup::Build(
        *client.celebrations, *client.audio,
        {.tiers = {{20, "big-win"}, {50, "mega-win"}, {100, "super-win"}}, .rainsStars = true});
    GameManager& game = root.Add<GameManager>(client, reels, popup, Presenter::Paytable(*client.rules, RulesTexts()));
    FreeSpinPresenter& presenter = root.Add<FreeSpinPresenter>(client);
    presenter.freeBackdrop = stage.freeBackdrop->GetNode();
    game.freeSpinPresenter = presenter;
    game.noWinShade = shade;
    DrawPayLines(game, reels);
    game.cancelPresentation = [presenter = Ref(presenter)] { presenter->CancelImmediate(); };
    game.bonus = root.Add<BoardBonus>(client, game);
}

} // namespace Platform::Games::SL_ZOWI
