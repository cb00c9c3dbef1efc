/*
 * Counts a win up in two places at once, the bar and a panel over the reels, with two tweens of
 * equal length. `Play` shows the panel, awaits the panel's tween alone, writes the exact end
 * values and finishes through `Skip`. A caller may also use `Skip` to break a count off, so it has
 * to clear up from any point of `Play`. Each tween is owned by the label it writes to, which is
 * how `Skip` finds it.
 */
#include "kit/line_slot/SpinWinCountUp.h"

namespace Kit::LineSlot {

/// The bar's count, in the bar's own format.
constexpr std::string_view barFormat = "F3";

Node& CoinSplash(Node& parent, Vec2 at, const Sprite& coin) {
    Node& splash = parent.AddChild("SpinWinCoinSplash", {.at = at});
    splash.Add<Particles>(ParticleOptions{.sprites = {coin},
                                          .burst = 18,
                                          .life = {0.9f, 1.3f},
                                          .area = {300, 60},
                                          .direction = {20, 160},
                                          .speed = {520, 820},
                                          .gravity = {0, -1100},
                                          .size = {56, 86},
                                          .tumble = {200, 400},
                                          .fadeOut = 0.35f});
    splash.SetActive(false);
    return splash;
}

// The callbacks hold `text` by reference and `format` as a view, so the label and the characters
// behind `format` must outlive the tween. For a `to` of 16777217 the last float step reads
// 16777216; the completion then writes 16777217.
Tween CountInSinglePrecision(Owner owner, Label& text, double to, float seconds, std::string_view format) {
    text.SetText(FormatNumber(0, format));
    return Tweens::Number(owner, 0, to, seconds,
                          [&text, format](double value) { text.SetText(FormatNumber(float(value), format)); })
        .OnComplete([&text, to, format] { text.SetText(FormatNumber(to, format)); });
}

// The panel's scale is read here once: growth starts from it and `Skip` returns to it.
SpinWinCountUp::SpinWinCountUp(Node& panel, SpriteDigits digits, Label& bar, GameAudio& audio,
                               SpinWinCountUpOptions options)
    : panel(panel), digits(std::move(digits)), bar(bar), audio(audio), options(std::move(options)),
      panelScale(panel.Scale()) {
    panel.SetActive(false);
}

SpinWinCountUp::SpinWinCountUp(Node& panel, Label& amount, Label& bar, GameAudio& audio, SpinWinCountUpOptions options)
    : panel(panel), plain(amount), bar(bar), audio(audio), options(std::move(options)), panelScale(panel.Scale()) {
    panel.SetActive(false);
}

void SpinWinCountUp::WriteAmount(std::string_view text) const {
    if (plain) plain->SetText(text);
    else digits.SetText(text);
}

// A win of 0 or less touches neither bar nor panel. For a win of 5 in a run that stood at 20, a
// `barCount` of {20, 25} moves the bar from 20 to 25 while the panel counts 0 to 5.
Routine SpinWinCountUp::Play(double amount, std::optional<BarCount> barCount) {
    if (amount <= 0) co_return;
    active = true;
    panel->SetActive(true);
    if (options.splash) options.splash->SetActive(true);
    if (options.growTo > 0) {
        panel->SetScale(panelScale);
        Tweens::Scale(*panel, panelScale * options.growTo, options.seconds).SetEase(Ease::OutQuad);
    }
    if (!options.startCue.empty()) audio->Play(options.startCue);
    const BarCount counted = barCount.value_or(BarCount{0, amount});
    bar->SetText(FormatNumber(counted.from, barFormat));
    Tweens::Number(bar.Get(), counted.from, counted.to, options.seconds,
                   [this](double value) { bar->SetText(FormatNumber(float(value), barFormat)); });
    if (!options.loopCue.empty()) audio->Play(options.loopCue);
    co_await Tweens::Number(&Amount(), 0, amount, options.seconds,
                            [this](double value) { WriteAmount(FormatNumber(float(value), options.glyphFormat)); });
    // The count steps in single precision, and stops on the win itself, which a float cannot always hold.
    WriteAmount(FormatNumber(amount, options.glyphFormat));
    // The bar's tween is not awaited, so its end value is written here.
    bar->SetText(FormatNumber(counted.to, barFormat));
    if (!options.loopCue.empty()) audio->Stop(options.loopCue);
    if (!options.stopCue.empty()) audio->Play(options.stopCue);
    co_await Wait(options.hideDelay);
    Skip();
}

void SpinWinCountUp::Skip() {
    Tweens::Kill(bar.Get());
    Tweens::Kill(&Amount());
    // Without a count under way the cue is left alone, as something else may be playing it.
    if (active && !options.loopCue.empty()) audio->Stop(options.loopCue);
    if (options.growTo > 0) {
        Tweens::Kill(*panel);
        panel->SetScale(panelScale);
    }
    panel->SetActive(false);
    if (options.splash) options.splash->SetActive(false);
    WriteAmount("");
    active = false;
}

} // namespace Kit::LineSlot
