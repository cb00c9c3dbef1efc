/*
 * Lays out nine boxes in three rows and keeps the player's climb through them, all locally. A tap
 * runs CheckBox, which shows the prize after a delay and adds to one count for the whole board; at
 * set totals it locks a row and lets NextLineUp free the one above. The sun's routine runs beside
 * this from OnEnable to OnDisable and meets it only at the multiplier, whose text changes even
 * while its node is hidden.
 */
#include "BonusLevelCalculation.h"

namespace Platform::Games::SL_WIXO {
namespace {

// Level 1 holds boxes 5 to 8, level 2 boxes 2 to 4, level 3 boxes 0 and 1; the arrows of level n are entry 3 - n.
constexpr std::array<int, BonusLevelCalculation::boxes> levelOf{3, 3, 2, 2, 2, 1, 1, 1, 1};
// Indexed by level - 1, so the boxes of level 1 show x2 and those of level 3 show x10.
constexpr std::array<std::string_view, 3> prizes{"x2", "x5", "x10"};
// Indexed by the count of raises, not by the factor: 0 raises show x1, and two climbs and the
// sixth box make 3, which shows x4.
constexpr std::array<std::string_view, 4> multipliers{"x1", "x2", "x3", "x4"};

// Level 1 lies lowest: the rows stand at -290, -125 and 40.
constexpr float rowY(int level) { return -290 + float(level - 1) * 165; }

} // namespace

BonusLevelCalculation& BonusLevelCalculation::Build(Node& parent) {
    Node& board = Group(parent, "BonusLevels", {.anchor = Anchor::Fill});
    BonusLevelCalculation& levels = board.Add<BonusLevelCalculation>();
    Node& logo = Group(board, "Logo", {Anchor::Center, {0, 240}, {220, 220}});
    levels.SunLogoNormal = Picture(logo, "Sun", {.size = {200, 200}, .sprite = "sun"}).GetNode();
    levels.SunLogoFadeIn =
        Picture(logo, "SunRising", {.size = {200, 200}, .sprite = "sun", .color = Rgb(0xffffff, 0.5f)}).GetNode();
    levels.SunLogoFadeOut =
        Picture(logo, "SunSetting", {.size = {200, 200}, .sprite = "sun", .color = Rgb(0xffffff, 0.5f)}).GetNode();
    levels.Multiplier_Object = Group(logo, "Multiplier", {.anchor = Anchor::Fill});
    levels.Multiplier_Image = Title(*levels.Multiplier_Object, "Value", {.size = {220, 140}, .fontSize = 110});

    for (int level = 1; level <= 3; ++level) {
        const float y = rowY(level);
        const int arrow = 3 - level;
        Node& strip = Panel(board, fmt::format("Level{}", level),
                            {.at = {0, y}, .size = {1000, 150}, .fill = Rgb(0, 0.32f), .radius = 24});
        Text(strip, "Caption",
             {.anchor = Anchor::Left,
              .at = {30, 0},
              .size = {150, 40},
              .text = fmt::format("LEVEL {}", level),
              .fontSize = 26});
        levels.LeftArr_Objects.at(arrow) =
            Icon(board, fmt::format("Left{}", level), {.at = {-560, y}, .size = {64, 64}, .icon = "chevron-right"})
                .GetNode();
        levels.RightArr_Objects.at(arrow) =
            Icon(board, fmt::format("Right{}", level), {.at = {560, y}, .size = {64, 64}, .icon = "chevron-left"})
                .GetNode();
    }
    // Each pass appends one entry to each of the four lists, so a box's number is also its index
    // in CheckBox and SetInteractable.
    for (int box = 0; box < boxes; ++box) {
        const int level = levelOf.at(box);
        const int first = level == 1 ? 5 : level == 2 ? 2 : 0;
        const int count = level == 1 ? 4 : level == 2 ? 3 : 2;
        // Centres the row on x = 80, to the right of its caption. Box 5 is first of four: (0 -
        // 1.5) * 190 + 80 = -205; box 8 comes to 365.
        const Vec2 at{80 + (float(box - first) - float(count - 1) / 2) * 190, rowY(level)};
        Node& place = Group(board, fmt::format("Box{}", box), {Anchor::Center, at, {150, 150}});
        Image& closed = Picture(place, "Closed", {.size = {140, 140}, .sprite = "chest"});
        levels.openings.emplace_back(ImageAnimation::On(closed, Frames::Named("chest"), false));
        levels.Prize_Columns.emplace_back(closed.GetNode());
        Label& prize =
            Title(place, "Prize", {.size = {150, 80}, .text = std::string(prizes.at(level - 1)), .fontSize = 56});
        prize.GetNode().SetActive(false);
        levels.Prize_Texts.emplace_back(prize.GetNode());
        Button& button = ButtonArea(place, "Open");
        // The box number is captured by value because the loop variable is gone by the time of a
        // tap.
        button.onClick.Add(&levels, [&levels, box] { levels.CheckBox(box); });
        levels.Prize_Buttons.emplace_back(button);
    }
    return levels;
}

// Only the lowest row takes taps at first. arrowNum starts at 2, the entry of level 1's arrows.
void BonusLevelCalculation::Start() {
    SetInteractable(0, 4, false);
    SetInteractable(5, 8, true);
    for (int arrow = 0; arrow < 3; ++arrow) {
        LeftArr_Objects.at(arrow)->SetActive(arrow == arrowNum);
        RightArr_Objects.at(arrow)->SetActive(arrow == arrowNum);
    }
    SunLogoNormal->SetActive(true);
    SunLogoFadeOut->SetActive(false);
    SunLogoFadeIn->SetActive(false);
    Multiplier_Object->SetActive(false);
    ShowMultiplier();
}

void BonusLevelCalculation::OnEnable() {
    // Stopping the old handle first keeps a single cycle running, and each showing starts it again
    // from the rising sun.
    SunRoutine.Stop();
    SunRoutine = StartRoutine(SunLogoCycle());
}

void BonusLevelCalculation::OnDisable() { SunRoutine.Stop(); }

// Both ends are included: 5 to 8 switches four buttons.
void BonusLevelCalculation::SetInteractable(int from, int to, bool on) {
    for (int box = from; box <= to; ++box) Prize_Buttons.at(box)->SetInteractable(on);
}

void BonusLevelCalculation::ShowMultiplier() {
    // The index is held at the last entry, so further raises would go on showing x4.
    Multiplier_Image->SetText(std::string(multipliers.at(std::min(multiplier, int(multipliers.size()) - 1))));
}

void BonusLevelCalculation::CheckBox(int num) {
    openings.at(num)->StartAnimation();
    // Locked at once, not after the delay, so that a second tap cannot count the same box twice.
    Prize_Buttons.at(num)->SetInteractable(false);
    After(
        this, 0.5f,
        [this, num] {
            Prize_Columns.at(num)->SetActive(false);
            Prize_Texts.at(num)->SetActive(true);
            ++boxesOpened;
            // The totals run across the levels: 3 boxes, then 3 + 2 = 5, then 5 + 1 = 6. The
            // finished row is locked before the next one is freed.
            if (boxesOpened == 3) {
                SetInteractable(5, 8, false);
                NextLineUp(1);
            } else if (boxesOpened == 5) {
                SetInteractable(2, 4, false);
                NextLineUp(0);
            } else if (boxesOpened == 6) {
                // There is no row above the third, so the sixth box raises the multiplier without
                // NextLineUp.
                ++multiplier;
                ShowMultiplier();
            }
        },
        TimeBase::Real);
}

// The argument is not the board's level number: 1 frees boxes 2 to 4, and any other value frees
// boxes 0 and 1.
void BonusLevelCalculation::NextLineUp(int level) {
    if (level == 1) SetInteractable(2, 4, true);
    else SetInteractable(0, 1, true);
    LeftArr_Objects.at(arrowNum)->SetActive(false);
    RightArr_Objects.at(arrowNum)->SetActive(false);
    // The old arrows are hidden before this step because the same index finds both pairs. It goes
    // 2, 1, 0 as the levels rise, and the lower bound keeps it inside the arrays.
    arrowNum = std::max(arrowNum - 1, 0);
    LeftArr_Objects.at(arrowNum)->SetActive(true);
    RightArr_Objects.at(arrowNum)->SetActive(true);
    ++multiplier;
    ShowMultiplier();
}

// The sun shows for 3.3 s, then the multiplier for 3.3 s, each coming in through a faded picture.
Routine BonusLevelCalculation::SunLogoCycle() {
    // The loop has no end of its own; it runs until SunRoutine is stopped.
    while (true) {
        SunLogoFadeIn->SetActive(true);
        co_await Wait(0.3f);
        Multiplier_Object->SetActive(false);
        SunLogoFadeIn->SetActive(false);
        SunLogoNormal->SetActive(true);
        co_await Wait(3);
        SunLogoNormal->SetActive(false);
        SunLogoFadeOut->SetActive(true);
        Multiplier_Object->SetActive(true);
        co_await Wait(0.3f);
        SunLogoFadeOut->SetActive(false);
        co_await Wait(3);
    }
}

} // namespace Platform::Games::SL_WIXO
