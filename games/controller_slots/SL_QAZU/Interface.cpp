/*
 * Builds the info line, lamps, popups and paytable once, and afterwards fills in texts and
 * switches nodes on and off. The win popup answers the routine that waits for it through
 * checkPopUpCompletion, which CloseWinPopup sets whether a press, the timer or an unknown type
 * closes it. The free-play popup has no timer and stays until SetFreeSpinUI closes it. The saucers
 * hover between shots; a laser or a beam first brings them to rest at saucerY, from which both are
 * placed, and StartUfoVerticalMove sets them moving again.
 */
#include "Interface.h"

#include "kit/slot_controller/TextFormatter.h"
#include "kit/widgets/WithinWindow.h"

namespace Platform::Games::SL_QAZU {

// Bounds the lamps but not the cascades: SetFreeSpinCount ignores an index past the last lamp, so
// a sixth cascade lights none.
constexpr int lampCount = 5;
constexpr float saucerY = 380;
// The order is that of the types 0 to 3 chosen in Slot_Manager::ShowWinPopup, so the two must
// change together.
constexpr std::array winTitles{"Big win", "Huge win", "Mega win", "Jackpot"};

Interface& Interface::Build(const Cabinet& cabinet, Image& reelFrame) {
    Node& board = *cabinet.board;
    Node& celebrations = *cabinet.celebrations;
    UIManager& ui = *cabinet.ui;
    Interface& self = board.Add<Interface>();
    self.bg = cabinet.backdrop;
    self.reeelBg = reelFrame;
    self.spinInfoText = Text(board, "SpinInfo", {.at = {0, -360}, .size = {1100, 44}, .fontSize = 30});

    self.totalLineText = Readout(board, "Lines", {.at = {-700, 285}, .size = {200, 100}, .caption = "LINES"});
    Node& lamps = board.AddChild("Lamps", {.at = {700, -10}});
    self.freeSpinCounterObject = lamps;
    Text(lamps, "Caption", {.at = {0, 320}, .size = {200, 40}, .text = "Cascades", .fontSize = 26});
    for (int index = 0; index < lampCount; ++index) {
        Node& lamp = lamps.AddChild(fmt::format("Lamp{}", index), {.at = {0, 250 - float(index) * 92}});
        // The dark picture stays where it is; lighting a lamp means switching on the second
        // picture, whose node is the one kept in freeSpincounts.
        Picture(lamp, "Off", {.size = {80, 80}, .sprite = "lamp-off"});
        Image& on = Picture(lamp, "On", {.size = {80, 80}, .sprite = "lamp-on"});
        on.GetNode().SetActive(false);
        self.freeSpincounts.emplace_back(on.GetNode());
        Text(lamp, "Number", {.size = {70, 50}, .text = std::to_string(index + 1), .fontSize = 32});
    }
    // What the free-spin rule asks for, under the lamps.
    Text(lamps, "FreePlaysFrom", {.at = {0, -190}, .size = {220, 36}, .text = "Free plays from", .fontSize = 22});
    for (int index = 0; index < 3; ++index)
        self.freeSpinCounters.emplace_back(
            Text(lamps, fmt::format("Counter{}", index),
                 {.at = {(float(index) - 1) * 60, -235}, .size = {56, 44}, .fontSize = 30}));
    for (const auto& [name, x] : {std::pair{"PlanetLeft", -620.0f}, std::pair{"PlanetRight", 620.0f}})
        self.planets.emplace_back(Picture(board, name, {.at = {x, 410}, .size = {110, 110}, .sprite = "planet"}));

    Node& win = celebrations.AddChild("WinPopup", {.anchor = Anchor::Fill});
    Panel(win, "Shade", {.anchor = Anchor::Fill, .fill = Rgb(0x02040f, 0.6f)});
    CelebrationRays(win, {.name = "Burst", .size = 900, .color = Rgb(0x5eead4, 0.6f), .degreesPerSecond = 0});
    self.winTitle = Title(win, "Title", {.at = {0, 120}, .size = {1000, 160}, .fontSize = 120});
    self.winAmountText = Title(win, "Amount", {.at = {0, -80}, .size = {900, 140}, .fontSize = 110});
    // A press ends the popup early through the same close as the timer, so the waiting routine
    // goes on either way.
    ButtonArea(win, "Skip").onClick.Add(&self, [&self] { self.CloseWinPopup(); });
    win.SetActive(false);
    self.winPopUpObject = win;

    Node& free = celebrations.AddChild("FreeSpinPopup", {.anchor = Anchor::Fill});
    Panel(free, "Shade", {.anchor = Anchor::Fill, .fill = Rgb(0x02040f, 0.6f)});
    Panel(free, "Plate", {.at = {0, 20}, .size = {1100, 460}, .fill = Rgb(0x0b1030, 0.92f), .radius = 40});
    Picture(free, "Saucer", {.at = {0, 140}, .size = {300, 190}, .sprite = "ufo"});
    self.freeSpinText = Title(free, "Text", {.at = {0, -90}, .size = {1040, 120}, .fontSize = 60});
    free.SetActive(false);
    self.freeSpinObject = free;

    Node& table = ui.Holder().AddChild("PaytablePopup", {.anchor = Anchor::Fill});
    // The table's texts stand on the shade alone, so it hides the texts of the screen beneath.
    Panel(table, "Shade", {.anchor = Anchor::Fill, .fill = Rgb(0x02040f, 0.96f)});
    // The saucers' control board: a rounded plate under the table, lit along its rim, a cell for each symbol.
    Panel(table, "Board",
          {.at = {0, 25},
           .size = {1640, 950},
           .fill = Rgb(0x0b1030, 0.95f),
           .radius = 44,
           .border = Rgb(0x5eead4, 0.8f),
           .borderWidth = 4,
           .glow = Rgb(0x5eead4, 0.35f)});
    Title(table, "Heading", {.at = {0, 440}, .size = {900, 80}, .text = "Paytable", .fontSize = 64});
    // Two pages: what each symbol pays, then the rules of the wild, the jackpot and the free plays.
    Node& pays = table.AddChild("Page0");
    // Four cells to a row: id 5 is column 1 of row 1, at x = -0.5 * 380 = -190 and y = 195 - 215 =
    // -20. SymbolsText fills in id order, and InitUI relies on that when it writes by index.
    for (int id = 0; id < WildId; ++id) {
        const float x = (float(id % 4) - 1.5f) * 380, y = 195 - float(id / 4) * 215;
        Panel(pays, fmt::format("Cell{}", id),
              {.at = {x, y}, .size = {350, 170}, .fill = Rgb(0x134e4a, 0.55f), .radius = 26});
        Picture(pays, fmt::format("Symbol{}", id),
                {.at = {x - 90, y}, .size = {130, 130}, .sprite = fmt::format("symbol/{}", id)});
        self.SymbolsText.emplace_back(
            Text(pays, fmt::format("Pays{}", id), {.at = {x + 70, y}, .size = {190, 150}, .fontSize = 24}));
    }
    Node& rules = table.AddChild("Page1");
    // Puts the picture's middle 120 in from the card's left edge: the first card, centred at -390
    // and 740 wide, has it at -390 - 370 + 120 = -640.
    const auto rule = [&rules](std::string name, Vec2 at, Vec2 size, std::string sprite) -> Node& {
        Panel(rules, name + "Card", {.at = at, .size = size, .fill = Rgb(0x134e4a, 0.55f), .radius = 26});
        Picture(rules, name + "Picture",
                {.at = {at.x - size.x / 2 + 120, at.y}, .size = {184, 184}, .sprite = std::move(sprite)});
        return rules;
    };
    rule("Wild", {-390, 185}, {740, 250}, "wild/0");
    rule("Jackpot", {390, 185}, {740, 250}, "symbol/13");
    rule("FreePlays", {0, -175}, {1520, 330}, "symbol/11");
    self.wildText = Text(rules, "Wild", {.at = {-280, 185}, .size = {470, 220}, .fontSize = 28});
    self.jackPotText = Text(rules, "Jackpot", {.at = {500, 185}, .size = {470, 220}, .fontSize = 28});
    self.freeSpinDetails = Text(rules, "FreeSpins", {.at = {110, -175}, .size = {1240, 300}, .fontSize = 28});
    rules.SetActive(false);
    // Stands in the order that currentPage counts. TogglePage clamps to the last index here, so
    // the list must not be empty.
    self.pageList = {pays, rules};
    Button& previous = RoundButton(table, "Prev", {.at = {-330, -495}, .size = {80, 80}, .icon = "chevron-left"});
    Button& next = RoundButton(table, "Next", {.at = {330, -495}, .size = {80, 80}, .icon = "chevron-right"});
    ui.SetButton(previous, self, [&self] { self.TogglePage(true); });
    ui.SetButton(next, self, [&self] { self.TogglePage(false); });
    Button& close = TextButton(table, "Close", {.at = {0, -495}, .size = {220, 70}, .text = "Close"});
    table.SetActive(false);
    ui.SetPaytable(table, close);
    self.paytable = table;
    return self;
}

void Interface::TogglePage(bool decrease) {
    // The pages stop at either end; they do not go round.
    currentPage = std::clamp(currentPage + (decrease ? -1 : 1), 0, int(std::ssize(pageList)) - 1);
    for (const Ref<Node>& page : pageList) page->SetActive(false);
    pageList[currentPage]->SetActive(true);
}

// Runs again when the bet is shown, so it overwrites texts and adds no nodes. Names are compared
// in capitals, so the server's spelling of case does not matter. The other symbols go by their
// place in the list, which must match the cells' ids; those past the last cell are skipped.
void Interface::InitUI(const std::vector<Symbol>& symbols, const FreeSpinRule& rule, double lineBet) {
    std::string details;
    for (int index = 0; index < std::ssize(symbols); ++index) {
        const Symbol& symbol = symbols[index];
        const std::string name = ToUpper(symbol.name);
        if (name == "JACKPOT") jackPotText->SetText(symbol.description);
        else if (name == "WILD") wildText->SetText(symbol.description);
        else if (index < std::ssize(SymbolsText))
            SymbolsText[index]->SetText(TextFormatter::FormatPaysByCount(symbol.multiplier, lineBet, "{}X - {}\n"));
    }
    // A missing or empty entry blanks its counter, so no number of an earlier rule stays on the
    // screen.
    for (int index = 0; index < std::ssize(freeSpinCounters); ++index)
        freeSpinCounters[index]->SetText(index < std::ssize(rule.multiplier) && !rule.multiplier[index].empty()
                                             ? std::to_string(rule.multiplier[index][0])
                                             : "");
    for (int index = 0; index < std::ssize(rule.multiplier); ++index) {
        // A pair holds the cascades needed and the plays awarded: {3, 10} reads as 3 cascades for
        // 10 plays. Shorter entries are passed over, and if the first is one of them, the opening
        // sentence is left out.
        const std::vector<int>& pair = rule.multiplier[index];
        if (pair.size() < 2) continue;
        if (index == 0) details += fmt::format("{0} or more consecutive cascades trigger the free spins\n\n", pair[0]);
        details += fmt::format("{0} consecutive cascades awards {1} free plays\n", pair[0], pair[1]);
    }
    freeSpinDetails->SetText(details);
}

// A negative count puts out all the lamps. Any other count is an index from zero and lights that
// one lamp without touching the rest, so the lamps add up as cascades follow one another.
void Interface::SetFreeSpinCount(int count, bool isFreeSpin) const {
    if (isFreeSpin) return;
    if (count < 0)
        for (const Ref<Node>& lamp : freeSpincounts) lamp->SetActive(false);
    else if (count < std::ssize(freeSpincounts)) freeSpincounts[count]->SetActive(true);
}

// Serves both the start of free plays and a further award. In the second case the look is already
// set, and closing the popup is what counts.
void Interface::SetFreeSpinUI() const {
    CloseFreeSpinPopup();
    freeSpinCounterObject->SetActive(false);
    bg->SetSprite("backdrop-free");
    reeelBg->SetSprite("frame-free");
    for (const Ref<Image>& planet : planets) planet->SetColor(Rgb(0xff7ad9));
}

void Interface::SetDefaultUI() const {
    freeSpinCounterObject->SetActive(true);
    bg->SetSprite("backdrop");
    reeelBg->SetSprite("frame");
    for (const Ref<Image>& planet : planets) planet->SetColor(Color::White);
}

// An unknown type goes through CloseWinPopup, which sets the completion flag, so a routine waiting
// on it is not left hanging.
void Interface::ShowWinPopup(int type, double amount) {
    if (type < 0 || type >= std::ssize(winTitles)) return CloseWinPopup();
    winTitle->SetText(winTitles[type]);
    // Over the paytable and the settings, under the system popups.
    winPopUpObject->SetActive(true);
    // An earlier count would write to the same text, so it ends before the new one starts. The new
    // one writes the amount once more on completion, so the last figure is exact.
    counting.Kill();
    counting = Tweens::Number(this, 0, amount, 2, [this](double value) {
                   winAmountText->SetText(FormatFixed(value, 3));
               }).OnComplete([this, amount] { winAmountText->SetText(FormatFixed(amount, 3)); });
    closing.Stop();
    closing = StartRoutine([](Interface& self) -> Routine {
        // The count takes 2 seconds of these 3, so the full amount stands for about a second
        // before the popup closes.
        co_await Wait(3);
        self.CloseWinPopup();
    }(*this));
}

void Interface::CloseWinPopup() {
    // Ends the timer too, or after an early press it would still fire and could close a later
    // popup.
    closing.Stop();
    winPopUpObject->SetActive(false);
    checkPopUpCompletion = true;
    // Killed before the text is emptied, or its next step would write a figure back.
    counting.Kill();
    winAmountText->SetText("");
}

// Opens the popup and leaves it open: AfterSpin waits two seconds and then has SetFreeSpinUI close
// it.
void Interface::ShowFreeSpinPopup(int count) const {
    freeSpinText->SetText(fmt::format("You are awarded {0} free plays.", count));
    freeSpinObject->SetActive(true);
}

void Interface::CloseFreeSpinPopup() const {
    freeSpinText->SetText("");
    freeSpinObject->SetActive(false);
}

UFO_controller& UFO_controller::Build(Node& board) {
    Node& layer = board.AddChild("Saucers", {.at = {0, 0}});
    UFO_controller& self = layer.Add<UFO_controller>();
    self.layer = layer;
    for (int col = 0; col < 5; ++col) {
        // Saucer col hangs over column col, so an index into holders is also a column number. The
        // holder carries the position, and the picture with its lights moves along as its child.
        Node& holder = layer.AddChild(fmt::format("Saucer{}", col), {.at = {(float(col) - 2) * columnWidth, saucerY}});
        Image& ufo = Picture(holder, "Ufo", {.size = {136, 80}, .sprite = "ufo"});
        ImageAnimation& lights = ImageAnimation::On(ufo, {}, true);
        lights.SetSequence("ufo-lights");
        lights.restPicture = {};
        self.holders.emplace_back(holder);
        self.ufoList.emplace_back(lights);
    }
    return self;
}

// Ends the earlier tweens first, so a second call does not stack them. Even saucers swing from 405
// down to 355 and odd ones from 355 up to 405, so neighbours move against each other.
void UFO_controller::StartUfoVerticalMove() {
    StopUfoVerticalMove();
    hover.clear();
    for (int index = 0; index < std::ssize(holders); ++index) {
        Node& holder = *holders[index];
        const float from = index % 2 == 0 ? 25 : -25;
        holder.SetY(saucerY + from);
        hover.push_back(Tweens::MoveY(holder, saucerY - from, 2.5f).SetLoops(Tween::endless, Loop::Yoyo));
    }
}

void UFO_controller::StopUfoVerticalMove() {
    for (Tween& tween : hover) tween.Kill();
    for (const Ref<Node>& holder : holders) holder->SetY(saucerY);
}

// Gives column, row and saucer, in the order Shoot reads them. The saucer is picked here and
// carried along, so the one whose lights run is the one that fires.
std::array<int, 3> UFO_controller::uFoAnimation(Place place) {
    const int saucer = Helper::GetRandomIndexExcept(place.col);
    ufoList[saucer]->StartAnimation();
    return {place.col, place.row, saucer};
}

void UFO_controller::StopUfoAnimation() {
    for (const Ref<ImageAnimation>& lights : ufoList) lights->StopAnimation();
}

void UFO_controller::Shoot(const std::array<int, 3>& shot) {
    StopUfoVerticalMove();
    const Node& holder = *holders.at(shot[2]);
    Image& laser =
        Picture(*layer, "Laser", {.at = {holder.Position().x, saucerY - 45}, .size = {40, 120}, .sprite = "laser"});
    const Vec2 target{(float(shot[0]) - 2) * columnWidth, (1 - float(shot[1])) * iconSize};
    Node& node = laser.GetNode();
    const Vec2 from = node.Position();
    // The angle is measured from straight down: a target 300 to the right and 300 below gives
    // atan2(300, 300), which is 45 degrees.
    laser.GetNode().SetRotation(std::atan2(target.x - from.x, from.y - target.y) * 57.2958f);
    // The laser is kept in no list; the end of its flight destroys it, so ClearBeams has no part
    // in it.
    Tweens::Move(node, target, shootSpeed).SetEase(Ease::InOutExpo).OnComplete([&node] { node.Destroy(); });
}

void UFO_controller::Pull(Place place) {
    StopUfoVerticalMove();
    // The light hangs 200 down from the beam's origin at the saucer, so the scale stretches it
    // downwards: it reaches 200 for row 0, 350 for row 1 and 500 for row 2.
    const float height = place.row == 1 ? 1.75f : place.row == 2 ? 2.5f : 1;
    const Node& holder = *holders.at(place.col);
    Node& beam = layer->AddChild("Beam", {.at = {holder.Position().x, saucerY}});
    Image& picture = Picture(beam, "Light", {.at = {0, -100}, .size = {170, 200}, .sprite = "beam"});
    picture.SetAlpha(0.85f);
    beam.SetScale({1, height});
    beams.emplace_back(beam);
}

// Empties the list along with the nodes, so the next cascade starts with none; a beam that is
// already gone is passed over.
void UFO_controller::ClearBeams() {
    for (const Ref<Node>& beam : beams)
        if (beam) beam->Destroy();
    beams.clear();
}

} // namespace Platform::Games::SL_QAZU
