// The three characters' free spins. Each plays its spins through the game's own spin, with what it adds to them.

#include "GameManager.h"

namespace Platform::Games::SL_KOZU {
namespace {

constexpr float popupSeconds = 1.8f;
constexpr float addedPopupSeconds = 1.5f;

/// How one mode plays its spins, beyond what they all do alike.
struct ModeLoop {
    SpinHooks hooks;
    /// After a spin that won.
    float winWait = 3;
    /// Corvin reads "isFreeSpin" for added spins, the others "freeSpinAdded".
    bool readsIsFreeSpin = false;
    /// The mode's own layer, hidden while thunder spins run.
    std::function<void(bool)> showLayer;
    // Runs when a spin has its result, before added spins and thunder spins are dealt with. A spin
    // without a result skips it.
    std::function<void()> afterSpin;
};

// The opening that the modes share: the overlay, then the popup with the number of spins for a
// fixed time. With `waitsForOverlay` the popup holds back until the overlay has closed; otherwise
// it opens right after it.
Routine OpenMode(GameManager& game, int count, std::string_view background, bool waitsForOverlay) {
    FreeSpinUi& ui = game.FreeUi();
    ui.OpenFreeSpinPopupOverlay();
    if (waitsForOverlay) co_await WaitUntil([&ui] { return !ui.freeSpinOverLayOpen(); });
    ui.FreeSpinPopup(count, background);
    co_await Wait(popupSeconds);
    ui.CloseFreeSpinPopup(background);
}

// Plays until the count runs out or the link is lost. `loop` is taken by value, so that the hooks
// live in the coroutine's own frame across its waits.
Routine PlaySpins(GameManager& game, int count, ModeLoop loop) {
    FreeSpinUi& ui = game.FreeUi();
    while (count >= 1) {
        // Only ends the loop: the StartFP that awaits this goes on and puts its own layer or reels
        // back.
        if (game.LinkLost()) co_return;
        // Counted down before the spin, so the panel shows what is left after it: the first of 8
        // spins shows 7.
        --count;
        ui.UpdateFreeSpinInfo(count, -1);
        co_await game.SpinRoutine(loop.hooks);
        if (!game.HasResult()) {
            // A spin that the server refused was not played, and the run still owes it; one whose answer could not
            // be used tells nothing to go on.
            if (game.SpinRefused()) ui.UpdateFreeSpinInfo(++count, -1);
            // Either failure pauses for a second, so that a server that keeps refusing is not
            // asked without a break. With 5 spins left, a refused one goes to 4 and back to 5,
            // while an unusable answer leaves 4.
            co_await Wait(1);
            continue;
        }
        const Root& result = game.Result();
        ui.UpdateFreeSpinInfo(-1, result.payload.currentWinning);
        if (loop.afterSpin) loop.afterSpin();
        const FreeSpin& free = result.features.freeSpin;
        if (loop.readsIsFreeSpin ? free.isFreeSpin : free.freeSpinAdded) {
            const int before = count;
            // The result gives the new total of remaining spins, not an addition. With 3 left and
            // a total of 8, the panel goes to 8 and the popup announces 5.
            count = SpinCount(free.freeSpinCount);
            ui.UpdateFreeSpinInfo(count, -1);
            ui.FreeSpinPopup(count - before, {});
            co_await Wait(addedPopupSeconds);
            ui.CloseFreeSpinPopup({});
        }
        const Bonus& bonus = result.features.bonus;
        if (bonus.thunderSpinCount >= 1) {
            // The layer makes way for the thunder spins and returns after them; a mode without one
            // leaves `showLayer` empty, hence the checks.
            if (loop.showLayer) loop.showLayer(false);
            co_await game.Thunder().StartFP(bonus.frozenIndices, SpinCount(bonus.thunderSpinCount),
                                            game.ResultMatrix());
            if (loop.showLayer) loop.showLayer(true);
        }
        // Asks the game again instead of reading `result`, so that the pause goes by whatever the
        // game holds once the thunder spins are over.
        co_await Wait(game.Result().payload.currentWinning > 0 ? loop.winWait : 1);
    }
}

} // namespace

// Corvin

constexpr float iconHeight = cellSize.y;
constexpr float minClearDuration = 0.2f;
// The blade waits this far left of the centre, and each sweep takes it to the same distance on the
// other side.
constexpr float bladeRestX = 1500;

CorvinFreeSpins::CorvinFreeSpins(GameManager& game, Node& board) : game(game) {
    Node& window = board.AddChild("CorvinReel", {.size = {cellSize.x * reelCount, cellSize.y * rowCount}});
    // Cuts off what lies outside the grid, so that icons can drop out below it and come in from
    // above.
    window.Add<RectMask>();
    psudoReel = window;
    for (int reel = 0; reel < reelCount; ++reel)
        for (int row = 0; row < rowCount; ++row) {
            Node& node = window.AddChild(fmt::format("Icon{}_{}", reel, row), {.at = {ReelX(reel), RowY(row)}});
            Image& image = Picture(node, "Picture", {.size = {cellSize.y - 12, cellSize.y - 12}, .sprite = "symbol/0"});
            ImageAnimation& animation = ImageAnimation::On(image, {}, false);
            slotMatrix[reel].push_back({.node = node, .image = image, .animation = animation});
        }
    blade = Picture(board, "Blade", {.at = {-bladeRestX, RowY(0)}, .size = {1400, 120}, .sprite = "blade"}).GetNode();
    blade->SetActive(false);
    window.SetActive(false);
}

// The rest picture changes along with the sprite; otherwise a stopped animation would bring back
// the symbol that was there before.
void CorvinFreeSpins::SetIcon(int reel, int index, int id) {
    Icon& icon = slotMatrix[reel][index];
    icon.id = id;
    icon.image->SetSprite(fmt::format("symbol/{}", id));
    icon.animation->restPicture = icon.image->GetSprite();
}

// Without `initiate` the cut is left out and the spins start on the reels as they are. The last
// two lines hold after a lost link too: the real reels show and the copy is hidden.
Routine CorvinFreeSpins::StartFP(int count, bool initiate) {
    co_await OpenMode(game, count, "Corvin", true);
    if (initiate) co_await InitiateFreeSpins();
    co_await PlaySpins(game, count, {.readsIsFreeSpin = true});
    game.Slots().Reels().SetActive(true);
    psudoReel->SetActive(false);
}

// Puts a copy of the grid with random symbols in place of the real reels while the blade cuts it.
// RearrangeMatrix hands its final symbols to the real reels before they come back, so both show
// the same picture at the change.
Routine CorvinFreeSpins::InitiateFreeSpins() {
    for (int reel = 0; reel < reelCount; ++reel)
        for (int index = 0; index < std::ssize(slotMatrix[reel]); ++index) {
            SetIcon(reel, index, Random::Range(0, 9));
            Icon& icon = slotMatrix[reel][index];
            icon.node->SetY(RowY(index));
            PopulateAnimation(*icon.animation, icon.id);
        }
    psudoReel->SetActive(true);
    game.Slots().Reels().SetActive(false);
    co_await PlayCutAnimation();
    co_await RearrangeMatrix();
    game.Slots().Reels().SetActive(true);
    psudoReel->SetActive(false);
    co_await NextFrame();
}

// Only symbols 0 to 3 can be cut. The same limit stands in PlayCutAnimation and RearrangeMatrix,
// and the three have to change together.
void CorvinFreeSpins::PopulateAnimation(ImageAnimation& animation, int id) const {
    animation.textureArray =
        id >= 0 && id <= 3 ? Frames::Named(fmt::format("cut{}", id)).textureArray : std::vector<Sprite>{};
}

Routine CorvinFreeSpins::PlayCutAnimation() {
    Node& sweep = *blade;
    sweep.SetActive(true);
    // Each sweep crosses its row and, as it ends, the blade drops a row, where the next sweep comes back from.
    for (int row = 0; row < std::ssize(slotMatrix[0]); ++row) {
        // The move takes 0.35 s and each row waits 0.5 s, so the blade has dropped before the next
        // sweep begins. The callback holds its own handle to the blade and checks it, in case the
        // node is gone by then.
        Tweens::MoveX(sweep, row % 2 == 0 ? bladeRestX : -bladeRestX, 0.35f).OnComplete([blade = blade, row] {
            if (blade) blade->SetY(RowY(row + 1));
        });
        for (int reel = 0; reel < reelCount; ++reel) {
            Icon& icon = slotMatrix[reel][row];
            if (icon.id > 3) continue;
            icon.animation->StopAnimation();
            icon.animation->StartAnimation();
        }
        co_await Wait(0.5);
    }
    co_await Wait(0.5);
    sweep.SetActive(false);
    // After the last row the blade stands one row below the grid, so it goes back to its start for
    // the next run.
    sweep.SetPosition({-bladeRestX, RowY(0)});
}

Routine CorvinFreeSpins::RearrangeMatrix() {
    const int rows = int(slotMatrix[0].size());
    for (int row = rows - 1; row >= 0; --row)
        for (int reel = 0; reel < reelCount; ++reel) {
            Icon& icon = slotMatrix[reel][row];
            if (icon.id > 3) continue;
            // Marks the place as cleared; the refill below finds the places to fill by this id
            // alone.
            icon.id = -1;
            // Lower rows leave sooner, as the factor falls to 0 at row 3. Row 0 has the factor 3
            // and takes 0.6 to 1.2 s.
            const float seconds = (minClearDuration + Random::Range(0.0f, 0.2f)) * float(3 - row);
            Tweens::MoveY(*icon.node, -5 * iconHeight, seconds).SetEase(Ease::Linear);
        }
    // Longer than the slowest fall of 1.2 s, so no icon is still falling when the columns are
    // reordered.
    co_await Wait(1.4);

    for (int reel = 0; reel < reelCount; ++reel) {
        std::vector<Icon>& column = slotMatrix[reel];
        if (std::ranges::none_of(column, [](const Icon& icon) { return icon.id == -1; })) continue;
        // The cleared places go to the top, in their order, and the others keep theirs below.
        std::vector<Icon> reordered;
        // A column of 5, -1, 7, -1 becomes -1, -1, 5, 7. Only the order of the entries changes:
        // each keeps its node, which then moves to the row of its new index.
        for (const bool cleared : {true, false})
            for (const Icon& icon : column)
                if ((icon.id == -1) == cleared) reordered.push_back(icon);
        column = std::move(reordered);
        for (int index = 0; index < std::ssize(column); ++index) {
            Icon& icon = column[index];
            if (icon.id == -1) {
                // Stopped before SetIcon, while the rest picture is still the old one, so that the
                // stop cannot cover the new symbol.
                icon.animation->StopAnimation();
                icon.node->SetY(5 * iconHeight);
                // The range starts at 4, above the symbols that can be cut, so none of those come
                // back with the refill.
                SetIcon(reel, index, Random::Range(4, 8));
            }
            Tweens::MoveY(*icon.node, RowY(index), minClearDuration).SetEase(Ease::InOutQuad);
        }
    }
    // The copy is stored by reel and the game's matrix by row, so the indices change places here.
    Matrix matrix(rows, std::vector<int>(reelCount));
    for (int row = 0; row < rows; ++row)
        for (int reel = 0; reel < reelCount; ++reel) matrix[row][reel] = slotMatrix[reel][row].id;
    game.Slots().PopulateSLotMatrix(matrix, {});
    co_await Wait(minClearDuration + 0.5);
    psudoReel->SetActive(false);
}

// Fennick

constexpr float colossalTravel = 700;
constexpr float colossalRest = 0;

FennickFreeSpins::FennickFreeSpins(GameManager& game, Node& board) : game(game) {
    Node& window = board.AddChild("FennickLayer", {.size = {cellSize.x * reelCount, cellSize.y * rowCount}});
    window.Add<RectMask>();
    layer = window;
    // A block of three by three cells, moved as one node; the picture inside is scaled on its own,
    // so growing it does not disturb the movement.
    colossalSlot = window.AddChild("Colossal", {.size = {cellSize.x * 3, cellSize.y * 3}});
    Panel(*colossalSlot, "Plate", {.anchor = Anchor::Fill, .fill = Rgb(0x0b1d26, 0.92f), .radius = 24});
    Image& picture = Picture(*colossalSlot, "Picture", {.size = {cellSize.y * 3 - 20, cellSize.y * 3 - 20}});
    colossalIcon = ImageAnimation::On(picture);
    colossalSlot->SetActive(false);
    window.SetActive(false);
}

Routine FennickFreeSpins::StartFP(int count) {
    co_await OpenMode(game, count, "Fennick", false);
    layer->SetActive(true);
    co_await PlaySpins(game, count,
                       {.hooks = {.OnSpinAnimStart = [this] { StartColossalSpin(); },
                                  .OnSpinAnimStop = [this] { StopTweening(); },
                                  .delay = 0.5f,
                                  .delay1 = 0.5f},
                        .winWait = 2.5f,
                        .showLayer = [this](bool shown) { layer->SetActive(shown); },
                        .afterSpin =
                            [this] {
                                // Forgets the block once its spin is over, so that StopTweening
                                // does nothing until StartColossalSpin has found another.
                                colIndex = -1;
                                id = -1;
                            }});
    layer->SetActive(false);
    colossalSlot->SetActive(false);
}

// Takes the block's column and symbol from the result matrix, so the result must be in before the
// start hook runs. A negative column means that there is no block.
void FennickFreeSpins::StartColossalSpin() {
    const Matrix matrix = game.ResultMatrix();
    colIndex = Helper::FindColIndex(matrix);
    id = colIndex >= 0 && !matrix.empty() ? matrix[0][colIndex] : -1;
    if (colIndex < 0 || id < 0) return;
    colossalIcon->StopAnimation();
    // The handle is used for the loop and for the landing, so what is left of the last spin ends
    // before the block is placed again.
    alltweens.Kill();
    // It turns over some symbol until it lands on the block's own.
    PopulateSpriteNAnim(Random::Range(0, WildId + 1));
    // `colIndex` is the block's left column and the node is placed by its centre: a block from
    // column 1 covers 1 to 3 and is centred on 2.
    colossalSlot->SetPosition({ReelX(colIndex + 1), colossalRest});
    Node& picture = colossalIcon->GetNode();
    picture.SetScale(0);
    colossalSlot->SetActive(true);
    Tweens::Scale(picture, 1.0f, 0.35f).OnComplete([this] {
        alltweens = Tweens::MoveY(*colossalSlot, -colossalTravel, 1).SetEase(Ease::Linear).SetLoops(Tween::endless);
    });
}

// Swaps in the block's own symbol, ends the endless loop and lets the block drop from 680 above
// its rest in 0.2 s. The win frames start only once it has landed.
void FennickFreeSpins::StopTweening() {
    if (colIndex < 0 || id < 0) return;
    PopulateSpriteNAnim(id);
    alltweens.Kill();
    colossalSlot->SetY(colossalRest + 680);
    alltweens = Tweens::MoveY(*colossalSlot, colossalRest, 0.2f).OnComplete([this] { colossalIcon->StartAnimation(); });
}

void FennickFreeSpins::PopulateSpriteNAnim(int symbol) {
    if (symbol < 0) return;
    // Symbols up to the wild have frames of their own, the specials share those of the first
    // special, and all ids above them use the coin's.
    const int frames = symbol <= WildId ? symbol : symbol <= LastSpecialId ? FirstSpecialId : CoinId;
    const Frames sequence = Frames::Named(fmt::format("colossal{}", frames));
    colossalIcon->textureArray = sequence.textureArray;
    if (!sequence.IsEmpty()) {
        colossalIcon->GetNode().Require<Image>().SetSprite(sequence.textureArray.front());
        colossalIcon->restPicture = sequence.textureArray.front();
    }
}

// Maeve

MaeveFreeSpins::MaeveFreeSpins(GameManager& game, Node& board) : game(game) {
    layer = board.AddChild("MaeveLayer");
    for (int reel = 0; reel < reelCount; ++reel) {
        Image& glow = Picture(*layer, fmt::format("Glow{}", reel),
                              {.at = {ReelX(reel), 0},
                               .size = {cellSize.x, cellSize.y * rowCount},
                               .sprite = "maeve-border",
                               .color = Rgb(0xf0abfc, 0.55f),
                               .fit = Fit::Stretch});
        slotAnim[reel] = ImageAnimation::On(glow, Frames::Named("maeve-glow"));
        glow.GetNode().SetActive(false);
    }
    // Wider and higher than the columns it surrounds by 40, which leaves a margin of 20 on each
    // side.
    border = Picture(*layer, "Border",
                     {.size = {cellSize.x * noOfColumns + 40, cellSize.y * rowCount + 40},
                      .sprite = "maeve-border",
                      .fit = Fit::Stretch})
                 .GetNode();
    border->SetActive(false);
    layer->SetActive(false);
}

Routine MaeveFreeSpins::StartFP(int count) {
    co_await OpenMode(game, count, "Maeve", false);
    layer->SetActive(true);
    co_await PlaySpins(
        game, count,
        {.hooks = {.OnSpinAnimStart = [this] { SetBorder(); }, .OnSpinAnimStop = [this] { ReSetBorder(); }},
         .showLayer = [this](bool shown) { layer->SetActive(shown); }});
    layer->SetActive(false);
}

// Frames the block of the result with one border, and lights a glow on each reel under it. Both
// unfold from 2 percent of their height in 0.2 s. Without a block nothing is shown.
void MaeveFreeSpins::SetBorder() {
    const int from = Helper::FindColIndex(game.ResultMatrix());
    if (from < 0) return;
    border->SetPosition({ReelX(from + 1), 0});
    border->SetScale({1, 0.02f});
    border->SetActive(true);
    // The upper bound keeps a block near the right edge from reaching past the last reel's glow.
    for (int reel = from; reel < std::min(reelCount, from + noOfColumns); ++reel) {
        Node& glow = slotAnim[reel]->GetNode();
        glow.SetScale({1, 0.02f});
        glow.SetActive(true);
        // The callback takes its own copy of the handle, since the loop variable is gone when the
        // tween ends.
        Tweens::ScaleY(glow, 1, 0.2f).OnComplete([animation = slotAnim[reel]] { animation->StartAnimation(); });
    }
    Tweens::ScaleY(*border, 1, 0.2f).SetEase(Ease::InOutExpo);
}

// Resets all the glows and not only those that were lit, so it need not know where the block was
// and does no harm after a spin without one.
void MaeveFreeSpins::ReSetBorder() {
    border->SetScale(1);
    border->SetActive(false);
    for (const Ref<ImageAnimation>& glow : slotAnim) {
        glow->GetNode().SetScale(1);
        glow->GetNode().SetActive(false);
    }
}

} // namespace Platform::Games::SL_KOZU
