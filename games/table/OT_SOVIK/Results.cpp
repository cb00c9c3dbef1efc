/*
 * Builds the displays of spin results once and then updates them from the payload of a spin.
 * ShowWinning runs the popup and Record updates the lists and statistics; they are separate so
 * that a caller can wait for the popup before the rest changes. History, shares and the spin count
 * build up in this object, while the hot and cold numbers are replaced by the lists that come with
 * a result.
 */
#include "Results.h"

namespace Platform::Games::OT_SOVIK {

namespace {

constexpr std::size_t historyLines = 6, numberSlots = 4;
constexpr Shape plate{
    .radius = 18, .fill = Rgb(0x030a1c, 0.6f), .borderWidth = 2, .border = TableGold.WithAlpha(0.45f)};

std::string ColorName(const Payload& result) {
    std::string name = result.color;
    // Lower case lets "Red" and "RED" match the names used here. The cast matters because tolower
    // is undefined for negative char values.
    for (char& letter : name) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

Color NamedColor(const std::string& name) {
    // Any other name gets a neutral colour instead of failing.
    return name == "red" ? pocketRed : name == "black" ? pocketBlack : name == "green" ? pocketGreen : Rgb(0x4a5266);
}

// Returns the inner group rather than the panel, so that ShowNumbers can clear the slots without
// destroying the icon and the caption.
Node& BuildNumberPanel(Node& table, std::string name, float y, std::string icon, Color color) {
    Node& panel = Panel(table, name, {.at = {490, y}, .size = {420, 118}, .style = plate});
    Icon(panel, "Icon", {.at = {-156, 16}, .size = {44, 44}, .icon = icon, .color = color});
    Text(panel, "Caption", {.at = {-156, -28}, .text = name, .fontSize = 24, .font = Font::Bold, .color = color});
    return Group(panel, "Numbers", {});
}

void ShowNumbers(Node& slots, const std::vector<NumberCount>& entries) {
    slots.DestroyChildren();
    // Takes the first four entries in the order given, at x -68, 8, 84 and 160. A shorter list
    // leaves the remaining slots empty.
    for (std::size_t index = 0; index < std::min(entries.size(), numberSlots); ++index) {
        const auto [number, count] = entries[index];
        Node& slot =
            Panel(slots, "Slot",
                  {.at = {-68 + 76 * float(index), 14}, .size = {62, 62}, .style = PocketDisc(PocketColor(number))});
        Text(slot, "Number", {.size = {50, 44}, .text = PocketText(number), .fontSize = 29, .font = Font::Bold});
        Text(slot, "Count",
             {.at = {0, -50}, .size = {70, 30}, .text = std::to_string(count), .fontSize = 23, .color = TableGold});
    }
}

} // namespace

Results::Results(Node& table, Vec2 wheelAt, const Place& statistics) {
    hotNumbers = BuildNumberPanel(table, "HOT", 444, "flame", Rgb(0xff9440));
    coldNumbers = BuildNumberPanel(table, "COLD", 316, "snowflake", Rgb(0x7fd0ff));
    BuildHistory(table);
    BuildStatistics(table, statistics);

    Node& popup = *(WinNumberPopup_Object = Group(table, "WinNumberPopup", {.at = wheelAt}));
    Picture(popup, "Glow", {.size = {460, 460}, .sprite = "fx/glow", .color = Rgb(0xffd76a, 0.8f)});
    disc = Panel(popup, "Disc", {.size = {230, 230}, .style = PocketDisc(pocketGreen)});
    WinNumberPopup_Text = Text(popup, "Number", {.fontSize = 128, .font = Font::Bold});
    winAmount = Badge(popup, "WinAmount", {0, -290}, {320, 92});
    winAmount.label->SetColor(TableGold);
    Title(*winAmount.node, "Caption", {.at = {0, 58}, .text = "YOU WIN", .fontSize = 44});
    popup.SetActive(false);
}

void Results::BuildHistory(Node& table) {
    Node& panel = Panel(table, "History", {.at = {812, 380}, .size = {200, 246}, .style = plate});
    Text(panel, "Caption",
         {.at = {0, 100}, .text = "LAST SPINS", .fontSize = 20, .font = Font::Bold, .color = TableGold});
    float x = -61;
    // These names are both the key that UpdateWinNumberHistoryUI compares with the result's colour
    // and the input of NamedColor, so they must stay in lower case.
    for (const std::string color : {"red", "green", "black"}) {
        Node& lane =
            Panel(panel, color + "Column",
                  {.at = {x, -16}, .size = {56, 194}, .fill = NamedColor(color).WithAlpha(0.75f), .radius = 10});
        history.push_back(
            {color,
             Text(lane, "Lines",
                  {.size = {52, 184}, .fontSize = 24, .font = Font::Bold, .verticalAlign = VerticalAlign::Top})});
        x += 61;
    }
}

void Results::BuildStatistics(Node& table, const Place& place) {
    Node& panel = *(StatisticsPopup_Object =
                        Panel(table, "StatisticsPopup", {.at = place.at, .size = place.size, .blocksInput = true}));
    spinsText = Text(panel, "Heading",
                     {.at = {0, 100}, .text = "No spins yet", .fontSize = 32, .font = Font::Bold, .color = TableGold});
    // The count of shares so far gives the row its place, filling three columns of three from the
    // top: index 4 lands in the middle column at x 0, y -26. The order of the calls below is
    // therefore the layout.
    const auto add = [&](std::string name, bool (*covers)(int)) {
        const int index = int(shares.size());
        Node& row = Group(panel, "Share", {.at = {float(index / 3 - 1) * 390, 36 - float(index % 3) * 62}});
        Text(row, "Name", {.at = {-120, 0}, .size = {110, 40}, .text = name, .fontSize = 26, .align = Align::Right});
        shares.push_back({covers, ProgressBar(row, "Bar", {.at = {25, 0}, .size = {150, 20}}),
                          Text(row, "Percent",
                               {.at = {146, 0}, .size = {80, 40}, .text = "0%", .fontSize = 26, .font = Font::Bold})});
    };
    add("Red", IsRed);
    // IsRed is false for the zeros too, so they have to be ruled out here or they would count as
    // black.
    add("Black", [](int pocket) { return !IsZero(pocket) && !IsRed(pocket); });
    add("0 and 00", IsZero);
    add("1st 12", [](int pocket) { return pocket >= 1 && pocket <= 12; });
    add("2nd 12", [](int pocket) { return pocket >= 13 && pocket <= 24; });
    add("3rd 12", [](int pocket) { return pocket >= 25 && pocket <= 36; });
    // As plain numbers 0 is even and 37, the 00, is odd; without the check for zeros both would
    // count in these shares.
    add("Even", [](int pocket) { return !IsZero(pocket) && pocket % 2 == 0; });
    add("Odd", [](int pocket) { return !IsZero(pocket) && pocket % 2 == 1; });
    add("1 to 18", [](int pocket) { return pocket >= 1 && pocket <= 18; });
    panel.SetActive(false);
}

Tween Results::ShowWinning(const Payload& result) {
    // Only the table's three colours have a disc; the number of any other stands alone.
    const std::string color = ColorName(result);
    disc->SetActive(color == "red" || color == "black" || color == "green");
    disc->Require<Image>().shape = PocketDisc(NamedColor(color), 8);
    WinNumberPopup_Text->SetText(PocketText(result.winningNumber));
    winAmount.Show(FormatNumber(result.winAmount));
    winAmount.SetVisible(result.winAmount > 0);
    Node& popup = *WinNumberPopup_Object;
    popup.SetActive(true);
    // Starts from nothing, so the popup does not flash at full size before the tween takes over.
    popup.SetScale(0);
    // Grows, holds and shrinks, with lengths that add up to 3.65, and hides the popup at the end.
    // The caller gets the whole sequence to wait on.
    return Tweens::Sequence(this)
        .Append(Tweens::Scale(popup, 1, 0.35f).SetEase(Ease::OutBack))
        .AppendInterval(3)
        .Append(Tweens::Scale(popup, 0, 0.3f).SetEase(Ease::InBack))
        .OnComplete([&popup] { popup.SetActive(false); });
}

void Results::Record(const Payload& result) {
    UpdateWinNumberHistoryUI(result);
    UpdateHotColdNumbers(result.hot_numbers, result.cold_numbers);
    // Counted before the shares are worked out, so the divisions below never meet a zero. One hit
    // in four spins fills a bar to 0.25 and reads 25%.
    ++spins;
    spinsText->SetText(spins == 1 ? "Your last spin" : fmt::format("Your last {} spins", spins));
    for (Share& share : shares) {
        share.hits += share.covers(result.winningNumber);
        share.bar->SetFillAmount(float(share.hits) / float(spins));
        share.label->SetText(FormatNumber(100.0 * share.hits / spins, "0") + "%");
    }
}

void Results::UpdateWinNumberHistoryUI(const Payload& result) {
    for (auto& [color, label, lines] : history) {
        // Every column gets a line for every spin, blank where the colour differs, so that a row
        // across the columns is one spin. After a red 7 and then a black 11, the red column holds
        // a blank above 7 and the black one 11 above a blank.
        lines.insert(lines.begin(), color == ColorName(result) ? PocketText(result.winningNumber) : "");
        if (lines.size() > historyLines) lines.pop_back();
        // The insert above guarantees at least one line here.
        std::string text = lines.front();
        for (std::size_t index = 1; index < lines.size(); ++index) text += "\n" + lines[index];
        label->SetText(text);
    }
}

void Results::UpdateHotColdNumbers(const std::vector<NumberCount>& hot, const std::vector<NumberCount>& cold) {
    ShowNumbers(*hotNumbers, hot);
    ShowNumbers(*coldNumbers, cold);
}

} // namespace Platform::Games::OT_SOVIK
