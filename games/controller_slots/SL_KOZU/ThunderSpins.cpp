// The thunder spins: hold and spin on a grid of coins over the reels.

#include "GameManager.h"

namespace Platform::Games::SL_KOZU {

constexpr float coinSize = 186;
// One cell's height, which takes a picture wholly out of its cell's mask: the coin reaches 93 from
// its centre, so at 212 its lower edge is at 119, beyond the cell's edge at 106.
constexpr float hiddenY = cellSize.y;
constexpr Vec2 coinTextAt{0, -62};

// Builds the layer, the bar and the info plate once and leaves them switched off; StartFP shows
// them for a run. The closing hard reset gives the cells the same state that a finished run leaves
// behind.
ThunderFreeSpins::ThunderFreeSpins(GameManager& game, Node& board) : game(game) {
    thunderSpinLayer = board.AddChild("ThunderLayer");
    Panel(*thunderSpinLayer, "Shade",
          {.size = {cellSize.x * reelCount, cellSize.y * rowCount}, .fill = Rgb(0x04121a, 0.94f), .radius = 12});
    for (int reel = 0; reel < reelCount; ++reel)
        for (int row = 0; row < rowCount; ++row) {
            Node& cell = thunderSpinLayer->AddChild(fmt::format("Cell{}_{}", reel, row),
                                                    {.at = {ReelX(reel), RowY(row)}, .size = cellSize});
            // Clips the coin picture to its cell, so that it can wait above and slide out below
            // without showing over the neighbours.
            cell.Add<RectMask>();
            Image& glow = Picture(cell, "Glow",
                                  {.size = {coinSize + 30, coinSize + 30},
                                   .sprite = "fx/glow",
                                   .color = Rgb(0xfacc15, 0.7f),
                                   .blend = Blend::Additive});
            Image& image =
                Picture(cell, "Coin", {.at = {0, hiddenY}, .size = {coinSize, coinSize}, .sprite = "empty-cell"});
            Label& text = Title(cell, "Multiple", {.at = coinTextAt, .size = {cellSize.x - 30, 56}, .fontSize = 46});
            text.GetNode().SetActive(false);
            ThunderSpinIconView& view = SpinMatrix[reel][row];
            view.cell = cell;
            view.image = image;
            view.coinText = text;
            view.anim = ImageAnimation::On(glow, Frames::Named("held-coin"), true, true);
            glow.GetNode().SetActive(false);
        }
    horizontalbar =
        Picture(board, "ThunderBar", {.at = {0, cellSize.y * 1.5f + 30}, .size = {1400, 40}, .sprite = "thunder-bar"})
            .GetNode();
    horizontalbar->SetActive(false);
    Node& info =
        Panel(board, "ThunderInfo", {.at = {0, -cellSize.y * 1.5f - 44}, .size = {620, 70}, .style = PlateShape(30)});
    Text(info, "Caption", {.at = {-170, 0}, .size = {260, 50}, .text = "THUNDER SPINS", .fontSize = 30});
    thundeSpinInfo_Text = Title(info, "Left", {.at = {-20, 0}, .size = {60, 56}, .text = "0", .fontSize = 44});
    Text(info, "TotalCaption", {.at = {100, 0}, .size = {120, 50}, .text = "TOTAL", .fontSize = 30});
    Node& total = info.AddChild("Total", {.at = {220, 0}, .size = {140, 56}});
    totalWinning_value = Title(total, "Value", {.size = {140, 56}, .text = "0.000", .fontSize = 40});
    thundeSpinInfo_object = info;
    info.SetActive(false);
    thunderSpinLayer->SetActive(false);
    ResetIcon(true);
}

// Null for a position that gives no cell or lies outside reels 0 to 4 and rows 0 to 2; callers
// skip such an entry.
ThunderFreeSpins::ThunderSpinIconView* ThunderFreeSpins::CellAt(const std::vector<int>& position) {
    const std::optional<Cell> cell = Helper::CellOf(position);
    if (!cell || cell->col < 0 || cell->col >= reelCount || cell->row < 0 || cell->row >= rowCount) return nullptr;
    return &SpinMatrix[cell->col][cell->row];
}

// The animation sits on the glow's node, so switching that node shows or hides the glow and its
// frames together.
void ThunderFreeSpins::StartAnim(ThunderSpinIconView& view) { view.anim->GetNode().SetActive(true); }

void ThunderFreeSpins::StopAnim(ThunderSpinIconView& view) { view.anim->GetNode().SetActive(false); }

// Plays a whole run: intro popup, held coins laid out, spins until the count is used up or the
// grand prize comes, coins added up, win popups, and everything put back. The lists are taken by
// value because the routine suspends many times and needs them again at the very end.
Routine ThunderFreeSpins::StartFP(std::vector<FrozenIndex> froxenIndeces, int count, Matrix ResultReel) {
    KozuFlags& flags = game.Flags();
    FreeSpinUi& ui = game.FreeUi();
    flags.thunderFreeSpins = true;
    ui.NamesThunderSpins(true);
    ui.OpenFreeSpinPopupOverlay();
    thundeSpinInfo_object->SetActive(true);
    co_await WaitUntil([&ui] { return !ui.freeSpinOverLayOpen(); });
    ui.FreeSpinPopup(count, "Thunder");
    co_await Wait(1.8);
    ui.CloseFreeSpinPopup("Thunder");

    horizontalbar->SetActive(true);
    // The held coins have to be in place before the first spin, since the soft reset at its start
    // clears each cell without a value.
    Initiate(froxenIndeces);
    game.StopAllWinAnimation();
    co_await Wait(0.3);
    // Allows 0.15 s for each held coin, the same step that closeSlotIcon waits after dropping one:
    // 6 coins give 0.9 s. Later spins use the number of coins in the result before them.
    totalDelay = 0.15f * float(froxenIndeces.size());

    while (count > 0) {
        if (game.LinkLost()) co_return;
        // Counted down before the spin, so the plate shows what is left after it: with 3 left it
        // shows 2 while spinning. A refused spin brings it back to 3; a spin without a result for
        // another reason stays used.
        --count;
        thundeSpinInfo_Text->SetText(std::to_string(count));
        // The start callback slides the empty cells out and the stop callback drops in the new
        // coins, so the spin itself knows nothing of this grid.
        co_await game.SpinRoutine({.OnSpinAnimStart = [this] { ResetIcon(false); },
                                   .OnSpinAnimStop = [this] { CloseIcon(); },
                                   .playBeforeEnd = true,
                                   .delay = 0.2f,
                                   .delay1 = totalDelay});
        if (!game.HasResult()) {
            // A refused spin still belongs to the run; the held coins stay as they were.
            if (game.SpinRefused()) thundeSpinInfo_Text->SetText(std::to_string(++count));
            co_await Wait(1);
            continue;
        }
        const Root& result = game.Result();
        totalDelay = 0.15f * float(result.features.bonus.frozenIndices.size());
        if (result.features.bonus.thunderSpinAdded) {
            // The server's count replaces the local one, and the popup shows only the gain: with 1
            // left and a new count of 3 it announces 2.
            const int before = count;
            count = SpinCount(result.features.bonus.thunderSpinCount);
            thundeSpinInfo_Text->SetText(std::to_string(count));
            ui.FreeSpinPopup(count - before, {});
            co_await Wait(1.5);
            ui.CloseFreeSpinPopup({});
        }
        // The grand prize ends the run even when spins are left.
        if (result.features.isGrandPrize) break;
        co_await Wait(result.payload.currentWinning > 0 ? 3 : 1);
    }

    // Every held coin flies into the total.
    for (auto& reel : SpinMatrix)
        for (ThunderSpinIconView& view : reel) {
            // Only held cells pay in. They go one at a time, reel by reel from the top row down.
            if (!view.hasValue) continue;
            Node& text = view.coinText->GetNode();
            Tweens::Kill(text);
            text.SetActive(true);
            // Under the total's own parent, position zero is where the total is drawn, so the move
            // needs no conversion between cells.
            text.SetParent(*totalWinning_value->GetNode().Parent());
            Tweens::Move(text, {0, 0}, 0.6f).SetEase(Ease::Linear);
            // As long as the move, so the coin vanishes and its value is added at the moment it
            // arrives.
            co_await Wait(0.6);
            text.SetActive(false);
            currentTotalWinning += view.value;
            totalWinning_value->SetText(FormatNumber(currentTotalWinning) + "X");
        }

    // Set before the popups are started: were it still false, the wait below would be over at
    // once.
    game.winanimRunning = true;
    game.ThunderWinPopups(game.Result().payload.currentWinning);
    co_await WaitUntil([this] { return !game.winanimRunning; });

    for (auto& reel : SpinMatrix)
        for (ThunderSpinIconView& view : reel) {
            Node& text = view.coinText->GetNode();
            Tweens::Kill(text);
            // The labels were moved to the total's node; they go back to their own cells and to
            // the place they were built at, or the next run would write its values onto the info
            // plate.
            text.SetParent(*view.cell, Keep::Local);
            text.SetPosition(coinTextAt);
        }
    game.StopAllWinAnimation();
    // The reels get their grid while the thunder layer still covers them, so the change is not
    // seen when the layer goes off.
    game.Slots().PopulateSLotMatrix(ResultReel, froxenIndeces);
    thundeSpinInfo_object->SetActive(false);
    thundeSpinInfo_Text->SetText("0");
    thunderSpinLayer->SetActive(false);
    // Comes after the layer is off, so the coins are not seen disappearing. It also clears
    // hasValue, without which the next run would treat old cells as held.
    ResetIcon(true);
    horizontalbar->SetActive(false);
    currentTotalWinning = 0;
    totalWinning_value->SetText(FormatFixed(currentTotalWinning, 3));
    flags.thunderFreeSpins = false;
    ui.NamesThunderSpins(false);
    co_await NextFrame();
}

// Lays the coins that started the run straight into their cells, without a drop or a sound, and
// marks them as held. It reads the game's current result, so one must be present.
void ThunderFreeSpins::Initiate(const std::vector<FrozenIndex>& frozen) {
    const std::vector<FrozenIndex>& latest = game.Result().features.bonus.frozenIndices;
    for (int index = 0; index < std::ssize(frozen); ++index) {
        ThunderSpinIconView* view = CellAt(frozen[index].position);
        if (!view) continue;
        const std::string& symbol = index < std::ssize(latest) ? latest[index].symbol : frozen[index].symbol;
        // A symbol that is not a number counts as a coin, and only a coin shows its multiplier.
        const int id = ParseInt(symbol).value_or(CoinId);
        view->image->SetSprite(fmt::format("symbol/{}", id));
        view->value = frozen[index].coinsvalue;
        view->coinText->SetText(std::to_string(frozen[index].coinsvalue) + "X");
        view->coinText->GetNode().SetActive(id == CoinId);
        view->image->GetNode().SetPosition({0, 0});
        view->hasValue = true;
        StartAnim(*view);
    }
    thunderSpinLayer->SetActive(true);
}

// A hard reset empties each cell and puts its picture back above the mask for a new run. A soft
// one, at the start of a spin, leaves held coins alone and slides the other pictures down out of
// sight in 0.15 s.
void ThunderFreeSpins::ResetIcon(bool hard) {
    for (auto& reel : SpinMatrix)
        for (ThunderSpinIconView& view : reel) {
            Node& image = view.image->GetNode();
            if (hard) {
                view.image->SetSprite("empty-cell");
                Tweens::Kill(image);
                image.SetPosition({0, hiddenY});
                view.hasValue = false;
                view.coinText->GetNode().SetActive(false);
                StopAnim(view);
            } else if (!view.hasValue) {
                view.image->SetSprite("empty-cell");
                view.coinText->GetNode().SetActive(false);
                Tweens::MoveY(image, -hiddenY, 0.15f);
            }
        }
}

// Starts the landing as a routine of its own, so the stop callback returns at once while the coins
// drop one after another.
void ThunderFreeSpins::CloseIcon() { game.Slots().StartRoutine(closeSlotIcon()); }

Routine ThunderFreeSpins::closeSlotIcon() {
    // A copy, because the loop suspends after each coin and should not depend on the game's result
    // staying the same meanwhile.
    const std::vector<FrozenIndex> frozen = game.Result().features.bonus.frozenIndices;
    for (const FrozenIndex& coin : frozen) {
        ThunderSpinIconView* view = CellAt(coin.position);
        // A coin held from an earlier spin is already in its cell and does not drop again.
        if (!view || view->hasValue) continue;
        Node& image = view->image->GetNode();
        Tweens::Kill(image);
        image.SetPosition({0, hiddenY});
        const int id = ParseInt(coin.symbol).value_or(CoinId);
        view->image->SetSprite(fmt::format("symbol/{}", id));
        view->hasValue = true;
        view->value = coin.coinsvalue;
        view->coinText->SetText(FormatNumber(view->value) + "X");
        view->coinText->GetNode().SetActive(id == CoinId);
        game.Audio().Play("spinstop");
        Tweens::MoveY(image, 0, 0.15f).SetEase(Ease::Linear);
        StartAnim(*view);
        co_await Wait(0.15);
    }
    // Runs after the coins, whose hasValue is set by now, so just the cells that stayed empty get
    // their blank picture back from above. Nothing waits here: the reels fill together.
    for (auto& reel : SpinMatrix) {
        for (ThunderSpinIconView& view : reel) {
            if (view.hasValue) continue;
            Node& image = view.image->GetNode();
            Tweens::Kill(image);
            image.SetPosition({0, hiddenY});
            Tweens::MoveY(image, 0, 0.15f).SetEase(Ease::Linear);
        }
        game.Audio().Play("spinstop");
    }
}

} // namespace Platform::Games::SL_KOZU
