/*
 * Runs the bonus rounds of three colours on sliding boards of coins, over an overlay that covers
 * the game. BonusStarted plays the triggered colours one after another: a door waits for its start
 * button, a board slides in, and respins go on until an answer leaves none. Each answer lands
 * tiles on the strips and updates the held coins, and Collect gathers the coins' cells in
 * multiplierObjects. MultiplierAnimation then empties that list into a counted total before the
 * win popup. The two red boards share each answer through current, and keep step through redRound
 * and their two done flags.
 */
#include "BonusManager.h"

#include "FrameAnimation.h"
#include "engine/base/Multiples.h"

#include "kit/slot_manager/UIManager.h"

namespace Platform::Games::SL_QEJU {
namespace {

// The size of one cell, from which the frame, the strips, the coins, the lights and the total's
// place are all worked out. A new size moves them together, but the fixed picture and text sizes
// inside a cell stay as they are.
const Vec2 bonusCell{176, 150};
// Tile ids run from 0 to 9. The constructor builds one sprite name for each, and LandCells clamps
// to this range before it looks a name up.
constexpr int tileCount = 10;
// Far enough down that a board drawn larger in a wide window is out of sight too.
constexpr float hiddenY = -3000;
/// Where the boards slide to.
constexpr float colourBoardY = -400, redTopY = 200, redBottomY = -450;
constexpr float doorSymbolSpeed = 85;
constexpr float doorLoopSpeed = 47;
// Indexed by the number of a Colour, as are doorTints, the doors and the info texts in BuildDoor,
// so their order has to follow the enum's. In lower case the names also form the sprite and
// animation names, such as "door-green-open".
const std::array doorNames{"Green", "Blue", "Red"};
const std::array doorTints{Rgb(0x2fae62), Rgb(0x2f7fe0), Rgb(0xd0302a)};
/// The jackpot tiers that a held coin can show as a label of its own, and the label that a coin's plate shows before
/// any tier has given it one.
const std::array<std::string_view, 3> labelledTiers{"MINI", "MINOR", "MAJOR"};
// It names no tier, so TierOfLabel finds none for it and a coin that still shows it adds nothing
// to the total.
constexpr std::string_view plainLabel = "label-jackpot";

// The sprite name for a tier: "MINI" gives "label-mini". TierOfLabel compares against the same
// function, so both directions stay in step.
std::string LabelOf(std::string_view tier) { return fmt::format("label-{}", ToLower(std::string(tier))); }

/// The tier whose label the picture is, or none.
std::optional<std::string> TierOfLabel(const Sprite& picture) {
    // This is the way back from picture to tier. A cell keeps no tier of its own, so the label it
    // shows is the only record of which jackpot the coin pays.
    for (const std::string_view tier : labelledTiers)
        if (picture.Name() == LabelOf(tier)) return std::string(tier);
    return std::nullopt;
}

// The centre of a cell measured from the board's centre, with row 0 at the top. With three rows
// the heights would be 150, 0 and -150; with five columns the first would stand at 176 * (0 - 2) =
// -352.
Vec2 CellCentre(int row, int column) {
    return bonusCell * Vec2(float(column) - (ReelCount - 1) / 2.0f, (RowCount - 1) / 2.0f - float(row));
}

/// A column's strip rests 250 down, passes the board by the reels' distance, and lands from below with a spring; the
/// fillers cover its window over the whole pass.
Managed::StripWindowOptions ColumnStrip() {
    // The pitch is the cell's height, so that a landed result lines up with the coin plate of its
    // row. The strip is 6 narrower than the cell, which leaves a gap between columns.
    return {.size = {bonusCell.x - 6, bonusCell.y * RowCount},
            .results = RowCount,
            .fillersAbove = 7,
            .fillersBelow = 2,
            .pitch = bonusCell.y,
            .picture = {120, 120},
            .sprite = "tile/0",
            .rest = -250,
            .loopFrom = 0,
            .loopTo = -float(TweenHeight),
            .loopDuration = 0.2f,
            .loopEase = Ease::OutQuad,
            .settleFrom = -329,
            .settleDuration = 0.5f,
            .settleEase = Ease::OutElastic,
            .resultName = [](int row) { return fmt::format("Tile{}", row); }};
}

/**
 * The boards are laid out for the upright design, whose width a wide window leaves free at both sides. There each
 * board's body stands larger in the window's middle, wherever its root slides to: green and blue twice their size,
 * the two red boards side by side with their title and their total between them.
 */
class WideBoards : public Component {
public:
    // The title hangs in the upper red board's body and the total in the lower one's, so each
    // moves and scales with its own board. LateUpdate has to undo that to bring them to the
    // middle.
    struct Boards {
        Ref<Node> green, blue, redTop, redBottom;
        Ref<Node> redTitle, redTotal;
    };
    WideBoards(Node& panel, Boards boards) : panel(panel), boards(std::move(boards)) {}

    // Works out the places afresh from the panel's size on each call, so a turned or resized
    // window is followed without an event. It writes only to the bodies, the title and the total,
    // and leaves the roots to the slide tween.
    void LateUpdate() override {
        const Vec2 size = panel->Size();
        // A panel without a height has no aspect, and the division below needs one.
        if (size.y <= 0) return;
        const float aspect = size.x / size.y;
        // The middle of the board stands here, whatever its root's height.
        const auto place = [](Node& body, float rootY, Vec2 middle, float scale) {
            // The root's resting height is taken off because the body hangs under the root. In a
            // wide window the green body gets -60 - (-400) = 340, so once the root has slid to
            // -400 the board stands at -60. In the upright layout the difference is 0.
            body.SetPosition({middle.x, middle.y - rootY});
            body.SetScale(scale);
        };
        // A 16:9 window has an aspect of about 1.78 and counts as wide; a 4:3 one has 1.33 and is
        // only roomy. The red boards have no roomy layout and stay stacked until the window is
        // wide.
        const bool wide = aspect >= 1.7f, roomy = aspect >= 1.15f;
        for (const Ref<Node>& body : {boards.green, boards.blue})
            if (wide) place(*body, colourBoardY, {0, -60}, 2);
            else if (roomy) place(*body, colourBoardY, {0, 0}, 1.5f);
            else place(*body, colourBoardY, {0, colourBoardY}, 1);
        if (wide) {
            place(*boards.redTop, redTopY, {-redApart, 0}, redScale);
            place(*boards.redBottom, redBottomY, {redApart, 0}, redScale);
        } else {
            place(*boards.redTop, redTopY, {0, redTopY}, 1);
            place(*boards.redBottom, redBottomY, {0, redBottomY}, 1);
        }
        // The offset is divided by the scale because the body multiplies it again: 790 / 1.6 =
        // 493.75, and 493.75 * 1.6 = 790. The title thus goes from the left board back to x = 0,
        // and the total does the same from the right one.
        const float between = wide ? redApart / redScale : 0;
        boards.redTitle->SetX(between);
        boards.redTotal->SetX(-between);
    }

private:
    static constexpr float redApart = 790, redScale = 1.6f;

    Ref<Node> panel;
    Boards boards;
};

/// A coin's value, dark on the gold in a cream edge, as large as the coin's face holds.
TextStyle CoinValueStyle() {
    return {.font = Font::Display, .size = 64, .color = Rgb(0x4a1602), .outline = {0.12f, Rgb(0xfff3bf)}};
}

} // namespace

// Finds the cell for a position sent with a coin, or null when the position gives no cell or one
// outside the board. Callers skip a coin on null. The pointer leads into the board's cells, which
// are sized once in BuildBoard, so multiplierObjects can hold it across spins.
BonusBoard::CoinCell* BonusBoard::At(const std::vector<int>& position) {
    const std::optional<Cell> cell = CellOf(position);
    if (!cell || cell->row < 0 || cell->row >= RowCount || cell->col < 0 || cell->col >= ReelCount) return nullptr;
    // Cells lie row by row: row 1, column 2 is at ReelCount + 2. BuildBoard and LandCells use the
    // same order.
    return &cells.at(std::size_t(cell->row * ReelCount + cell->col));
}

BonusManager::BonusManager(Node& layer, Parts chosen) : parts(std::move(chosen)) {
    for (int index = 0; index < tileCount; ++index) tiles.push_back(fmt::format("tile/{}", index));
    bonusPanel = Panel(layer, "BonusPanel",
                       {.anchor = Anchor::Fill,
                        .fill = Gradient::Vertical(Rgb(0x3a0808, 0.9f), Rgb(0x120303, 0.95f)),
                        .blocksInput = true});
    Node& panel = *bonusPanel;
    // The boards must be built before WideBoards is added, since it takes references to their
    // bodies, the upper red title and the lower red total.
    greenBoard = BuildBoard(
        panel, "GreenSpinSlotPanel",
        {.lights = 5, .tint = doorTints[0], .top = Rgb(0x1f7a48), .bottom = Rgb(0x0a3a20), .title = "GREEN SPINS"});
    blueBoard =
        BuildBoard(panel, "BlueSpinSlotPanel",
                   {.tint = doorTints[1], .top = Rgb(0x2a5fb0), .bottom = Rgb(0x0e2a5a), .title = "BLUE SPINS"});
    redTopBoard =
        BuildBoard(panel, "RedTopSpinSlotPanel",
                   {.tint = doorTints[2], .top = Rgb(0xa02424), .bottom = Rgb(0x4a0a0a), .title = "RED SPINS"});
    redBottomBoard = BuildBoard(panel, "RedBottomSpinSlotPanel",
                                {.tint = doorTints[2], .top = Rgb(0xa02424), .bottom = Rgb(0x4a0a0a)});
    panel.Add<WideBoards>(panel, WideBoards::Boards{.green = greenBoard.body,
                                                    .blue = blueBoard.body,
                                                    .redTop = redTopBoard.body,
                                                    .redBottom = redBottomBoard.body,
                                                    .redTitle = redTopBoard.title->GetNode(),
                                                    .redTotal = redBottomBoard.payoutPanel});
    // BuildDoor has already tied the start button to this slot of doors, so its result has to be
    // stored under the same index.
    for (const Colour colour : colours) doors[std::size_t(colour)] = BuildDoor(panel, colour);
    // The boards cover the controls, so the way out of the game is on them too; it asks first.
    Node& corner = parts.client.layout->Arrange(panel.AddChild("Corner"), {.at = {-860, 440}}, {.at = {-440, 860}});
    Button& quit = RoundButton(corner, "BonusQuit", {.size = {96, 96}, .icon = "log-out"});
    // As the menu's quit entry, heard only in the popup's opening.
    quit.onClick.Add(this, [this] { parts.client.popups->OpenQuitPopup(); });
    birdObject = Picture(panel, "BlueBirdAnimationObject", {.at = {0, 300}, .size = {260, 260}, .sprite = "bird"});
    birdObject->GetNode().SetActive(false);
    // The overlay stays hidden, and with it the input block, until OpenDoor shows it.
    panel.SetActive(false);
}

// Builds a board hidden below the screen, with its coins, lights and payout panel switched off.
// The strips are made before the cells, because each cell takes its tile from its column's strip.
BonusBoard BonusManager::BuildBoard(Node& parent, std::string name, const BoardLook& look) {
    BonusBoard board;
    board.root = parent.AddChild(std::move(name), {.at = {0, hiddenY}});
    // Reset puts the root back here, so the hidden place is read before anything has moved the
    // board.
    board.initialPos = board.root->Position();
    // Two nodes share the movement: the root slides in and out, while WideBoards places and scales
    // the body. On a single node the slide and the per-frame placing would overwrite each other.
    Node& root = board.root->AddChild("Body");
    board.body = root;
    Panel(root, "Frame",
          {.size = bonusCell * Vec2(ReelCount, RowCount) + Vec2(40),
           .fill = Gradient::Vertical(look.top, look.bottom),
           .radius = 26.0f,
           .border = Gradient(look.tint),
           .borderWidth = 6.0f,
           .glow = look.tint});
    for (int column = 0; column < ReelCount; ++column)
        board.strips.emplace_back(Managed::StripWindow::Build(root, fmt::format("Column{}", column),
                                                              {CellCentre(0, column).x, 0}, ColumnStrip()));
    board.cells.resize(std::size_t(ReelCount * RowCount));
    for (int row = 0; row < RowCount; ++row)
        for (int column = 0; column < ReelCount; ++column) {
            BonusBoard::CoinCell& cell = board.cells[std::size_t(row * ReelCount + column)];
            const Vec2 at = CellCentre(row, column);
            // The tile belongs to the column's strip and is kept here as well, so that LandCells
            // can set a result by row and column.
            cell.tile = board.strips[std::size_t(column)]->Result(row);
            // A held coin stands on a plate as large as its cell, which hides the tiles that turn past under it.
            Image& coin = Picture(root, fmt::format("Coin{}{}", row, column),
                                  {.at = at, .size = bonusCell - Vec2(6, 4), .sprite = "coin-bright"});
            cell.coin = coin;
            Node& node = coin.GetNode();
            cell.value = Title(node, "Value", {.at = {0, -2}, .size = {124, 70}, .style = CoinValueStyle()});
            cell.light =
                Picture(node, "Light",
                        {.size = {90, 90}, .sprite = "fx/glow", .color = Rgb(0xffe28a), .blend = Blend::Additive});
            cell.light->GetNode().SetActive(false);
            Group(node, "Target");
            cell.label = Picture(node, "Label", {.at = {0, -4}, .size = {140, 60}, .sprite = plainLabel});
            cell.label->GetNode().SetActive(false);
            cell.addedText =
                Title(node, "Added", {.at = {0, 60}, .size = {160, 60}, .fontSize = 48, .color = Rgb(0x8fd0ff)});
            cell.addedText->GetNode().SetActive(false);
            node.SetActive(false);
        }
    Node& lights = root.AddChild("Lights", {.at = {0, bonusCell.y * RowCount / 2 + 60}});
    for (int index = 0; index < look.lights; ++index) {
        // The row is centred whatever its length: five lights stand at -140, -70, 0, 70 and 140.
        Image& light = Picture(
            lights, fmt::format("Light{}", index),
            {.at = {(float(index) - float(look.lights - 1) / 2) * 70, 0}, .size = {56, 56}, .sprite = "light-on"});
        light.GetNode().SetActive(false);
        // Its frames go from out to lit; turned round, from lit to out.
        ImageAnimation& frames = FramesOf(light);
        const Frames lighting = Frames::Named("light-up");
        frames.textureArray = lighting.textureArray;
        frames.AnimationSpeed = lighting.AnimationSpeed;
        frames.doLoopAnimation = false;
        board.lights.emplace_back(light);
    }
    // A board without a title text leaves its title reference unset. That is so for the lower red
    // board, and only the upper one's title is handed to WideBoards.
    if (!look.title.empty())
        board.title = Title(
            root, "Title",
            {.at = {0, bonusCell.y * RowCount / 2 + 160}, .size = {900, 110}, .text = look.title, .fontSize = 72});
    // Under the board: what its coins paid, counted up once the spins are over.
    board.payoutPanel = Panel(root, "PayoutPanel",
                              {.at = {0, -(bonusCell.y * RowCount / 2 + 105)},
                               .size = {460, 150},
                               .fill = Gradient::Vertical(look.top, look.bottom),
                               .radius = 40.0f,
                               .border = Gradient(Rgb(0xffd76a)),
                               .borderWidth = 5.0f});
    board.totalText = Title(*board.payoutPanel, "TotalText",
                            {.at = {0, -18}, .size = {420, 90}, .fontSize = 76, .color = Rgb(0xffd76a)});
    Text(*board.payoutPanel, "Caption", {.at = {0, 46}, .size = {420, 40}, .text = "TOTAL", .fontSize = 30});
    board.countEffect =
        Picture(*board.payoutPanel, "CountEffect",
                {.size = {520, 200}, .sprite = "fx/glow", .color = Rgb(0xffd76a), .blend = Blend::Additive});
    // The frames are loaded and stopped here, so that MultiplierAnimation only has to replay them
    // for each coin.
    Load(*board.countEffect, "payout-flash", {}, false).StopAnimation();
    board.payoutPanel->SetActive(false);
    return board;
}

BonusManager::Door BonusManager::BuildDoor(Node& parent, Colour colour) {
    const std::size_t index = std::size_t(colour);
    Door door{.panel = Group(parent, fmt::format("{}SpinPanel", doorNames[index])),
              .colour = ToLower(doorNames[index])};
    Node& panel = *door.panel;
    door.symbol = Picture(panel, fmt::format("{}SymbolAnimationObject", doorNames[index]),
                          {.at = {0, 200},
                           .size = {360, 360},
                           .sprite = fmt::format("symbol/{}", int(colour == Colour::Green  ? GreenCoinId
                                                                  : colour == Colour::Blue ? BlueCoinId
                                                                                           : RedCoinId))});
    door.door =
        Picture(panel, fmt::format("{}SpinDoor", doorNames[index]),
                {.at = {0, 200}, .size = {520, 620}, .sprite = fmt::format("door-{}", ToLower(doorNames[index]))});
    const std::array texts{"GREEN SPINS: five respins, each new coin sets them back.",
                           "BLUE SPINS: the bird adds to the coins on the board.",
                           "RED SPINS: two boards of coins, spun together."};
    door.info =
        Text(panel, "Info", {.at = {0, -190}, .size = {900, 110}, .text = texts[index], .wrap = true}).GetNode();
    door.startButton = TextButton(panel, fmt::format("{}SpinStartButton", doorNames[index]),
                                  {.at = {0, -340}, .size = {340, 110}, .text = "START", .color = doorTints[index]});
    // The handler must point to the stored door and not to the local one, which is only returned
    // from here; OpenDoor waits on the flag of the stored one.
    Door* held = &doors[index];
    // The press is silent: the bonus's opening sound plays on under it.
    door.startButton->onClick.Add(this, [held] { held->pressed = true; });
    panel.SetActive(false);
    return door;
}

// Plays the flagged colours in the order of the colours list and returns the answer that the last
// one ended with. With green and red flagged, green runs with isLast false and red with isLast
// true, which alone marks the bonus complete and takes down the overlay.
Task<Payload> BonusManager::BonusStarted(Payload trigger) {
    const BonusFlags flags = trigger.bonusGame.features;
    std::vector<Colour> playing;
    for (const Colour colour : colours)
        if (flags.Has(colour)) playing.push_back(colour);
    // An active bonus without a colour opens nothing: there would be no way to start it.
    if (playing.empty()) co_return trigger;

    parts.client.audio->Play("BonusStarted");
    isBonusComplete = false;
    // The list holds pointers to cells, and coins left in it would be paid again in this bonus's
    // first total.
    multiplierObjects.clear();
    current = trigger;
    for (std::size_t index = 0; index < playing.size(); ++index) {
        const bool isLast = index + 1 == playing.size();
        // Both kinds of round get the original trigger, while current takes what each returns.
        current = playing[index] == Colour::Red ? co_await RedSpin(trigger, isLast)
                                                : co_await ColourSpin(playing[index], trigger, isLast);
    }
    co_return current;
}

// Brings a board back to its hidden, empty state. It runs before a colour opens and again after it
// closes.
void BonusManager::Reset(BonusBoard& board) {
    // The tweens go first, since a slide still under way would carry the root off again after it
    // has been put back.
    Tweens::KillInside(*board.root);
    board.root->SetPosition(board.initialPos);
    board.payoutPanel->SetActive(false);
    for (const Ref<Image>& light : board.lights) light->GetNode().SetActive(false);
    for (const Ref<Managed::StripWindow>& strip : board.strips) {
        strip->Rest();
        strip->Strip().SetActive(false);
    }
    for (BonusBoard::CoinCell& cell : board.cells) {
        cell.coin->GetNode().SetActive(false);
        cell.label->GetNode().SetActive(false);
    }
}

// Starts the one-second slide without waiting for it. The callers wait half a second and then
// begin lighting the lights, so the two overlap.
void BonusManager::SlotAnimation(BonusBoard& board, float positionY) {
    Tweens::MoveY(*board.root, positionY, 1).SetEase(Ease::Linear);
}

// Dresses the board before its first spin: random tiles on the fillers, and the triggering coins
// of this colour held on their cells with their values. Coins of other colours are passed over.
// The red round calls it for both boards with the same trigger, so both start with the same coins.
void BonusManager::InitializeBonusSlots(BonusBoard& board, const Payload& trigger, Colour colour) {
    for (const Ref<Managed::StripWindow>& strip : board.strips)
        for (const Ref<Image>& filler : strip->Fillers())
            filler->SetSprite(Assets::GetSprite(tiles[std::size_t(Random::Range(0, tileCount))]));
    for (const BonusSymbolsInMatrix& coin : trigger.bonusSymbolsInMatrix) {
        if (ColourNamed(coin.name) != colour) continue;
        if (BonusBoard::CoinCell* cell = board.At(coin.position)) {
            cell->coin->SetSprite(Assets::GetSprite("coin-bright"));
            cell->coin->GetNode().SetActive(true);
            cell->value->SetText(PlainAmount(coin.value));
        }
    }
}

void BonusManager::ShowStrips(BonusBoard& board) {
    for (const Ref<Managed::StripWindow>& strip : board.strips) strip->Strip().SetActive(true);
}

void BonusManager::InitializeTweening(BonusBoard& board, int column) { board.strips[std::size_t(column)]->Turn(); }

// A strip lands once it has ended its pass, unless the player asked for them all at once.
Routine BonusManager::StopTweening(BonusBoard& board, int column, bool isStop) {
    Managed::StripWindow& strip = *board.strips[std::size_t(column)];
    if (!isStop) co_await strip.EndPass();
    strip.Land();
    if (!isStop) co_await Wait(0.2);
    else co_await NextFrame();
}

void BonusManager::KillAllTweens(BonusBoard& board) {
    for (const Ref<Managed::StripWindow>& strip : board.strips) strip->Kill();
}

// Puts an answer's tiles on the result pictures, and has to run before the strips land on them.
// Rows or columns beyond the board are ignored, and an entry that is not a number leaves its tile
// as it was. An id of 12 shows tile 9, and -1 shows tile 0.
void BonusManager::LandCells(BonusBoard& board, const std::vector<std::vector<std::string>>& reels) {
    for (int row = 0; row < std::min<int>(RowCount, int(reels.size())); ++row)
        for (int column = 0; column < std::min<int>(ReelCount, int(reels[std::size_t(row)].size())); ++column)
            if (const std::optional<int> id = ParseInt(reels[std::size_t(row)][std::size_t(column)]))
                board.cells[std::size_t(row * ReelCount + column)].tile->SetSprite(
                    Assets::GetSprite(tiles[std::size_t(std::clamp(*id, 0, tileCount - 1))]));
}

// Lights the row one by one, half a second apart, so five lights take 2.5 seconds and a board
// without lights takes no time.
Routine BonusManager::LightsUp(BonusBoard& board) {
    for (const Ref<Image>& light : board.lights) {
        light->GetNode().SetActive(true);
        FramesOf(*light).StartAnimation();
        co_await Wait(0.5);
    }
}

// A light plays its frames the other way round, from the first: out when lit, lit when out.
void BonusManager::TurnLight(Image& light) {
    ImageAnimation& frames = FramesOf(light);
    // The reversal is done in place and stays, so each call undoes the direction of the one
    // before. A light must therefore be turned only when its state is really to change.
    std::ranges::reverse(frames.textureArray);
    Replay(frames);
}

// Callers pass the count after lowering it: going from 5 spins to 4 turns light 4, the last of
// five. An index without a light is ignored, so a board may have fewer lights than spins.
void BonusManager::LightOut(BonusBoard& board, int index) {
    if (index >= 0 && index < std::ssize(board.lights)) TurnLight(*board.lights[std::size_t(index)]);
}

// Raises the lights again when an answer gives more spins than the board counts. With five lights,
// a count of 2 and 5 remaining, lights 2, 3 and 4 turn half a second apart and the caller's count
// becomes 5. If the answer only confirms the lowered count, nothing is played.
Routine BonusManager::Relight(BonusBoard& board, int& count, int remaining) {
    if (remaining <= count) co_return;
    parts.client.audio->Play("RepeatSlotWin");
    for (int index = count; index <= remaining && index < std::ssize(board.lights); ++index) {
        TurnLight(*board.lights[std::size_t(index)]);
        co_await Wait(0.5);
    }
    count = remaining;
}

// Brings the board in line with the coins of an answer. With leavesAdded, a coin that the bird has
// added to keeps its old text here, so that BirdStep can change it after the flight.
void BonusManager::ShowHeldCoins(BonusBoard& board, const std::vector<BonusSymbol>& coins, bool leavesAdded) {
    for (const BonusSymbol& coin : coins) {
        BonusBoard::CoinCell* cell = board.At(coin.position);
        if (!cell) continue;
        Node& node = cell->coin->GetNode();
        cell->coin->SetSprite(Assets::GetSprite("coin-bright"));
        // A plate that is still hidden means a new coin, which gets the sound and the pop from 0.3
        // to full size. The test must come before the node is switched on below, or no coin would
        // count as new.
        if (!node.IsActiveSelf()) {
            parts.client.audio->Play("goldenCoin");
            node.SetScale(0.3f);
            Tweens::Scale(node, 1, 0.35f).SetEase(Ease::OutBack);
        }
        node.SetActive(true);
        if (leavesAdded && coin.added) continue;
        // A coin of a tier shows a label in place of its value: its tier's, written exactly so, or, for any other tier,
        // the one that its plate shows already, which is what its payout goes by. A coin without a tier carries an
        // empty one.
        const std::string tier = coin.jackpotType.value_or("");
        if (!tier.empty()) {
            // The empty text matters beyond the looks: MultiplierAnimation turns to the label only
            // when the value is empty.
            cell->value->SetText("");
            if (std::ranges::find(labelledTiers, tier) != labelledTiers.end())
                cell->label->SetSprite(Assets::GetSprite(LabelOf(tier)));
            cell->label->GetNode().SetActive(true);
        } else {
            cell->value->SetText(PlainAmount(coin.value));
            cell->label->GetNode().SetActive(false);
        }
    }
}

// Adds the coins' cells to the payout list in the order they are first seen, which is also the
// order they are paid in. The green and blue rounds call it after each answer, so a cell already
// in the list is passed over and counts once.
void BonusManager::Collect(BonusBoard& board, const std::vector<BonusSymbol>& coins, bool logs) {
    for (const BonusSymbol& coin : coins) {
        if (logs) Log::Info("before check");
        BonusBoard::CoinCell* cell = board.At(coin.position);
        if (!cell || std::ranges::count(multiplierObjects, cell) > 0) continue;
        multiplierObjects.push_back(cell);
        if (logs) Log::Info("Multiplier Object Added");
    }
}

void BonusManager::LightsOff(BonusBoard& board) {
    for (const Ref<Image>& light : board.lights) {
        light->GetNode().SetActive(false);
        ImageAnimation& frames = FramesOf(*light);
        // A light that went out last has its frames running from lit to out. Turning them once
        // more gives back the order in which LightsUp plays them.
        std::ranges::reverse(frames.textureArray);
        frames.RevertToInitialState();
    }
}

// The bird flies over the board, and every coin it added to shows its new value and the amount that rose from it.
Routine BonusManager::BirdStep(BonusBoard& board, const std::vector<BonusSymbol>& coins) {
    // Without an added coin the flight and its 1.3 seconds of waiting are skipped.
    if (std::ranges::none_of(coins, &BonusSymbol::added)) co_return;
    Image& bird = *birdObject;
    bird.GetNode().SetActive(true);
    Load(bird, "bird-fly", {}, false);
    co_await Wait(1);
    ResetImageState(FramesOf(bird));
    co_await Wait(0.3);
    for (const BonusSymbol& coin : coins) {
        if (!coin.added) continue;
        BonusBoard::CoinCell* cell = board.At(coin.position);
        if (!cell) continue;
        cell->value->SetText(PlainAmount(coin.value));
        Label& added = *cell->addedText;
        Node& node = added.GetNode();
        added.SetText(PlainAmount(coin.numAdded));
        added.SetAlpha(1);
        // The text rises 170 from its place and is put back afterwards; without that, each further
        // amount on this cell would start higher.
        const Vec2 rest = node.Position();
        node.SetActive(true);
        co_await Tweens::PunchScale(node, 0.2f, 0.3f, 10, 1);
        // The fade is not awaited. It runs beside the rise, which lasts the same 0.8 seconds, so
        // the text is gone as it arrives.
        Tweens::Fade(added, 0, 0.8f);
        co_await Tweens::MoveY(node, rest.y + 170, 0.8f).SetEase(Ease::OutCubic);
        node.SetActive(false);
        added.SetAlpha(1);
        node.SetPosition(rest);
    }
}

// Pays the collected coins one by one into the board's total: a light flies from the coin to the
// panel, then the counter runs up. The sum is only for show, as the popup takes its amount from
// the answer. Coins of 1.5 and 2 and a label worth 10 count to 1.5, 3.5 and 13.5.
Routine BonusManager::MultiplierAnimation(BonusBoard& board) {
    Log::Info("Multiplier Animation Started with {0} coins", multiplierObjects.size());
    board.payoutPanel->SetActive(true);
    float total = 0;
    board.totalText->SetText("0");
    // Takes the list and leaves it empty in one step, so that the next colour starts collecting
    // from nothing.
    const std::vector<BonusBoard::CoinCell*> coins = std::exchange(multiplierObjects, {});
    for (BonusBoard::CoinCell* cell : coins) {
        Log::Info("Animating coin: {}", cell->coin->GetNode().Name());
        Node& light = cell->light->GetNode();
        light.SetPosition({0, 0});
        cell->coin->SetSprite(Assets::GetSprite("coin-dull"));
        light.SetActive(true);
        // The target is a world position, because the coin may belong to another board than the
        // panel: in the red round the upper board's coins fly to the lower board's total.
        co_await Tweens::MoveWorld(light, board.payoutPanel->WorldPosition(), 1).SetEase(Ease::Linear);
        parts.client.audio->Play("LightSound");
        light.SetActive(false);
        light.SetPosition({0, 0});
        Replay(FramesOf(*board.countEffect));
        const std::string text = cell->value->GetText();
        std::optional<double> value = ParseDouble(text);
        // The amount is read back from the text on the coin. Text that is not a number skips the
        // coin, while an empty text goes on to the label.
        if (!text.empty() && !value) {
            Log::Warning("Failed to parse coin value: {}", text);
            continue;
        }
        const std::string& name = cell->coin->GetNode().Name();
        if (!value && !cell->label->GetNode().IsActiveSelf()) {
            Log::Warning("Coin {} has no valid text and no active jackpot image", name);
            continue;
        }
        // A label counts the jackpot that it names; any other picture names none.
        if (!value) {
            const Sprite& picture = cell->label->GetSprite();
            const std::optional<std::string> tier = TierOfLabel(picture);
            if (!tier) {
                Log::Warning("Coin {} jackpot image found but value could not be resolved (sprite={}, text=)", name,
                             picture.Name());
                continue;
            }
            value = parts.jackpotValue(*tier);
        }
        const float before = total;
        total += float(*value);
        Tweens::Number(this, before, total, 0.5f,
                       [label = board.totalText](double shown) { label->SetText(FormatNumber(shown, "F3")); });
        // Slightly longer than the half-second count, so the number has arrived before the next
        // coin's light sets off.
        co_await Wait(0.55);
        FramesOf(*board.countEffect).RevertToInitialState();
    }
    Log::Info("Multiplier Animation Ended");
}

// Counts the coins, then waits for the win popup, which shows the answer's win against the bet.
// The bonus counts as complete only after the last colour's popup is done.
Routine BonusManager::EndOfBonus(BonusBoard& board, const Payload& last, bool isLast) {
    co_await MultiplierAnimation(board);
    const double bet = parts.betValue();
    co_await parts.popup->PopulateWin(ExceedsMultiple(last.win, 15, bet) ? WinPopup::Kind::Epic : WinPopup::Kind::Big,
                                      last.win);
    if (isLast) isBonusComplete = true;
}

// Takes the boards by value because it may run on after the round that started it has returned.
// The pointers lead to boards held by the manager, not to locals of that round.
Routine BonusManager::CloseColour(Door& door, std::vector<BonusBoard*> boards, bool isLast) {
    co_await Wait(1);
    door.panel->SetActive(false);
    if (isLast) bonusPanel->SetActive(false);
    for (BonusBoard* board : boards) Reset(*board);
}

// The round goes on as soon as the last colour's popup has closed; its panel and the overlay go a second later.
Routine BonusManager::Close(Door& door, std::vector<BonusBoard*> boards, bool isLast) {
    if (isLast) StartRoutine(CloseColour(door, std::move(boards), true));
    else co_await CloseColour(door, std::move(boards), false);
}

// The door opens in its frames while its colour's symbol comes out in its own, and then goes on looping.
Routine BonusManager::DoorAnimation(Door& door) {
    const std::string& colour = door.colour;
    Image& closed = *door.door;
    closed.GetNode().SetActive(true);
    FramesOf(closed).StopAnimation();
    Load(closed, fmt::format("door-{}-open", colour), {}, false);
    // The wait follows the symbol's frames, not the door's, since it is the symbol that changes
    // over to its loop.
    co_await UntilComplete(Load(*door.symbol, fmt::format("door-symbol-{}", colour), doorSymbolSpeed, false));
    Load(*door.symbol, fmt::format("door-symbol-{}-loop", colour), doorLoopSpeed, true);
    co_await Wait(0.1);
}

// The door opens on its colour's coin, and the bonus waits for its start button.
Routine BonusManager::OpenDoor(Door& door) {
    bonusPanel->SetActive(true);
    door.panel->SetActive(true);
    // Clears a press left from an earlier round, which would otherwise end the wait below at once.
    door.pressed = false;
    door.startButton->GetNode().SetActive(true);
    door.info->SetActive(true);
    door.symbol->GetNode().SetActive(true);
    // The start button can be pressed while the door still opens.
    StartRoutine(DoorAnimation(door));
    door.startButton->SetInteractable(true);
    // Waits without a time limit, so the round begins only with the player's press.
    co_await WaitUntil([&door] { return door.pressed; });
    door.startButton->SetInteractable(false);
    co_await Wait(1);
    door.startButton->GetNode().SetActive(false);
    door.info->SetActive(false);
    door.symbol->GetNode().SetActive(false);
}

// Plays the green or the blue round on its single board and returns its last answer. If the
// trigger holds no spins, the loop is passed over and the round goes straight to an empty total
// and the popup.
Task<Payload> BonusManager::ColourSpin(Colour colour, Payload trigger, bool isLast) {
    BonusBoard& board = colour == Colour::Green ? greenBoard : blueBoard;
    Door& door = doors[std::size_t(colour)];
    Reset(board);
    co_await OpenDoor(door);
    SlotAnimation(board, colourBoardY);
    InitializeBonusSlots(board, trigger, colour);
    co_await Wait(0.5);
    co_await LightsUp(board);
    co_await Wait(1);

    // Each colour starts from the answer that triggered it, not from the end of the colour before.
    Payload result = trigger;
    // This is the number the lights show, kept apart from the answer's. It drops as a spin starts,
    // and Relight raises it when the answer holds more. From 5 it goes to 4; an answer of 4
    // changes nothing, and one of 5 lights the last light again.
    int count = trigger.bonusGame.reselectSpinsRemaining;
    while (result.bonusGame.reselectSpinsRemaining >= 1) {
        if (colour == Colour::Green) parts.client.audio->Play("SpinStarts");
        ShowStrips(board);
        co_await Wait(0.4);
        for (int column = 0; column < ReelCount; ++column) InitializeTweening(board, column);
        if (count > 0) LightOut(board, --count);
        result = co_await parts.respin();
        LandCells(board, result.reels);
        // The toggle is read anew for each column, so a stop asked for halfway speeds up the
        // columns still turning. It is cleared after the last one and does not carry over to the
        // next spin.
        for (int column = 0; column < ReelCount; ++column) co_await StopTweening(board, column, stopSpinToggle);
        stopSpinToggle = false;
        if (colour == Colour::Green) parts.client.audio->Play("SpinStops");
        co_await Relight(board, count, result.bonusGame.reselectSpinsRemaining);
        ShowHeldCoins(board, result.bonusGame.bonusSymbols, colour == Colour::Blue);
        if (colour == Colour::Blue) co_await BirdStep(board, result.bonusGame.bonusSymbols);
        // KillAllTweens would cut the landing short, so the column that landed last is waited for
        // first.
        co_await board.strips.back()->Motion();
        KillAllTweens(board);
        Collect(board, result.bonusGame.bonusSymbols, colour == Colour::Blue);
    }
    LightsOff(board);
    co_await Wait(1);
    co_await EndOfBonus(board, result, isLast);
    co_await Close(door, {&board}, isLast);
    co_return result;
}

// Runs the two red boards on shared answers. This routine sends the requests, while a RedReelLoop
// for each board does the turning and landing. Both boards' coins are paid into the lower board's
// total.
Task<Payload> BonusManager::RedSpin(Payload trigger, bool isLast) {
    Door& door = doors[std::size_t(Colour::Red)];
    Reset(redTopBoard);
    Reset(redBottomBoard);
    co_await OpenDoor(door);
    SlotAnimation(redTopBoard, redTopY);
    SlotAnimation(redBottomBoard, redBottomY);
    InitializeBonusSlots(redTopBoard, trigger, Colour::Red);
    InitializeBonusSlots(redBottomBoard, trigger, Colour::Red);
    co_await Wait(0.5);
    co_await LightsUp(redTopBoard);
    co_await LightsUp(redBottomBoard);
    co_await Wait(1);

    // The loops read their spins and coins from current, so it has to hold the trigger before they
    // start.
    current = trigger;
    redRound = 0;
    const DoubleReel& start = trigger.bonusGame.doubleReel;
    // A board counts as running from the start of its loop until an answer leaves it no spins.
    bool topRunning = start.topReel.reselectSpinsRemaining >= 1;
    bool bottomRunning = start.bottomReel.reselectSpinsRemaining >= 1;
    // A board that does not play counts as done from the outset, or the wait for both flags would
    // hold up the other board.
    redTopRoundDone = !topRunning;
    redBottomRoundDone = !bottomRunning;
    std::vector<RoutineHandle> loops;
    if (topRunning) loops.push_back(StartRoutine(RedReelLoop(redTopBoard, true)));
    if (bottomRunning) loops.push_back(StartRoutine(RedReelLoop(redBottomBoard, false)));
    // One request a round for both boards: it leaves once every board still playing has started turning. Once no
    // board runs, the bonus closes a second later, while the boards may still be landing their last answer.
    while (true) {
        if (!topRunning && !bottomRunning) {
            co_await Wait(1);
            break;
        }
        co_await WaitUntil([this, &loops] {
            // The second condition ends the wait when no loop is left to set a flag.
            return (redTopRoundDone && redBottomRoundDone) || std::ranges::none_of(loops, &RoutineHandle::IsRunning);
        });
        const DoubleReel& reels = current.bonusGame.doubleReel;
        // Both answers are taken before the respin, because reels refers into current, which the
        // respin replaces. A board already out of spins then keeps its tiles whatever the new
        // answer holds for it.
        const bool topTakesPart = reels.topReel.reselectSpinsRemaining >= 1;
        const bool bottomTakesPart = reels.bottomReel.reselectSpinsRemaining >= 1;
        if (!topTakesPart && !bottomTakesPart) {
            co_await Wait(1);
            break;
        }
        parts.client.audio->Play("SpinStarts");
        current = co_await parts.respin();
        const DoubleReel& landed = current.bonusGame.doubleReel;
        if (topTakesPart && landed.topReel.reels) LandCells(redTopBoard, *landed.topReel.reels);
        if (bottomTakesPart && landed.bottomReel.reels) LandCells(redBottomBoard, *landed.bottomReel.reels);
        // A board with spins left goes back to not done, so the next request waits until its loop
        // has shown this answer and started turning again.
        redTopRoundDone = landed.topReel.reselectSpinsRemaining < 1;
        redBottomRoundDone = landed.bottomReel.reselectSpinsRemaining < 1;
        topRunning = topRunning && !redTopRoundDone;
        bottomRunning = bottomRunning && !redBottomRoundDone;
        // This releases the loops. It comes after current and the tiles are set, so that they land
        // on the new results.
        ++redRound;
        co_await NextFrame();
    }
    Collect(redTopBoard, current.bonusGame.doubleReel.topReel.bonusSymbols);
    Collect(redBottomBoard, current.bonusGame.doubleReel.bottomReel.bonusSymbols);
    LightsOff(redTopBoard);
    LightsOff(redBottomBoard);
    co_await Wait(2);
    co_await EndOfBonus(redBottomBoard, current, isLast);
    // The loops still use the boards, so they have to end before Close resets them.
    for (RoutineHandle& loop : loops) co_await loop;
    redTopBoard.payoutPanel->SetActive(false);
    co_await Close(door, {&redTopBoard, &redBottomBoard}, isLast);
    co_return current;
}

// One red board's side of the exchange: turn the strips, report done, wait for the next round,
// then land and show the answer. It returns after showing the answer that leaves it no spins. The
// stop toggle is not used here, so the columns land in turn.
Routine BonusManager::RedReelLoop(BonusBoard& board, bool isTop) {
    // Reads through current at each call, since RedSpin replaces the answer every round; a value
    // kept from before the wait would be the old one.
    const auto reel = [this, isTop]() -> const BonusReel& {
        return isTop ? current.bonusGame.doubleReel.topReel : current.bonusGame.doubleReel.bottomReel;
    };
    bool& done = isTop ? redTopRoundDone : redBottomRoundDone;
    int count = reel().reselectSpinsRemaining;
    while (true) {
        ShowStrips(board);
        co_await Wait(0.4);
        if (count > 0) LightOut(board, --count);
        for (int column = 0; column < ReelCount; ++column) InitializeTweening(board, column);
        // The number is kept from before the wait: a loop that reports in round 0 wakes once
        // redRound is 1.
        const int round = redRound;
        done = true;
        co_await WaitUntil([this, round] { return redRound > round; });
        // Taken back while the landing runs. RedSpin then cannot send the next request and replace
        // current before this board has read its lights and coins from it.
        done = false;
        for (int column = 0; column < ReelCount; ++column) co_await StopTweening(board, column, false);
        co_await board.strips.back()->Motion();
        KillAllTweens(board);
        parts.client.audio->Play("SpinStops");
        co_await Relight(board, count, reel().reselectSpinsRemaining);
        ShowHeldCoins(board, reel().bonusSymbols, false);
        if (reel().reselectSpinsRemaining < 1) {
            // Set for good as the loop ends, so that the other board can go on alone.
            done = true;
            co_return;
        }
    }
}

} // namespace Platform::Games::SL_QEJU
