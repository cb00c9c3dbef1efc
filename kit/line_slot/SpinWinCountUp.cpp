#include "kit/line_slot/SpinWinCountUp.h"

namespace Kit::LineSlot {

SpinWinCountUp::SpinWinCountUp(Node& panel, SpriteDigits digits, Label& bar, GameAudio& audio,
                               SpinWinCountUpOptions options)
    : panel(panel), digits(std::move(digits)), bar(bar), audio(audio), options(std::move(options)) {
    panel.SetActive(false);
}

Routine SpinWinCountUp::Play(double amount) {
    if (amount <= 0) co_return;
    active = true;
    panel->SetActive(true);
    bar->SetText(FormatNumber(0, options.barFormat));
    Tweens::Number(bar.Get(), 0, amount, options.seconds,
                   [this](double value) { bar->SetText(FormatNumber(float(value), options.barFormat)); });
    audio->Play(options.loopCue);
    co_await Tweens::Number(&digits.GetLabel(), 0, amount, options.seconds,
                            [this](double value) { digits.SetText(FormatNumber(float(value), options.glyphFormat)); });
    bar->SetText(FormatNumber(amount, options.barFormat));
    audio->Stop(options.loopCue);
    audio->Play(options.stopCue);
    co_await Wait(options.hideDelay);
    Skip();
}

void SpinWinCountUp::Skip() {
    Tweens::Kill(bar.Get());
    Tweens::Kill(&digits.GetLabel());
    if (active) audio->Stop(options.loopCue);
    panel->SetActive(false);
    digits.SetText("");
    active = false;
}

} // namespace Kit::LineSlot
