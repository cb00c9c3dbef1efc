#include "BonusController.h"

namespace Platform::Games::SL_QUZA {
namespace {

constexpr Vec2 fireCell{150, 92};
/// Ids of the cells' turning symbols: the low symbols and the kettles.
constexpr int turningSymbols = kettle;

std::string SymbolPicture(int id) { return fmt::format("symbol/{}", id); }

} // namespace

Label& SunValue(Label& value) {
    TextStyle style = value.GetStyle();
    style.outline = {.width = 0.16f, .color = Rgb(0x4a0a04)};
    value.SetStyle(style);
    return value;
}

FireResultSlot& FireResultSlot::Build(Node& parent, std::string name, Vec2 at, Vec2 size) {
    Node& cell = Panel(parent, std::move(name),
                       {.at = at,
                        .size = size,
                        .fill = Rgb(0x1a0604, 0.85f),
                        .border = Rgb(0xff7a1a, 0.6f),
                        .radius = 10,
                        .clips = true});
    Image& shown = Picture(
        cell, "Symbol", {.size = {size.y - 8, size.y - 8}, .sprite = SymbolPicture(Random::Range(0, turningSymbols))});
    Label& value = SunValue(
        Text(cell, "NumText", {.size = {size.x - 70, 44}, .fontSize = 40, .font = Font::Bold, .color = Rgb(0xfff3c4)}));
    // A badge shows at half its size or a little less, by its tier.
    Image& badge = Picture(cell, "JackpotImage", {.size = {size.x * 2, size.y * 2}});
    Node& filter = Panel(cell, "Filter", {.size = size, .fill = Rgb(0x050000, 0.5f), .radius = 10});
    value.GetNode().SetActive(false);
    badge.GetNode().SetActive(false);
    return cell.Add<FireResultSlot>(shown, value, badge, filter);
}

FireResultSlot::FireResultSlot(Image& ShowImage, Label& NumText, Image& JackpotImage, Node& Filter)
    : ShowImage(ShowImage), JackpotImage(JackpotImage), NumText(NumText), Filter(Filter) {}

void FireResultSlot::Start() {
    Node& text = NumText->GetNode();
    text.SetPosition(text.Position() - Vec2{0, 14});
}

// A sun locked as the chain starts settles in the middle of its cell, its disc as tall as the cell; one that a respin
// brings turns with its cell until the cell stops.
void FireResultSlot::isSlotFixed(bool fixed, double shown, const std::string& jackpotSprite, float jackpotScale) {
    Node& symbol = ShowImage->GetNode();
    if (fixed) {
        turning.Kill();
        Tweens::Kill(symbol);
        symbol.SetPosition({0, 0});
    }
    showsSun = true;
    if (!isFixed) symbol.SetScale(FixedSymbolScale);
    ShowImage->SetSprite(SymbolPicture(sun));
    value = shown;
    NumText->SetText(FormatNumber(shown));
    const bool badged = !jackpotSprite.empty();
    if (badged) {
        JackpotImage->SetSprite(jackpotSprite);
        JackpotImage->GetNode().SetScale(jackpotScale);
    }
    JackpotImage->GetNode().SetActive(badged);
    NumText->GetNode().SetActive(!badged);
    isFixed = fixed;
}

void FireResultSlot::Release() {
    turning.Kill();
    isFixed = false;
    showsSun = false;
    value = 0;
    ShowImage->GetNode().SetScale(1);
    ShowImage->SetSprite(SymbolPicture(Random::Range(0, turningSymbols)));
    NumText->GetNode().SetActive(false);
    JackpotImage->GetNode().SetActive(false);
    ApplyFilter(true);
}

// A cell's little strip: a new symbol every twentieth of a second, sliding down through the cell. It is a tween, so
// that a cell set turning while the grid is still hidden behind the slide turns as the grid comes into sight.
void FireResultSlot::InitializeTweening() {
    if (isFixed) return;
    const auto next = [this] {
        ShowImage->SetSprite(SymbolPicture(showsSun ? sun : Random::Range(0, turningSymbols)));
    };
    next();
    Node& symbol = ShowImage->GetNode();
    Tweens::Kill(symbol);
    symbol.SetPosition({0, 40});
    turning = Tweens::Move(symbol, {0, -40}, 0.05f).SetEase(Ease::Linear).SetLoops(Tween::endless).OnLoop(next);
}

void FireResultSlot::StopTweening() {
    if (isFixed) return ApplyFilter(false);
    turning.Kill();
    Node& symbol = ShowImage->GetNode();
    symbol.SetPosition({0, 30});
    Tweens::Move(symbol, {0, 0}, 0.2f).SetEase(Ease::OutBack);
}

BonusController& BonusController::Build(Node& features, UIManager& ui, AudioController& audio, EmberHost host) {
    return features.Add<BonusController>(features, ui, audio, std::move(host));
}

BonusController::BonusController(Node& features, UIManager& ui, AudioController& audio, EmberHost host)
    : ui(ui), audio(audio), host(std::move(host)) {
    // The fire grid, over the reels' place.
    Node& board = Group(features, "BonusSlot");
    Node& frame = Panel(board, "Grid",
                        {.at = {0, 40},
                         .size = {gridReels * fireCell.x + 40, gridRows * fireCell.y + 40},
                         .fill = Rgb(0x2a0805, 0.92f),
                         .glow = Rgb(0xff6a00, 0.45f)});
    for (int row = 0; row < gridRows; ++row) {
        std::vector<Ref<FireResultSlot>> cells;
        const float y = (gridRows / 2.f - 0.5f - float(row)) * fireCell.y;
        for (int reel = 0; reel < gridReels; ++reel)
            cells.push_back(FireResultSlot::Build(frame, fmt::format("Fire{}_{}", row, reel),
                                                  {(float(reel) - 2) * fireCell.x, y}, fireCell - Vec2{6, 6}));
        fireslot.push_back(std::move(cells));
    }
    // A banner over each row that more suns open.
    for (int row = 0; row < gridRows - baseRows; ++row) {
        const float y = (gridRows / 2.f - 0.5f - float(row)) * fireCell.y;
        Node& banner = Panel(frame, fmt::format("Rowbanner{}", row),
                             {.at = {0, y},
                              .size = {gridReels * fireCell.x, fireCell.y - 8},
                              .fill = Gradient::Horizontal(Rgb(0x5a1206, 0.96f), Rgb(0xa8330c, 0.96f)),
                              .border = Rgb(0xffc14d),
                              .radius = 12});
        Rowbannertext.push_back(
            Text(banner, "Count",
                 {.at = {-150, 0}, .size = {200, 80}, .fontSize = 56, .font = Font::Bold, .color = Rgb(0xffe28a)}));
        Text(banner, "Caption",
             {.at = {110, 0}, .size = {420, 60}, .text = "MORE SUNS UNLOCK", .fontSize = 32, .color = Rgb(0xfff1d6)});
        Rowbanner.push_back(banner);
    }
    // Low enough to keep clear of the way out at the top right of a 16:9 window, and in from its edge.
    Node& counter = Panel(board, "BonusCountUI", {.at = {790, 270}, .size = {250, 220}});
    Text(counter, "Caption",
         {.at = {0, 60},
          .size = {230, 50},
          .text = "RESPINS",
          .fontSize = 34,
          .font = Font::Bold,
          .color = Rgb(0xffc14d)});
    RemainingSlotTxt = Text(counter, "RemainingSlotTxt",
                            {.at = {0, -30}, .size = {230, 110}, .text = "3", .fontSize = 96, .font = Font::Bold});
    Image& flyer = Picture(board, "MovableSun", {.size = {130, 130}, .sprite = SymbolPicture(sun)});
    MovableSunText =
        SunValue(Text(flyer.GetNode(), "Value",
                      {.at = {0, -14}, .size = {150, 50}, .fontSize = 36, .font = Font::Bold, .color = Rgb(0xfff3c4)}));
    flyer.GetNode().SetActive(false);
    MovableSun = flyer.GetNode();
    SunHitposition = Group(board, "SunHitPoint");
    SunHitposition->SetPosition({300, -452});
    board.SetActive(false);
    BonusSlot = board;
    Grid = frame;
    BonusCountUI = counter;

    // The start page sits in a popup of its own that stays open after the feature, so it has no backdrop.
    Node& popup = Group(features, "BonusPopup");
    Node& page = Panel(popup, "EmberChainFeatureStartupPage",
                       {.size = {1100, 640}, .glow = Rgb(0xff6a00, 0.6f), .blocksInput = true});
    Title(page, "Title", {.at = {0, 210}, .size = {980, 110}, .text = "EMBER CHAIN", .fontSize = 96});
    StartupCount = Text(page, "Spins", {.at = {0, 70}, .size = {900, 70}, .fontSize = 50, .color = Rgb(0xfff1d6)});
    Text(page, "Hint",
         {.at = {0, -20},
          .size = {900, 60},
          .text = "Every sun that lands locks and resets the respins.",
          .fontSize = 34,
          .color = Rgb(0xffc48a)});
    EmberChainFeatureStartButton = TextButton(page, "EmberChainFeatureStartButton",
                                              {.at = {0, -180}, .size = {360, 110}, .text = "START", .fontSize = 54});
    EmberChainFeatureStartButton->onClick.Add(this, [this] {
        if (!EmberChainFeatureStartButton->IsInteractable()) return;
        EmberChainFeatureStartButton->SetInteractable(false);
        started = true;
    });
    // The page's way out stands where the slot's own does, and comes and goes with the page.
    Node& wayOut = Group(popup, "StartupExit");
    ui.AddBonusExit(wayOut);
    wayOut.SetActive(false);
    StartupExit = wayOut;
    page.SetActive(false);
    popup.SetActive(false);
    BonusPopup = popup;
    EmberChainFeatureStartupPage = page;
}

void BonusController::ShowStartupPage(bool shown) {
    EmberChainFeatureStartupPage->SetActive(shown);
    StartupExit->SetActive(shown);
}

Routine BonusController::Play(const Bonus& trigger) {
    latest = trigger;
    started = false;
    BonusPopup->SetActive(true);
    ShowStartupPage(true);
    StartupCount->SetText(fmt::format("{} RESPINS", trigger.spinCount));
    EmberChainFeatureStartButton->SetInteractable(true);
    // The title goes 1.5 s after the page opens, whether the chain has been started by then or not.
    titleTimer = After(this, autoStartSeconds, [this] { ShowTitle(false); });
    co_await WaitUntil([this] { return started; }, autoStartSeconds);
    // With auto spin the page goes on by itself.
    if (!started && host.IsAutoSpin()) {
        EmberChainFeatureStartButton->SetInteractable(false);
        started = true;
    }
    co_await WaitUntil([this] { return started; });
    ShowStartupPage(false);

    WinAmount = 0;
    SetinitialReel(trigger);
    // The chain begins with the slide, under it, and the grid shows at its midpoint.
    BeginSlide(true);
    co_await ChangeBannnerText(trigger.scatterCount, int(trigger.scatterValues.size()));
    while (latest.spinCount >= 1) co_await BonusTweenRoutine();
    RemainingSlotTxt->SetText("0");
    co_await MovableSunAnim();
    host.ShowBalance();
    // The controls come back 2 s after the slide back begins, while its flame is still on its way out.
    BeginSlide(false);
    ShowTitle(true);
    co_await Wait(endSeconds);
}

void BonusController::PlaceIn(CanvasScalerSwitcher& layouts) {
    layouts.Place(*Grid, {.at = {0, 60}, .scale = 0.9f, .appleShift = 100});
    layouts.Place(*BonusCountUI, {.at = {330, 620}, .appleShift = -100});
    layouts.Place(*SunHitposition, {.at = {-300, -800}, .appleShift = 100});
    layouts.Place(*EmberChainFeatureStartupPage, {.scale = 0.92f});
}

Routine BonusController::Abandon() {
    ShowStartupPage(false);
    MovableSun->SetActive(false);
    for (const auto& row : fireslot)
        for (const Ref<FireResultSlot>& cell : row) cell->StopTweening();
    // A slide to the grid that is still under way ends on the grid first.
    co_await UntilSlid();
    ShowTitle(true);
    if (BonusSlot->IsActiveSelf()) {
        BeginSlide(false);
        co_await UntilSlid();
    }
}

void BonusController::BeginSlide(bool isBonusTile) {
    slid = false;
    sliding = StartRoutine(host.Slide([this, isBonusTile] {
        changeSlide(isBonusTile);
        slid = true;
    }));
}

Routine BonusController::UntilSlid() {
    co_await WaitUntil([this] { return slid || !sliding; });
}

void BonusController::ShowTitle(bool shown) {
    if (shown) titleTimer.Cancel();
    if (host.Title) host.Title->SetActive(shown);
}

// A burst of flame over a node, which fades as it grows.
void BonusController::Blaze(Node& over) {
    Image& flame = Picture(*BonusSlot, "Blast",
                           {.size = {260, 260}, .sprite = "fx/glow", .color = Rgb(0xff8a1e), .blend = Blend::Additive});
    Node& node = flame.GetNode();
    node.SetWorldPosition(over.WorldPosition());
    node.SetScale(0.4f);
    Tweens::Scale(node, 1.6f, 0.5f).SetEase(Ease::OutQuad);
    Tweens::Fade(flame, 0, 0.5f).OnComplete([burst = Ref(&node)] {
        if (burst) burst->Destroy();
    });
}

// The grid takes the reels' place.
void BonusController::changeSlide(bool isBonusTile) {
    BonusSlot->SetActive(isBonusTile);
    if (host.NormalSlot) host.NormalSlot->SetActive(!isBonusTile);
}

void BonusController::Lock(FireResultSlot& cell, double value, bool fixed) {
    const int tier = host.JackpotTier(value);
    cell.isSlotFixed(fixed, value, tier >= 0 ? fmt::format("jackpot/{}", tier) : "", tier == 0 ? 0.45f : 0.5f);
    cell.ApplyFilter(false);
}

// The trigger's suns land on the grid's bottom four rows, where the base game showed them.
void BonusController::SetinitialReel(const Bonus& trigger) {
    for (const auto& row : fireslot)
        for (const Ref<FireResultSlot>& cell : row) cell->Release();
    for (const Ref<Node>& banner : Rowbanner) banner->SetActive(true);
    for (const ScatterValue& sun : trigger.scatterValues)
        Lock(*fireslot.at(sun.index.at(0) + baseRows).at(sun.index.at(1)), sun.value);
    host.ShowWin(0);
}

int BonusController::CheckNoOfRow(int suns) const {
    if (bonusTrigger.empty()) return 0;
    for (const BonusTrigger& entry : bonusTrigger)
        if (entry.count.size() >= 2 && entry.count[0] <= suns && suns <= entry.count[1]) return entry.rows;
    return baseRows;
}

// Each banner tells how many more suns open its row; one whose row is open blazes for a second and goes.
Routine BonusController::ChangeBannnerText(int scatterCount, int suns) {
    const int count = int(Rowbannertext.size());
    for (int banner = 0; banner < count; ++banner) {
        const std::size_t entry = std::size_t(count - banner);
        const int needed = entry < bonusTrigger.size() && !bonusTrigger[entry].count.empty()
                               ? bonusTrigger[entry].count[0] - scatterCount
                               : 0;
        Rowbannertext[banner]->SetText(needed < 1 ? "0" : std::to_string(needed));
    }
    const int open = CheckNoOfRow(suns);
    for (int banner = count - 1; banner >= 0; --banner) {
        if (banner < gridRows - open) continue;
        Rowbannertext[banner]->SetText("0");
        if (Rowbanner[banner]->IsActiveSelf()) {
            audio->PlayKey("PlayWLAudio", "fireBlast");
            Blaze(*Rowbanner[banner]);
        }
        co_await Wait(bannerSeconds);
        audio->StopWLAaudio();
        Rowbanner[banner]->SetActive(false);
    }
}

Routine BonusController::BonusTweenRoutine() {
    // A count that went back up flares as the respin starts.
    if (latest.spinCount >= ParseInt(RemainingSlotTxt->GetText()).value_or(0))
        Tweens::PunchScale(RemainingSlotTxt->GetNode(), 0.4f, 0.5f);
    RemainingSlotTxt->SetText(std::to_string(std::max(latest.spinCount, 0)));
    co_await ChangeBannnerText(latest.scatterCount, int(latest.scatterValues.size()));
    audio->PlayKey("PlayWLAudio", "bonusSpin");
    for (const auto& row : fireslot)
        for (const Ref<FireResultSlot>& cell : row) {
            if (cell->isFixed) continue;
            cell->InitializeTweening();
            co_await Wait(cellGap);
        }
    ResultFeatures answer;
    co_await host.Respin(answer);
    latest = answer.bonus;
    co_await StopTweening(std::max(1, int(latest.matrix.size())));
}

// The server's rows are the grid's bottom R rows. Every new sun takes its look as the answer comes, on its cell that
// still turns, and lands in its turn as the cells around it stop; the locks hold from then on.
Routine BonusController::StopTweening(int rows) {
    std::vector<FireResultSlot*> named;
    for (const ScatterValue& sun : latest.scatterValues) {
        FireResultSlot& cell = *fireslot.at(sun.index.at(0) - rows + gridRows).at(sun.index.at(1));
        named.push_back(&cell);
        if (!cell.isFixed) Lock(cell, sun.value, false);
    }
    for (const auto& row : fireslot) {
        for (const Ref<FireResultSlot>& cell : row) {
            const bool stops = !cell->isFixed;
            cell->StopTweening();
            if (stops) co_await Wait(cellGap);
        }
        co_await Wait(cellGap);
    }
    for (FireResultSlot* cell : named) cell->isFixed = true;
    audio->StopWLAaudio();
}

// Every locked value burns, flies to the win and adds to it, row by row.
Routine BonusController::MovableSunAnim() {
    const bool turbo = host.IsTurboOn();
    for (const auto& row : fireslot)
        for (const Ref<FireResultSlot>& cell : row) {
            if (!cell->isFixed) continue;
            MovableSun->SetWorldPosition(cell->GetNode().WorldPosition());
            MovableSunText->SetText(cell->NumText->GetText());
            MovableSun->SetActive(true);
            Blaze(cell->GetNode());
            co_await Wait(turbo ? 0.5f : 0.8f);
            audio->StopWLAaudio();
            audio->PlayKey("PlayWLAudio", "fireWhoose");
            const float distance = glm::length(SunHitposition->Position() - MovableSun->Position());
            co_await Tweens::Move(*MovableSun, SunHitposition->Position(), distance / (turbo ? 2000.f : 1000.f))
                .SetEase(Ease::Linear);
            WinAmount += cell->value;
            host.ShowWin(WinAmount);
            Blaze(*SunHitposition);
            MovableSun->SetActive(false);
            audio->StopWLAaudio();
        }
}

} // namespace Platform::Games::SL_QUZA
