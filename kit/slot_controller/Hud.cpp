/*
 * Builds the bar of buttons and readouts along the bottom of the stage and hands back a Hud of
 * references to them. Build creates the parts once; ShowTurbo and ShowSound then choose which
 * button of a pair is active, as both buttons of a pair stand in one place. Build, ShowTurbo and
 * Speaker each read buttonsNameTheirAction and must agree on its sense, or a picture would tell
 * the wrong state. The functions at the end give the bar's look to other nodes.
 */
#include "kit/slot_controller/Hud.h"

namespace Kit::Controller {
namespace {

constexpr float barHeight = 140;
constexpr Color stopRed = Rgb(0xd9342b);
constexpr float discRadius = 42;
// Used for the info button and for the balance's midpoint, so that without a speaker the balance
// follows the button.
constexpr float infoX = -797;

Button& Disc(Node& bar, std::string name, std::string icon, float x, std::optional<Color> color = {}) {
    return RoundButton(
        bar, std::move(name),
        {.at = {x, 0}, .size = {2 * discRadius, 2 * discRadius}, .icon = std::move(icon), .color = color});
}

Button& MainButton(Node& bar, std::string name, std::string icon, const ButtonStyle& style) {
    return RoundButton(bar, std::move(name),
                       {.at = {835, 54}, .size = {210, 210}, .icon = std::move(icon), .style = style});
}

void BuildReadouts(Hud& hud, Node& bar) {
    const bool lineBet = hud.options.showsLineBet;
    const float betX = lineBet ? -180 : -140;
    const float betWidth = lineBet ? 160 : 200;
    // The 48 is the disc's radius of 42 and a gap of 6, the same on both sides of the bet. With a
    // line bet the minus stands at -180 - 80 - 48 = -308, and without a speaker the balance then
    // stands at (-755 - 350) / 2 = -552.5.
    const float minusX = betX - betWidth / 2 - 48;
    // Without the speaker the balance stands midway between the info button and the bet's minus.
    const float balanceX = hud.options.hasSoundButton ? -505 : ((infoX + discRadius) + (minusX - discRadius)) / 2;
    hud.playerBalance =
        Readout(bar, "Balance", {.at = {balanceX, 0}, .size = {260, 110}, .caption = "BALANCE", .text = "0.00"});
    hud.TotalBetMinus_Button = Disc(bar, "BetMinus", "minus", minusX);
    hud.TotalBetPlus_Button = Disc(bar, "BetPlus", "plus", betX + betWidth / 2 + 48);
    hud.totalBet_text = Readout(bar, "TotalBet", {.at = {betX, 0}, .size = {betWidth, 110}, .caption = "TOTAL BET"});
    // Stays unset without the option, so whoever writes the line bet must test the reference
    // first.
    if (lineBet) hud.LineBet_Text = Readout(bar, "LineBet", {.at = {85, 0}, .size = {160, 110}, .caption = "LINE BET"});
    hud.playerCurrentWinning = Readout(
        bar, "Win", {.at = {lineBet ? 330 : 280, 0}, .size = {290, 120}, .caption = "WIN", .style = GoldText(bar, 62)});
}

} // namespace

Hud Hud::Build(Node& stage, const HudOptions& options) {
    Node& back = Panel(stage, "Bar",
                       {.anchor = Anchor::BottomEdge,
                        .size = {0, barHeight},
                        .fill = Gradient::Vertical(Rgb(0, 0.74f), Rgb(0, 0.92f))});
    Panel(back, "Rim", {.anchor = Anchor::TopEdge, .size = {0, 3}, .fill = Rgb(0xe0a83a, 0.8f)});
    Node& bar = back.AddChild("Controls");

    Hud hud{.options = options, .centre = bar};
    hud.GameExit_Button = Disc(bar, "Exit", "house", -895);
    hud.paytable_Button = Disc(bar, "Info", "info", infoX);
    // Whichever button shows, its picture tells the present state: a speaker while sound plays, a lit bolt in turbo.
    const bool reversed = options.buttonsNameTheirAction;
    if (options.hasSoundButton) {
        // When reversed, SoundOFF_Button is the one shown while the sound plays, so it takes the
        // plain speaker and this one the crossed.
        hud.SoundON_Button = Disc(bar, "SoundOn", reversed ? "volume-x" : "volume-2", -699);
        hud.SoundOFF_Button = Disc(bar, "SoundOff", reversed ? "volume-2" : "volume-x", -699);
        if (options.labelsSoundButton) {
            TextStyle caption = ThemeOf(bar).caption;
            caption.size = 20;
            hud.Mute_Text = Text(bar, "MuteText", {.at = {-699, -56}, .size = {110, 26}, .style = caption});
        }
    }
    BuildReadouts(hud, bar);

    const std::optional<Color> lit = Rgb(0xf59e0b);
    const float turboX = options.hasAutoSpinButton ? 550 : 654;
    hud.TurboON_Button = Disc(bar, "TurboOn", "zap", turboX, reversed ? std::nullopt : lit);
    hud.TurboOFF_Button = Disc(bar, "TurboOff", "zap", turboX, reversed ? lit : std::nullopt);
    if (options.hasAutoSpinButton) hud.AutoSpin_Button = Disc(bar, "Auto", "repeat", 654);
    // Made even without an auto-spin button, so the reference is set either way. It covers that
    // button at 654, or stands at 550 when the turbo button has taken 654, so that the two do not
    // overlap.
    hud.AutoSpinStop_Button = Disc(bar, "AutoStop", "square-filled", options.hasAutoSpinButton ? 654 : 550, stopRed);
    hud.AutoSpinStop_Button->GetNode().SetActive(false);

    hud.SlotStart_Button = MainButton(bar, "Spin", "rotate-cw", ButtonStyle::Main());
    hud.StopSpin_Button = MainButton(bar, "Stop", "square-filled", ButtonStyle::Main(stopRed));
    hud.StopSpin_Button->GetNode().SetActive(false);
    // Must follow the making of the turbo buttons, which ShowTurbo uses without a test.
    hud.ShowTurbo(false);
    hud.ShowSound(true);
    return hud;
}

// With turbo on and buttonsNameTheirAction set, true != true hides TurboON_Button and true == true
// shows TurboOFF_Button, the one that Build has lit for this case.
void Hud::ShowTurbo(bool on) const {
    TurboON_Button->GetNode().SetActive(on != options.buttonsNameTheirAction);
    TurboOFF_Button->GetNode().SetActive(on == options.buttonsNameTheirAction);
}

void Hud::ShowSound(bool on) const {
    if (!SoundON_Button) return;
    Speaker().Show(!on);
    if (Mute_Text) Mute_Text->SetText(on ? "Mute" : "Unmute");
}

MuteButtonPair Hud::Speaker() const {
    if (options.buttonsNameTheirAction) return {SoundOFF_Button, SoundON_Button};
    return {SoundON_Button, SoundOFF_Button};
}

Shape PlateShape(float radius) {
    const Color panel = Assets::GetColor("panel");
    return {.radius = radius,
            .fill = Gradient::Vertical(Lighter(panel, 0.06f).WithAlpha(0.94f), Darker(panel, 0.4f).WithAlpha(0.94f)),
            .borderWidth = 4,
            .border = Gradient::Vertical(Rgb(0xffe9a3), Rgb(0xc98a1e)),
            .shadow = {Rgb(0, 0.5f), 24, {0, -8}}};
}

// Changes a copy of the theme's title style, so the theme keeps its own size and colours.
TextStyle GoldText(const Node& inside, float size) {
    TextStyle style = ThemeOf(inside).title;
    style.size = size;
    style.gradient = GoldGradient;
    return style;
}

Label& SpriteText(Node& parent, std::string name, const TextOptions& options, std::string_view sheet) {
    Label& label = Text(parent, std::move(name), options);
    label.SetGlyphSheet(Assets::GetGlyphSheet(sheet));
    return label;
}

} // namespace Kit::Controller
