#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/widgets/SpriteDigits.h"

namespace Kit::LineSlot {

struct SpinWinCountUpOptions {
    /// Of both counts.
    float seconds = 2;
    /// After the count, before the panel goes.
    float hideDelay = 0.5f;
    std::string glyphFormat = "F2";
    /// Loops while the glyphs count, and the one that follows.
    std::string loopCue = "countLoop";
    std::string stopCue = "countStop";
    /// As the count begins; empty plays none.
    std::string startCue = {};
    /// The panel grows from its own scale to this many times it over the count; 0 leaves it as it is.
    float growTo = 0;
    /// Shown behind the panel as the count begins, once, and hidden with it: a `CoinSplash`.
    Ref<Node> splash = {};
};

/// A burst of coins thrown up and falling away, once each time that it is shown; hidden until then.
Node& CoinSplash(Node& parent, Vec2 at, const Sprite& coin);

/// A win counted into `text` from 0 to `to`, each step written in `format` from a single-precision number, as the
/// popups of these slots count, and the last on `to` itself, which a float cannot always hold.
Tween CountInSinglePrecision(Owner owner, Label& text, double to, float seconds, std::string_view format);

/// A spin's win counting up from 0, at once in the bar's win and, in a glyph sheet's digits, on a panel over the reels,
/// which goes a while after the count. The counted values are single precision, as the panel shows them.
///
///     SpinWinCountUp& countUp = game.Add<SpinWinCountUp>(panel, digits, *controls.TotalWin_text, *audio);
///     RestartRoutine(spinWin, countUp.Play(result.winAmount));     // nothing for a win of 0
class SpinWinCountUp : public Component {
public:
    SpinWinCountUp(Node& panel, SpriteDigits digits, Label& bar, GameAudio& audio, SpinWinCountUpOptions options = {});
    /// The panel's count in a plain text, in `glyphFormat`.
    SpinWinCountUp(Node& panel, Label& amount, Label& bar, GameAudio& audio, SpinWinCountUpOptions options = {});

    /// What the bar counts while the panel counts a spin's win, where the bar holds more than that win: a run's total.
    struct BarCount {
        double from = 0, to = 0;
    };

    /// The bar counts from 0 to `amount` too, or over `bar`.
    Routine Play(double amount, std::optional<BarCount> bar = {});
    /// Ends a count at once, the bar as it stands, and hides the panel; the routine that plays it is the caller's to
    /// stop.
    void Skip();
    bool IsActive() const { return active; }

private:
    Label& Amount() const { return plain ? *plain : digits.GetLabel(); }
    void WriteAmount(std::string_view text) const;

    Ref<Node> panel;
    SpriteDigits digits;
    Ref<Label> plain;
    Ref<Label> bar;
    Ref<GameAudio> audio;
    SpinWinCountUpOptions options;
    Vec2 panelScale{1};
    bool active = false;
};

} // namespace Kit::LineSlot
