/*
 * Plays the bin-picking bonus over the reels: a bin covers each eligible trash symbol, the player
 * opens one, and the others then reveal their credits before a popup shows the total. StartBonus
 * resets the state, shows the bins and waits on isOver. A touched bin asks the controller whether
 * a pick is open, takes its value, runs its own reveal and calls ClickedTrash, which opens the
 * rest and starts ClosingPopup. That routine reports the winnings, hides the screen and sets
 * isOver last, which lets StartBonus end. RayCast_Panel serves both as input block and as the
 * record that a pick was made.
 */
#include "BonusController.h"
#include "kit/widgets/GroupAlpha.h"

namespace Platform::Games::SL_JOXU {
namespace {

// Has to equal AlleySlot::SymbolId::trash, which counts up from wild = 9 to 12.
constexpr int trash = 12;
// Delay and rise take 1.9 s together, just inside the 2 s that MultiplierRoutine and ClosingPopup
// wait before they go on.
constexpr float riseDelay = 0.9f;
constexpr float rise = 1;
// A credit climbs from lowY to highY; on the picked bin it then sinks to restY, so that the
// multiplier can take its place at highY.
constexpr float lowY = -35, highY = 30, restY = -30;
constexpr float bannerFade = 1;

} // namespace

// Cells come out row by row, and that order later decides which bin gets which credit. Only reels
// from index 2 count, and on reel 2 the rows 0 and 4 are left out: trash at row 0, reel 2 is
// skipped, while row 1, reel 2 and row 0, reel 3 are taken.
std::vector<Cell> GetTrashIndexes(const SymbolGrid& matrix) {
    std::vector<Cell> found;
    for (int row = 0; row < int(matrix.size()); ++row) {
        for (int reel = 2; reel < int(matrix[row].size()); ++reel) {
            if (matrix[row][reel] != trash || (reel == 2 && (row == 0 || row == 4))) continue;
            Log::Info("Found Trash at {0} {1}", row, reel);
            found.push_back({.row = row, .reel = reel});
        }
    }
    return found;
}

TrashCashFunctionality::TrashCashFunctionality(Node& node, BonusController& bonus, Vec2 size) : _bonusManager(bonus) {
    // Pictures and plates scale with the cell's shorter edge: a 200 by 180 cell gives a side of
    // 162.
    const float side = std::min(size.x, size.y) * 0.9f;
    // It hides the trash symbol under it.
    Panel(node, "Plate",
          {.size = size - 14.0f,
           .fill = Gradient::Vertical(Rgb(0x1f4d33), Rgb(0x0b2416)),
           .radius = 20,
           .border = Assets::GetColor("accent"),
           .borderWidth = 3});
    trashClose_Object = Picture(node, "Closed", {.size = Vec2(side), .sprite = "bin"}).GetNode();
    trashOpen_Object = Picture(node, "Open", {.size = Vec2(side), .sprite = "bin-open"}).GetNode();
    const auto plate = [&](std::string name) -> Node& {
        return Panel(node, std::move(name),
                     {.size = {side * 0.9f, 62},
                      .fill = Rgb(0x0b1a12, 0.88f),
                      .radius = Shape::round,
                      .border = Assets::GetColor("accent"),
                      .borderWidth = 3});
    };
    Value_Transform = plate("Value");
    Value_Text = Title(*Value_Transform, "Value_Text", {.size = {side * 0.8f, 54}, .fontSize = 46});
    Line_Object = Panel(node, "Line", {.size = {side * 0.7f, 6}, .fill = Assets::GetColor("accent"), .radius = 3});
    Multiplier_Transform = plate("Multiplier");
    Multiplier_Text = Title(*Multiplier_Transform, "Multiplier_Text",
                            {.size = {side * 0.8f, 54}, .fontSize = 48, .color = Rgb(0x86efac)});
    trash_Button = ButtonArea(node, "Lid");
    // No credit is passed, because a picked bin gets its value from the controller.
    trash_Button->onClick.Add(this, [this] { OpenTrash(true, std::nullopt); });
    Reset();
}

// Bins are reused from bonus to bonus, so this must run before one is shown again; a stale isOpen
// would make ClickedTrash pass over it.
void TrashCashFunctionality::Reset() {
    isOpen = false;
    trashClose_Object->SetActive(true);
    for (const Ref<Node>& shown : {trashOpen_Object, Value_Transform, Multiplier_Transform, Line_Object})
        shown->SetActive(false);
}

// Serves both the player's pick and the reveal of the other bins. Only a pick sets isOpen and goes
// on to the multiplier.
void TrashCashFunctionality::OpenTrash(bool picked, std::optional<double> credit) {
    // Must come before GetTrashValue, which closes the pick; a second touch, or one after the end,
    // stops here and changes nothing.
    if (picked && !_bonusManager->IsPickOpen()) return;
    trashOpen_Object->SetActive(true);
    trashClose_Object->SetActive(false);
    if (picked) credit = _bonusManager->GetTrashValue();
    // A bin left without a credit still shows its open picture, but no value.
    if (!credit) return;
    Value_Text->SetText(FormatNumber(*credit));
    Node& value = *Value_Transform;
    value.SetScale(0);
    value.SetY(lowY);
    value.SetActive(true);
    Tweens::MoveY(value, highY, rise).SetDelay(riseDelay);
    Tweens::Scale(value, 1, rise).SetDelay(riseDelay);
    if (!picked) return;
    isOpen = true;
    StartRoutine(MultiplierRoutine());
}

// Runs for the picked bin alone: 2 s for the credit to rise, 1 s for it to shrink and sink, then
// the multiplier appears. The other bins open as the multiplier starts to rise, 3 s after the
// pick.
Routine TrashCashFunctionality::MultiplierRoutine() {
    co_await Wait(2);
    Node& value = *Value_Transform;
    Tweens::MoveY(value, restY, rise);
    Tweens::Scale(value, 0.5f, rise);
    co_await Wait(rise);
    Multiplier_Text->SetText(fmt::format("{}x", _bonusManager->SelectedMultiplier()));
    Node& multiplier = *Multiplier_Transform;
    multiplier.SetScale(0);
    // Takes its x from the credit, so that the two stand in one column.
    multiplier.SetPosition({value.Position().x, lowY});
    Line_Object->SetActive(true);
    multiplier.SetActive(true);
    Tweens::MoveY(multiplier, highY, rise);
    Tweens::Scale(multiplier, 1, rise);
    _bonusManager->ClickedTrash();
}

// Fits the yard to the rows in play. Bins keep their places in the full grid, so their parent is
// shifted by the middle of the shown rows to centre those in the yard.
void BonusController::ShowRows(int rows) const {
    const ShownRows shown = ShownRows::Of(layout, rows);
    yard->SetSize(shown.size + 24.0f);
    yard->SetScale(shown.scale);
    bins->SetPosition({0, -shown.middle});
}

BonusController& BonusController::Build(const Cabinet& cabinet, Scene scene) {
    return cabinet.features->Add<BonusController>(cabinet, std::move(scene));
}

// Only the title is moved out of the scene, so its reels can still be read in the body.
BonusController::BonusController(const Cabinet& cabinet, Scene scene)
    : audioController(cabinet.audio), MainGame_Title(std::move(scene.MainGame_Title)) {
    const Reels& reels = *scene.reels;
    layout = reels.Options();
    Node& features = *cabinet.features;
    MainBonus_Screen = Group(features, "TrashCash");
    Node& screen = *MainBonus_Screen;
    yard = Panel(screen, "Yard",
                 {.at = layout.at,
                  .fill = Rgb(0x04110b, 0.7f),
                  .radius = 18,
                  .border = Rgb(0x04110b, 0.7f),
                  .blocksInput = true});
    bins = yard->AddChild("Bins");
    for (int reel = 0; reel < layout.reels; ++reel) {
        // Bins are stored by reel and then row, the reverse of the symbol matrix, so lookups have
        // to swap the two indexes.
        std::vector<Ref<TrashCashFunctionality>>& column = Bonusimages.emplace_back();
        for (int row = 0; row < layout.rows; ++row) {
            // Centres come from the reels themselves, which puts each bin exactly over its symbol.
            Node& cell = bins->AddChild(fmt::format("Bin{}{}", row, reel),
                                        {.at = reels.CentreOf({row, reel}), .size = layout.cell});
            column.emplace_back(cell.Add<TrashCashFunctionality>(cell, *this, layout.cell));
        }
    }
    ShowRows(usualRows);
    TrashCash_Title =
        Picture(screen, "TrashCash_Title", {.at = {0, 474}, .size = {640, 118}, .sprite = "title-bonus"}).GetNode();
    Bonusbanner_Object = Panel(screen, "Bonusbanner",
                               {.at = {745, -250},
                                .size = {300, 200},
                                .fill = Rgb(0x0b1a12, 0.9f),
                                .radius = 26,
                                .border = Assets::GetColor("accent"),
                                .borderWidth = 4});
    Picture(*Bonusbanner_Object, "Bonusbanner_Image", {.at = {-88, 0}, .size = {100, 100}, .sprite = "bin"});
    Text(*Bonusbanner_Object, "Hint",
         {.at = {50, 0}, .size = {160, 150}, .text = "PICK A BIN\nFOR CASH", .fontSize = 32, .font = Font::Bold});
    cabinet.ui->AddBonusExit(screen);
    // Inside the screen, so that the pick's block goes with it.
    RayCast_Panel = Backdrop(screen, "RayCast_Panel", {.color = Color::Clear});

    MainPopup_Object = Backdrop(screen, "MainPopup", {.color = Rgb(0x04110b, 0.7f)});
    WinPopup_Object = Panel(screen, "BonusWinPopup",
                            {.size = {900, 520},
                             .fill = Gradient::Vertical(Rgb(0x14532d), Rgb(0x052e16)),
                             .radius = 40,
                             .border = Assets::GetColor("accent"),
                             .borderWidth = 6});
    Node& popup = *WinPopup_Object;
    Picture(popup, "WinPopup_Image", {.anchor = Anchor::Top, .at = {0, 30}, .size = {520, 260}, .sprite = "tier/cash"});
    Text(popup, "TotalWonTitle_Text",
         {.at = {0, -60}, .size = {700, 60}, .text = "THE BINS PAID", .fontSize = 46, .font = Font::Bold});
    TotalWIn_text = Title(popup, "TotalWIn_text", {.at = {0, -160}, .size = {700, 120}, .fontSize = 100});
    for (const Ref<Node>& hidden : {MainBonus_Screen, MainPopup_Object, WinPopup_Object}) hidden->SetActive(false);
}

// Ends only when ClosingPopup has set isOver, so the caller's round stands still until the popup
// has gone. The show callback is kept and runs once the total is ready.
Routine BonusController::StartBonus(BonusData bonus, const SymbolGrid& matrix, const TrashBonus& result, bool freeSpins,
                                    std::function<void()> show) {
    audioController->SwitchBGSound(true);
    // Clears away bins of an earlier bonus, whose cells may differ from this one's.
    for (const auto& column : Bonusimages)
        for (const Ref<TrashCashFunctionality>& bin : column) bin->GetNode().SetActive(false);
    savedData = std::move(bonus);
    outcome = result;
    inFreeSpins = freeSpins;
    showWinnings = std::move(show);
    tempList.clear();
    // Has to be false before the wait below, or a second bonus would end at once on the first
    // one's flag.
    isOver = false;

    const std::vector<Cell> cells = GetTrashIndexes(matrix);
    Log::Info("Trash for cash indexes:{}", cells.size());
    for (const Cell cell : cells) {
        Log::Info("Trash for cash indexes:{} {}", cell.reel, cell.row);
        TrashCashFunctionality& bin = *Bonusimages.at(cell.reel).at(cell.row);
        bin.Reset();
        bin.GetNode().SetActive(true);
        tempList.emplace_back(bin);
    }
    // Opens the pick, since IsPickOpen reads this panel's own active flag.
    RayCast_Panel->SetActive(false);
    MainBonus_Screen->SetActive(true);
    TrashCash_Title->SetActive(true);
    MainGame_Title->SetActive(false);
    Node& banner = *Bonusbanner_Object;
    // Made transparent before it is activated, so that the fade starts from nothing.
    SetGroupAlpha(banner, 0);
    banner.SetActive(true);
    Tweens::Fade(banner, 1, bannerFade);
    // A bonus without a bin to pick goes straight to what it paid.
    if (tempList.empty()) ClickedTrash();
    co_await WaitUntil([this] { return isOver; });
}

bool BonusController::IsPickOpen() const { return !isOver && !RayCast_Panel->IsActiveSelf(); }

// Closes the pick as well as giving the value. The credit is the result's selected one, whichever
// bin was touched.
double BonusController::GetTrashValue() {
    audioController->PlayBonusAudio("trash");
    RayCast_Panel->SetActive(true);
    return outcome.selectedBonus.credit;
}

// Deals the credits in order to the bins not yet open. With three bins, the second picked and
// credits 5 and 2, the first shows 5 and the third 2; with only the 5, the third opens empty.
void BonusController::ClickedTrash() {
    std::size_t next = 0;
    for (const Ref<TrashCashFunctionality>& bin : tempList) {
        if (bin->isOpen) continue;
        const std::vector<double>& credits = savedData.shuffledBonusValues;
        bin->OpenTrash(false, next < credits.size() ? std::optional(credits[next]) : std::nullopt);
        ++next;
    }
    RestartRoutine(closing, ClosingPopup());
}

Routine BonusController::ClosingPopup() {
    // Leaves the other bins time to finish showing their credits.
    co_await Wait(2);
    Node& popup = *WinPopup_Object;
    Node& picture = popup["WinPopup_Image"];
    Node& title = popup["TotalWonTitle_Text"];
    Node& amount = TotalWIn_text->GetNode();
    for (Node* faded : {&picture, &title, &amount}) SetGroupAlpha(*faded, 0);
    MainPopup_Object->SetActive(true);
    Log::Info("Trash for cash amount: {}", outcome.amount);
    TotalWIn_text->SetText(FormatNumber(outcome.amount, "F3"));
    // Called as the popup appears, so the slot settles and shows the whole win behind it, before
    // StartBonus returns.
    showWinnings();
    popup.SetActive(true);
    Tweens::Fade(picture, 1, 0.5f);
    co_await Wait(0.2f);
    Tweens::Fade(title, 1, 0.3f);
    Tweens::Fade(amount, 1, 0.3f);
    co_await Wait(3);
    Tweens::Fade(picture, 0, 1);
    Tweens::Fade(title, 0, 0.5f);
    Tweens::Fade(amount, 0, 0.5f);
    co_await Wait(0.6f);
    for (const Ref<Node>& hidden :
         {WinPopup_Object, MainPopup_Object, Bonusbanner_Object, MainBonus_Screen, TrashCash_Title})
        hidden->SetActive(false);
    MainGame_Title->SetActive(true);
    // In free spins the music stays switched, as the run goes on after the bonus.
    if (!inFreeSpins) audioController->SwitchBGSound(false);
    // Comes last, because it releases StartBonus and with it the rest of the round.
    isOver = true;
}

} // namespace Platform::Games::SL_JOXU
