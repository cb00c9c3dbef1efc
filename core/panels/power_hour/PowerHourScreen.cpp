/*
 * Builds the power hour's nodes and keeps references to those that change later. The Action page
 * holds two groups in the same place, one for the wait and one for the running window, and the
 * Rules page holds the week's table and the rule texts. Fixed texts are written here, while
 * figures, times and visibility are filled in by the refresh code, which relies on these
 * references being set. The popups lie outside both pages and bind their buttons here.
 */
#include "core/panels/power_hour/PowerHourView.h"

namespace Platform::Core {

namespace {

// The index is the day number used in a schedule's daysOfWeek, with Sunday as 0. The table's rows
// are made in this order and later matched by position, so the order must not change.
constexpr std::array weekdays{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

/// Text that wraps across its parent, `y` below the top.
Label& Paragraph(Node& parent, std::string name, TextRole role, float y, float height, Align align = Align::Left) {
    // The offset is negated because positions grow upwards. The negative width is taken off the
    // parent's width.
    return Ui::Write(parent, std::move(name), role,
                     {.anchor = Anchor::TopEdge, .at = {0, -y}, .size = {-72, height}, .align = align, .wrap = true});
}

} // namespace

// rulesObject has to be set before the two calls that build into it. The popups are given
// `content` and not a page, so a change of tab can't hide them.
void PowerHourView::BuildScreen(Node& content) {
    Node& body = BuildFrame(content, {.title = "Power Hour", .icon = "zap", .size = {1800, 980}});
    BuildTabs(body, {{"ActionTab", "Action"}, {"RulesTab", "Rules"}});
    BuildAction(BuildPage(body, "Action"));
    rulesObject = BuildPage(body, "Rules");
    BuildSchedule(*rulesObject);
    BuildRules(*rulesObject);
    BuildPopups(content);
}

// Besides making the card, this records its light in `lights`, which ApplyLook recolours as a set.
// A card made in another way would keep its colour when a window starts or ends.
Node& PowerHourView::LitCard(Node& parent, std::string name, const Place& place) {
    Node& card = Ui::Box(parent, std::move(name), Surface::Well, place);
    // The light is white and fades from 0.26 to 0.03 in opacity, which leaves the hue to the
    // colour set later.
    const Shape light{.fill = Gradient::Vertical(Color::White.WithAlpha(0.26f), Color::White.WithAlpha(0.03f)),
                      .borderWidth = 3,
                      .border = Gradient::Vertical(Color::White, Color::White.WithAlpha(0.25f))};
    lights.emplace_back(Wash(card, "Light", Surface::Well, light));
    return card;
}

void PowerHourView::BuildAction(Node& page) {
    actionObject = page;
    // Both groups use these two places, so the layout stays put when one replaces the other. The
    // widths take 1680 of the frame's 1800.
    const Place hero{Anchor::LeftEdge, {}, {680, 0}};
    const Place details{Anchor::RightEdge, {}, {1000, 0}};

    restingObject = Group(page, "Resting");
    Node& asleep = LitCard(*restingObject, "Hero", hero);
    Showpiece(asleep, "Clock", "panels/clock", {.at = {0, 60}, .size = {340, 340}}, Rgb(0xff8a65));
    Ui::Heading(asleep, "State", {.anchor = Anchor::Bottom, .at = {0, 70}, .size = {600, 70}, .text = "Recharging"});
    Node& waiting = Ui::Card(*restingObject, "Details", details);
    Paragraph(waiting, "NextHour", TextRole::Heading, 110, 70, Align::Center).SetText("Next Power Hour starts in");
    // Each group has digits of its own, and StartTimer is told which of the two to drive.
    restingDigits = CountdownDigits::Build(waiting, "Countdown", Anchor::Top, {0, -230});
    Paragraph(waiting, "Note", TextRole::Muted, 460, 110, Align::Center)
        .SetText("Opt in while it runs, and every deposit earns a bonus.\nThe rules have this week's hours.");

    activeContainerObject = Group(page, "Running");
    Node& awake = LitCard(*activeContainerObject, "Hero", hero);
    Showpiece(awake, "Bolt", "panels/bolt", {Anchor::Top, {0, -56}, {260, 260}}, Look::Current().gold);
    activeBonusText =
        Ui::Amount(awake, "Bonus", {.anchor = Anchor::Top, .at = {0, -326}, .size = {600, 180}, .fontSize = 170});
    Paragraph(awake, "Caption", TextRole::Heading, 504, 60, Align::Center).SetText("Deposit bonus");
    boostOnObject =
        StatusMark(awake, "BoostOn", {Anchor::Bottom, {0, 34}, {400, 56}}, "zap-filled", "BOOST ON", &Look::good);
    Node& running = Ui::Card(*activeContainerObject, "Details", details);
    Paragraph(running, "Heading", TextRole::Heading, 40, 64, Align::Center).SetText("Power Hour ends in");
    activeDigits = CountdownDigits::Build(running, "Countdown", Anchor::Top, {0, -128});
    activeStatsText = Paragraph(running, "Stats", TextRole::Body, 340, 140, Align::Center);
    // The two buttons share one place. RefreshUI shows one or the other by whether the player has
    // opted in, so they must be switched together.
    const Place action{Anchor::Bottom, {0, 48}, {460, 104}};
    optInButton = Ui::PrimaryButton(running, "OptIn", {action.anchor, action.at, action.size, "OPT IN"});
    optOutButton = Ui::SecondaryButton(running, "OptOut", {action.anchor, action.at, action.size, "OPT OUT"});
}

void PowerHourView::BuildSchedule(Node& page) {
    Node& table = LitCard(page, "Schedule", {Anchor::LeftEdge, {}, {680, 0}});
    rulesTimeZoneText = Paragraph(table, "Zone", TextRole::Heading, 22, 60, Align::Center);
    rulesCurrentTimeText = Paragraph(table, "Clock", TextRole::Muted, 82, 42, Align::Center);
    // The clock has a single line of 42 units, and wrapped text would run out of it.
    rulesCurrentTimeText->SetWrap(false);
    // The top padding of 144 clears the zone's line and the clock, which end at 82 + 42 = 124.
    // Seven rows of 66 with gaps of 8 then take 510.
    Node& days = Column(table, "Days",
                        {.anchor = Anchor::Fill, .spacing = 8, .padding = {24, 144, 24, 0}, .align = Anchor::Top});
    for (const char* weekday : weekdays) {
        Node& row = Ui::ListRow(days, weekday, 66);
        Cell(row, "Day", {weekday, 0.04f, 0.4f, Align::Left}, TextRole::Strong).SetText(weekday);
        // All seven rows are made once and kept in weekday order. They start hidden, and
        // UpdateDayScheduleTable shows those that the schedule names.
        dayScheduleRows.push_back({row, Cell(row, "Time", {weekday, 0.4f, 0.96f, Align::Right})});
        row.SetActive(false);
    }
}

// The first heading is fixed, while the other texts stay empty until RefreshRulesTab and RefreshUI
// fill them. The lines are placed by hand: the last one in the upper card ends at 324 + 120 = 444
// of its 476, so a taller text needs the card and the lines below it moved too.
void PowerHourView::BuildRules(Node& page) {
    Node& info = LitCard(page, "Info", {Anchor::TopRight, {}, {1000, 476}});
    Paragraph(info, "BonusRule", TextRole::Strong, 30, 56)
        .SetText("BONUS RULES: Opt in, then deposit within the hour.");
    rulesBonusExampleText = Paragraph(info, "BonusExample", TextRole::Body, 90, 120);
    Ui::Divider(info, {Anchor::TopEdge, {0, -236}, {-72, 2}});
    rulesCashOutRuleText = Paragraph(info, "CashOutRule", TextRole::Strong, 264, 56);
    rulesCashOutExampleText = Paragraph(info, "CashOutExample", TextRole::Body, 324, 120);
    // The example comes with a colour tag, which would be shown as plain characters without
    // markup.
    rulesCashOutExampleText->SetMarkup(true);

    Node& note = LitCard(page, "Note", {Anchor::BottomRight, {}, {1000, 182}});
    rulesStatsText = Paragraph(note, "Stats", TextRole::Muted, 22, 86);
    rulesBonusExpireText = Paragraph(note, "Expiry", TextRole::Caption, 118, 40);
    Tint(*rulesBonusExpireText, &Look::gold);
}

void PowerHourView::BuildPopups(Node& content) {
    // The backdrop must exist before the lambda below runs, since both cards are built into it.
    popupContainer = Backdrop(content, "Popups", {Color::Black.WithAlpha(0.65f)});
    // The return type is spelled out because a lambda would otherwise deduce Node and return a
    // copy in place of the card itself.
    const auto popup = [this](std::string name, std::string title, std::string question, std::string answer,
                              void (PowerHourView::*confirm)()) -> Node& {
        Node& card = Ui::Box(*popupContainer, std::move(name), Surface::Panel, {.size = {1000, 500}});
        Paragraph(card, "Title", TextRole::Title, 44, 96, Align::Center).SetText(title);
        Paragraph(card, "Question", TextRole::Body, 160, 140, Align::Center).SetText(question);
        Ui::SecondaryButton(card, "Cancel", {.anchor = Anchor::Bottom, .at = {-215, 52}, .text = "CANCEL"})
            .onClick.Add(this, [this] { ShowPopup(nullptr); });
        // Confirm calls the given member function, which closes the popup by way of
        // FollowOptRequest. The caller needs no closing step of its own.
        Ui::PrimaryButton(card, "Confirm", {.anchor = Anchor::Bottom, .at = {215, 52}, .text = std::move(answer)})
            .onClick.Add(this, confirm);
        return card;
    };
    optInPopup = popup("OptInPopup", "Join Power Hour?",
                       "Your deposits earn the bonus until the hour ends, and the cash out rules apply to them.",
                       "OPT IN", &PowerHourView::ExecuteOptIn);
    optOutPopup = popup("OptOutPopup", "Leave Power Hour?", "Your further deposits in this hour will earn no bonus.",
                        "OPT OUT", &PowerHourView::ExecuteOptOut);
}

} // namespace Platform::Core
