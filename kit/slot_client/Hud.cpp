/*
 * Builds the controls and readouts around the reels, once for each layout, and later updates them.
 * BuildHud makes the layout roots and runs a short-lived HudBuilder on each, which places widgets
 * by one of two fixed plans and stores references to them in the shared Hud. What exists in both
 * copies is collected in Twins, so that one call reaches both layouts, while texts that differ
 * between layouts have a Ref of their own. The Show methods then work through these references,
 * without knowing which layout is in view.
 */
#include "kit/slot_client/Hud.h"

#include "kit/session/Session.h"
#include "kit/widgets/HoldHandler.h"

namespace Kit::Slot {
namespace {

constexpr Color glass = Color::Black.WithAlpha(0.62f);

/// Where everything goes in one layout. The controls are measured from the bottom centre, the rest from the top centre;
/// each keeps at least 27 units from the edges of the window, as far in as the menu's opener from the sides.
struct Plan {
    float barHeight;
    Vec2 spin, speed, settings, bet, win, balance;
    float spinSize, buttonSize;
    /// Grand, major, minor, mini.
    std::array<Vec2, 4> jackpots;
    Vec2 jackpotSize;
    Vec2 lines, ping, fullscreen;
    Vec2 autoPlaySize;
    int autoPlayColumns;
    /// The open autoplay panel's foot, where it stands clear of the bet, speed and spin buttons.
    float autoPlayClearance;
    /// The autoplay toggle, where a game has one.
    Vec2 autoPlayToggle;
};

// The spin button rises above the bar: centred at 136 with a size of 216, it spans 28 to 244,
// while the bar ends at 140. Its left edge is at 820 - 108 = 712, just past the autoplay panel's
// half width of 700, so a panel raised by 140 still clears it.
constexpr Plan wide{.barHeight = 140,
                    .spin = {820, 136},
                    .speed = {630, 82},
                    .settings = {-880, 82},
                    .bet = {-190, 82},
                    .win = {290, 82},
                    .balance = {-610, 82},
                    .spinSize = 216,
                    .buttonSize = 84,
                    .jackpots = {{{-790, -74}, {-490, -74}, {490, -74}, {790, -74}}},
                    .jackpotSize = {280, 92},
                    .lines = {-840, -154},
                    .ping = {820, -144},
                    .fullscreen = {900, -144},
                    .autoPlaySize = {1400, 330},
                    .autoPlayColumns = 6,
                    .autoPlayClearance = 140,
                    .autoPlayToggle = {520, 82}};

// The spin button stands on the bar: 236 - 118 = 118, the bar's height. Its top is at 354, under
// the autoplay clearance of 360. Speed, settings and bet share its height, and bet also shares its
// centre, so the bet buttons are set out to either side of it. The jackpot points are offsets from
// a holder placed 570 above the window's centre.
constexpr Plan tall{.barHeight = 118,
                    .spin = {0, 236},
                    .speed = {410, 236},
                    .settings = {-410, 236},
                    .bet = {0, 236},
                    .win = {0, 424},
                    .balance = {-260, 72},
                    .spinSize = 236,
                    .buttonSize = 108,
                    .jackpots = {{{-240, 0}, {240, 0}, {-240, -126}, {240, -126}}},
                    .jackpotSize = {440, 108},
                    .lines = {-430, -68},
                    .ping = {390, -58},
                    .fullscreen = {480, -58},
                    .autoPlaySize = {1040, 540},
                    .autoPlayColumns = 3,
                    .autoPlayClearance = 360,
                    .autoPlayToggle = {410, 370}};

/// Builds one layout's copy of everything.
class HudBuilder {
public:
    // The builder keeps references to the Hud, the root and the options, so all three have to
    // outlive it. The plans are constants, so the reference to one stays valid.
    HudBuilder(Hud& hud, Node& root, bool isPortrait, const InterfaceOptions& options)
        : hud(hud), root(root), isPortrait(isPortrait), plan(isPortrait ? tall : wide), options(options) {}

    // The order of these calls is the stacking order, as later children lie over earlier ones. The
    // settings backdrop goes in before or after the spin controls, depending on the option, which
    // decides whether they stay above it. In both cases it comes after the readouts with their bet
    // buttons and before the menu, so the menu's own entries are not covered.
    void Build() {
        BuildBar();
        if (options.showsJackpots) BuildJackpots();
        BuildStatus();
        if (isPortrait) BuildPortraitReadouts();
        else BuildLandscapeReadouts();
        if (options.settingsBackdropUnderControls) BuildSettingsBackdrop();
        BuildSpinButtons();
        if (!options.settingsBackdropUnderControls) BuildSettingsBackdrop();
        BuildSettings();
        BuildAutoPlayPanel();
    }

private:
    /// A point to centre things on.
    Node& Spot(std::string name, const Anchor& edge, Vec2 at) {
        // The anchor is rebuilt from the edge's `min` and `max` rather than passed on whole. The
        // node gets no size, so children placed at {0, 0} are centred on `at`.
        return root.AddChild(std::move(name), {.anchor = {edge.min, edge.max}, .at = at});
    }

    Button& Disc(Node& parent, std::string name, std::string icon, Vec2 at = {}, std::optional<Color> color = {}) {
        return RoundButton(parent, std::move(name),
                           {.at = at, .size = Vec2(plan.buttonSize), .icon = icon, .color = color});
    }

    TextStyle Gold(float size) const {
        // This is a copy, so changing the size leaves the theme's title style as it was.
        TextStyle style = ThemeOf(root).title;
        style.size = size;
        return style;
    }

    void BuildBar() {
        // In portrait the buttons and the win amount stand above the bar, at heights of 236 and
        // 424, so a shade of 560 is laid behind them. It is added before the bar in order to lie
        // under it.
        if (isPortrait)
            Panel(root, "Shade",
                  {.anchor = Anchor::BottomEdge,
                   .size = {0, 560},
                   .fill = Gradient::Vertical(Color::Black.WithAlpha(0), Color::Black.WithAlpha(0.8f))});
        Node& bar = Panel(root, "Bar",
                          {.anchor = Anchor::BottomEdge,
                           .size = {0, plan.barHeight},
                           .fill = Gradient::Vertical(Color::Black.WithAlpha(0.72f), Color::Black.WithAlpha(0.9f))});
        Panel(bar, "Rim", {.anchor = Anchor::TopEdge, .size = {0, 3}, .fill = Rgb(0xe0a83a, 0.8f)});
    }

    void BuildJackpots() {
        // The order has to match `Plan::jackpots`, since one index picks both the tier and its
        // place. Each entry points to the Hud's own Twin, which gains one label for each layout
        // built.
        const std::array<std::tuple<std::string, Color, Twin<Label>*>, 4> tiers{{
            {"grand", Rgb(0xff5a52), &hud.grandJackpotText},
            {"major", Rgb(0xc07bff), &hud.majorJackpotText},
            {"minor", Rgb(0x58a6ff), &hud.minorJackpotText},
            {"mini", Rgb(0x3ddc7a), &hud.miniJackpotText},
        }};
        // In portrait they hang under the logo, which keeps to the centre however tall the window is.
        Node& holder = isPortrait ? Spot("Jackpots", Anchor::Center, {0, 570}) : Spot("Jackpots", Anchor::Top, {});
        for (std::size_t index = 0; index < tiers.size(); ++index) {
            const auto& [tier, color, text] = tiers[index];
            ButtonStyle plate{.shape = {.radius = 22, .fill = glass, .borderWidth = 3, .border = color}};
            plate.shape.shadow = {color.WithAlpha(0.35f), 14};
            Button& button = hud.jackpotButtons.Add(
                TextButton(holder, tier, {.at = plan.jackpots[index], .size = plan.jackpotSize, .style = plate}));
            // The readout is inset from its plate by 14 on each side and 5 above and below: a
            // plate of 280 × 92 holds one of 252 × 82. The zero amount stands until ShowJackpots
            // writes the pools.
            text->Add(Readout(button.GetNode(), "Pool",
                              {.size = plan.jackpotSize - Vec2(28, 10),
                               .caption = ToUpper(tier),
                               .text = "$0.00",
                               .captionColor = color}));
        }
    }

    void BuildStatus() {
        const TextStyle small{
            .font = Font::Bold, .size = 24, .color = Color::White.WithAlpha(0.85f), .outline = {0.08f}};
        if (options.showsLatency)
            hud.pingText.Add(Text(Spot("Latency", Anchor::Top, plan.ping), "Ping",
                                  {.size = {110, 34}, .text = "-- ms", .style = small}));
        if (options.showsFullscreen) {
            // Both indicators are centred on the same spot and take no presses. ShowFullscreen
            // makes one of them active and the other inactive.
            Node& mode = Spot("ScreenMode", Anchor::Top, plan.fullscreen);
            const auto indicator = [&](std::string name, std::string icon) -> Button& {
                return RoundButton(mode, std::move(name),
                                   {.size = {56, 56}, .icon = icon, .style = ButtonStyle::Plain()});
            };
            hud.expandButton.Add(indicator("Expand", "maximize"));
            hud.shrinkButton.Add(indicator("Shrink", "minimize"));
            hud.expandButton.SetInteractable(false);
            hud.shrinkButton.SetInteractable(false);
        }

        // The line count has to stay last here, because this return skips whatever follows it when
        // the count is off.
        if (!options.showsLineCount) return;
        if (isPortrait) {
            hud.totalLineCountTextPortrait = Readout(Spot("Lines", Anchor::Top, plan.lines), "Count",
                                                     {.size = {150, 76}, .caption = options.linesCaption});
        } else {
            Node& lines = Spot("Lines", Anchor::Top, plan.lines);
            // In landscape the caption is a separate title with its own option, whereas the
            // portrait readout above carries its caption whenever the count is shown.
            hud.totalLineCountText = Text(lines, "Count", {.size = {180, 44}, .style = Gold(34)});
            if (options.captionsLineCount)
                Title(lines, "Caption",
                      {.at = {0, -34},
                       .size = {180, 32},
                       .text = options.linesCaption,
                       .fontSize = 26,
                       .color = Color::White});
        }
    }

    void BuildLandscapeReadouts() {
        Node& purse = Spot("Purse", Anchor::Bottom, plan.balance);
        if (options.captionsReadouts) {
            hud.balanceText.Add(Readout(purse, "Balance", {.size = {380, 100}, .caption = "BALANCE"}));
        } else {
            // Without a caption the balance gets a plate in its place. The radius of 42 is half
            // the height of 84, which makes the ends round.
            Node& plate =
                Panel(purse, "Plate", {.size = {400, 84}, .fill = Color::White.WithAlpha(0.07f), .radius = 42});
            hud.balanceText.Add(Text(plate, "Balance", {.size = {356, 60}, .fontSize = 36, .font = Font::Bold}));
        }

        Node& bet = Spot("BetControls", Anchor::Bottom, plan.bet);
        // The bet and win amounts are assigned to a Ref for each layout instead of being added to
        // a Twin, so whoever writes them has to set the landscape and portrait labels separately.
        hud.betAmountText = Readout(bet, "Bet", {.size = {190, 100}, .caption = "TOTAL PAY"});
        hud.betMinusButton.Add(Disc(bet, "BetMinus", "minus", {-144, 0}));
        hud.betPlusButton.Add(Disc(bet, "BetPlus", "plus", {144, 0}));

        Node& win = Spot("WinReadout", Anchor::Bottom, plan.win);
        // The caption and the amount hang under "Won" so that they can be switched as one.
        // "GoodLuck" is its sibling, not its child, and so can be shown while "Won" is inactive.
        Node& won = hud.winTextObject.Add(win.AddChild("Won"));
        Text(won, "Caption", {.at = {0, 40}, .size = {200, 28}, .text = "WIN", .style = ThemeOf(root).caption});
        hud.winAmountText = Text(won, "Win", {.at = {0, -14}, .size = {460, 80}, .style = Gold(68)});
        hud.goodLuckObject.Add(
            Text(win, "GoodLuck", {.size = {460, 80}, .text = options.goodLuckText, .style = Gold(50)}).GetNode());
    }

    void BuildPortraitReadouts() {
        // The stake and the win are captioned by either option, the balance only by
        // `captionsReadouts`. With `captionsPortraitStakeAndWin` alone, the balance therefore
        // stays a plain text beside a captioned stake.
        const bool captionsStakeAndWin = options.captionsReadouts || options.captionsPortraitStakeAndWin;
        const auto line = [&](Node& spot, std::string name, std::string caption, bool captioned) -> Label& {
            if (captioned) return Readout(spot, name, {.size = {490, 86}, .caption = caption});
            return Text(spot, name, {.size = {490, 64}, .fontSize = 38, .font = Font::Bold});
        };
        hud.balanceText.Add(
            line(Spot("Purse", Anchor::Bottom, plan.balance), "Balance", "BALANCE", options.captionsReadouts));
        // The stake mirrors the balance about the centre: {-260, 72} becomes {260, 72}. At a width
        // of 490 each, the two leave a gap of 30 between them.
        hud.betAmountTextPortrait =
            line(Spot("Stake", Anchor::Bottom, plan.balance * Vec2(-1, 1)), "Bet", "TOTAL PAY", captionsStakeAndWin);

        Node& bet = Spot("BetControls", Anchor::Bottom, plan.bet);
        hud.betMinusButton.Add(Disc(bet, "BetMinus", "minus", {-230, 0}));
        hud.betPlusButton.Add(Disc(bet, "BetPlus", "plus", {230, 0}));

        Node& win = Spot("WinReadout", Anchor::Bottom, plan.win);
        Node& won = hud.winTextObject.Add(win.AddChild("Won"));
        // The amount is first placed as if it had no caption. Where one is added below, the amount
        // is moved down and made smaller to leave room for it.
        hud.winAmountTextPortrait = Text(won, "Win", {.size = {900, 100}, .style = Gold(84)});
        if (options.captionsReadouts) {
            Text(won, "Caption", {.at = {0, 44}, .size = {200, 28}, .text = "WIN", .style = ThemeOf(root).caption});
            hud.winAmountTextPortrait->GetNode().SetPlace({.at = {0, -10}, .size = {640, 84}});
        } else if (captionsStakeAndWin) {
            // Over the scenery rather than a bar, the caption takes the amount's gold, to be read on any backdrop.
            Text(won, "Caption", {.at = {0, 52}, .size = {240, 40}, .text = "WIN", .style = Gold(36)});
            hud.winAmountTextPortrait->GetNode().SetPlace({.at = {0, -14}, .size = {640, 92}});
        }
        hud.goodLuckObject.Add(
            Text(win, "GoodLuck", {.size = {900, 100}, .text = options.goodLuckText, .style = Gold(66)}).GetNode());
    }

    void BuildSpinButtons() {
        // Spin, stop and autoplay stop are stacked on this one point at the same size, and nothing
        // here makes any of them inactive. Which of them shows is left to the code that uses the
        // Hud.
        Node& place = Spot("SpinControls", Anchor::Bottom, plan.spin);
        const auto main = [&](std::string name, std::string icon, Color color) -> Button& {
            Button& button = RoundButton(
                place, std::move(name), {.size = Vec2(plan.spinSize), .icon = icon, .style = ButtonStyle::Main(color)});
            // Unusable, it stays whole and only dims, so that it does not read as an empty ring.
            button.feedback.disabled = Color{0.6f, 0.6f, 0.6f, 1};
            return button;
        };
        Node& spin = hud.spinButton.Add(main("Spin", "rotate-cw", Assets::GetColor("button"))).GetNode();
        // The hold handler is added whatever the autoplay options say; those decide only whether
        // the hint is written and the icon raised to make room for it.
        spin.Add<HoldHandler>(options.holdDuration);
        Button& button = spin.Require<Button>();
        // With a toggle or a button of its own, autoplay is not held for.
        if (!options.autoPlayToggle && !options.autoPlayOpenButton) {
            button.icon->GetNode().SetY(16);
            Text(
                spin, "Hint",
                {.at = {0, -plan.spinSize * 0.25f},
                 .size = {plan.spinSize * 0.66f, 26},
                 .text = "HOLD FOR AUTO",
                 .style = TextStyle{.font = Font::Bold, .size = 17, .outline = {0.08f, Color::Black.WithAlpha(0.4f)}}});
        }
        Node& stop = hud.stopButton.Add(main("Stop", "square-filled", Rgb(0xe0342c))).GetNode();
        Node& autoStop = hud.autoSpinStopButton.Add(main("AutoStop", "", Rgb(0xe0342c))).GetNode();
        // The spin button has its hold handler in any case, but the two stop buttons get theirs
        // only with this option, and with the same duration.
        if (options.stopHeldIsNoPress) {
            stop.Add<HoldHandler>(options.holdDuration);
            autoStop.Add<HoldHandler>(options.holdDuration);
        }
        hud.autoSpinRemainingText.Add(
            Text(autoStop, "Remaining", {.at = {0, 18}, .size = {150, 96}, .style = Gold(84)}));
        Text(autoStop, "Hint", {.at = {0, -50}, .size = {120, 36}, .text = "STOP", .fontSize = 28, .font = Font::Bold});

        // The toggle and the open button below use the same point of the plan, so turning on both
        // options puts one over the other.
        if (options.autoPlayToggle)
            hud.autoPlayButton.Add(
                Disc(Spot("AutoPlayToggle", Anchor::Bottom, plan.autoPlayToggle), "AutoPlay", "repeat"));
        if (options.autoPlayOpenButton)
            hud.autoPlayOpenButton.Add(
                Disc(Spot("AutoPlayOpenPlace", Anchor::Bottom, plan.autoPlayToggle), "AutoPlayOpen", "repeat"));

        // The speed buttons have to stay last, because this return skips the rest of the method.
        // The three of them share one spot, as the spin buttons do.
        if (!options.showsSpeedButton) return;
        Node& speed = Spot("SpeedControls", Anchor::Bottom, plan.speed);
        hud.normalSpeedButton.Add(Disc(speed, "NormalSpeed", "zap"));
        hud.turboSpeedButton.Add(Disc(speed, "TurboSpeed", "zap-filled", {}, Rgb(0xe8930c)));
        hud.quickSpeedButton.Add(Disc(speed, "QuickSpeed", "rocket", {}, Rgb(0xe0342c)));
    }

    void BuildSettingsBackdrop() { hud.settingsBgCloseButton.Add(ButtonArea(root, "SettingsBgClose")); }

    void BuildSettings() {
        Node& place = Spot("Menu", Anchor::Bottom, plan.settings);
        hud.settingsOpenButton.Add(Disc(place, "SettingsOpen", "menu"));
        hud.settingsCloseButton.Add(Disc(place, "SettingsClose", "x"));

        // Half a button. It lines the panel's left side up with that of the menu button and sets
        // the panel's foot 44 above the button's top: in the wide plan, at {-42, 86}.
        const float corner = plan.buttonSize / 2;
        // Entries of 90 with 16 between them, 28 inside the edge.
        const float entries = 2 + float(options.soundPanel) + float(options.guidePanel);
        // The height follows the count of entries: two give 56 + 180 + 16 = 252, four give 56 +
        // 360 + 48 = 464. The fixed 2 stands for the rules and the lobby, so an entry added to the
        // list below has to be counted there too.
        Node& panel = hud.settingsPanel.Add(Panel(place, "SettingsPanel",
                                                  {.anchor = Anchor::BottomLeft,
                                                   .at = {-corner, corner + 44},
                                                   .size = {380, 56 + entries * 90 + (entries - 1) * 16},
                                                   .blocksInput = true}));
        panel.Add<CanvasGroup>(0);
        Node& list = Column(panel, "Entries", {.anchor = Anchor::Fill});
        const auto entry = [&](std::string name, std::string icon, std::string text) -> Button& {
            return TextButton(list, std::move(name),
                              {.size = {324, 90}, .text = text, .icon = icon, .style = ButtonStyle::Glass()});
        };
        hud.gameRulesOpenButton.Add(entry("Rules", "info", "PAYTABLE"));
        if (options.guidePanel) hud.guideOpenButton.Add(entry("Guide", "book-open", "GUIDE"));
        if (options.soundPanel) hud.soundPanelOpenButton.Add(entry("Sound", "volume-2", "SOUND"));
        hud.gameQuitButton.Add(entry("gameQuitButton", "house", "LOBBY"));
    }

    void BuildAutoPlayPanel() {
        Shape sheet = ThemeOf(root).panel;
        // Standing on the bar it is a sheet; clear of it, a card.
        sheet.corners = options.autoPlayPanelClearsControls ? Corners::All : Corners::Top;
        // The panel's y is relative to this place, so sliding it to 0 rests it on the window's
        // foot when the place is the root, and at the plan's clearance when it is the raised spot.
        // The code that slides it needs no second target.
        Node& place = options.autoPlayPanelClearsControls
                          ? Spot("AutoPlayPlace", Anchor::Bottom, {0, plan.autoPlayClearance})
                          : root;
        // It starts 600 below its resting place, which is more than the height of either plan's
        // panel, 330 or 540.
        Node& panel = hud.autoPlayPanel.Add(Panel(place, "AutoPlayPanel",
                                                  {.anchor = Anchor::Bottom,
                                                   .at = {0, -600},
                                                   .size = plan.autoPlaySize,
                                                   .style = sheet,
                                                   .blocksInput = true}));
        Title(panel, "Title", {.anchor = Anchor::Top, .at = {0, -30}, .size = {600, 80}, .text = "AUTOPLAY"});
        hud.autoPlayCloseButton.Add(
            RoundButton(panel, "Close", {.anchor = Anchor::TopRight, .at = {-28, -28}, .size = {80, 80}, .icon = "x"}));
        const Vec2 cell = isPortrait ? Vec2(290, 150) : Vec2(196, 130);
        // The negative size insets the grid from the panel. In the wide plan six cells take 6 ×
        // 196 + 5 × 22 = 1286 of 1340, with height for one row. In the tall plan three take 3 ×
        // 290 + 2 × 22 = 914 of 980, with height for two rows. More than six choices would
        // therefore need a larger panel or smaller cells.
        Node& choices = Grid(panel, "Choices",
                             {.anchor = Anchor::Fill,
                              .at = {0, -50},
                              .size = {-60, -140},
                              .cell = cell,
                              .spacing = {22, 28},
                              .columns = plan.autoPlayColumns,
                              .align = Anchor::Center});
        // A negative count stands for endless play and stays the key in the map. The landscape
        // pass creates the map's entry, and the portrait pass adds its button to the same one.
        for (const int rounds : options.autoPlayRounds) {
            const std::string text = rounds < 0 ? "∞" : std::to_string(rounds);
            hud.autoPlayButtons[rounds].Add(TextButton(choices, rounds < 0 ? "AutoEndless" : "Auto" + text,
                                                       {.size = cell, .text = text, .fontSize = 60, .radius = 28}));
        }
    }

    Hud& hud;
    Node& root;
    bool isPortrait;
    const Plan& plan;
    const InterfaceOptions& options;
};

} // namespace

std::vector<Ref<Node>> Hud::JackpotRows() const {
    std::vector<Ref<Node>> rows;
    // The four plates of a layout share one parent, so eight plates give two rows. The search is
    // linear, which keeps the order in which the plates were added. Without jackpots the result is
    // empty.
    for (const Ref<Button>& plate : jackpotButtons)
        if (Node* row = plate->GetNode().Parent(); row && std::ranges::find(rows, row, &Ref<Node>::Get) == rows.end())
            rows.emplace_back(*row);
    return rows;
}

void Hud::ShowLineCount(const std::string& landscape, const std::string& portrait) const {
    // Either label may be missing: both when the count is turned off, the portrait one also when
    // only the landscape copy was built.
    if (totalLineCountText) totalLineCountText->SetText(landscape);
    if (totalLineCountTextPortrait) totalLineCountTextPortrait->SetText(portrait);
}

void Hud::ShowWinCaption(bool shown) const {
    winTextObject.SetActive(shown);
    goodLuckObject.SetActive(!shown);
}

void Hud::ShowJackpots(const JackpotValues& values,
                       const std::function<std::string(const std::string&)>& format) const {
    // `format` is called once for each pool, whether or not the plates were built, and has to hold
    // a function, as calling an empty one throws.
    grandJackpotText.SetText(format(values.grandJackpot));
    majorJackpotText.SetText(format(values.majorJackpot));
    minorJackpotText.SetText(format(values.minorJackpot));
    miniJackpotText.SetText(format(values.miniJackpot));
}

void Hud::ShowFullscreen(bool expanded) const {
    expandButton.SetActive(!expanded);
    shrinkButton.SetActive(expanded);
}

void Hud::FollowLatency(Session& session, Component& owner) const {
    // The callbacks hold their own copy of the Twin instead of `this`, so they do not depend on
    // where this Hud is kept or how long it lives.
    session.onLatency.Add(&owner,
                          [ping = pingText](int milliseconds) { ping.SetText(fmt::format("{0} ms", milliseconds)); });
    session.onLost.Add(&owner, [ping = pingText] { ping.SetText("-- ms"); });
}

Hud BuildHud(Node& stage, OCController& layout, const InterfaceOptions& options, bool portrait) {
    Hud hud;
    hud.landscape = layout.ShowIn(LayoutKind::Landscape, Group(stage, "LandscapePanel"));
    if (portrait) hud.portrait = layout.ShowIn(LayoutKind::Portrait, Group(stage, "PortraitPanel"));
    // Landscape is built first because the Twins keep their copies in the order of adding, and the
    // Hud promises landscape before portrait. Each builder is a temporary that is gone by the end
    // of its statement, before the Hud is returned.
    HudBuilder(hud, *hud.landscape, false, options).Build();
    if (portrait) HudBuilder(hud, *hud.portrait, true, options).Build();
    return hud;
}

} // namespace Kit::Slot
