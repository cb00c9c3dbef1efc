/*
 * Picks the tier of a win and shows it in a popup that is built once, hidden, and reused for each
 * showing. `PopulateWin` runs one showing as a coroutine: it opens the popup, sets the picture,
 * counts the amount up, stands until its time or a skip, then closes through `ShrinkAway`. Clicks
 * reach it through the `skipped` flag, and `pendingClose` carries a closing time from a skipped
 * showing to the next.
 */
#include "kit/line_slot/WinPopup.h"

#include "engine/base/Multiples.h"
#include "kit/popups/Dialog.h"
#include "kit/widgets/GroupAlpha.h"

namespace Kit::LineSlot {

// Thresholds are multiples of the total bet and tiers count from 1, hence the added one. With
// thresholds {10, 20, 30}, a win of 45 on a bet of 2 is 22.5 times, which reaches index 1 and
// gives `WinTier(2)`. No threshold reached gives nullopt.
std::optional<WinTier> TierOf(double win, double totalBet, const std::array<double, 3>& thresholds) {
    const auto reached = HighestTier(thresholds, [&](double times) { return ReachesMultiple(win, times, totalBet); });
    return reached ? std::optional(WinTier(*reached + 1)) : std::nullopt;
}

void AddRays(Node& parent, Vec2 at, float size, Color color) {
    CelebrationRays(parent, {.at = at, .size = size, .color = color, .blend = Blend::Additive});
}

WinPopup::WinPopup(Node& parent, AudioController& audio, const WinPopupOptions& options)
    : WinCelebration(Group(parent, options.name)), options(options), audio(audio) {
    Node& popup = *this->popup;
    popup.SetActive(false);
    const Theme& theme = ThemeOf(parent);
    // Built even when nothing is to be dimmed: a clear one still gives the skip click a node to
    // land on.
    Node& skip =
        Backdrop(popup, options.skipName,
                 {.color = options.hasBackdrop || options.dimsBehind ? options.backdrop.value_or(theme.backdrop)
                                                                     : Color::Clear});
    if (options.skips) skip.Add<PointerEvents>().onClick.Add(this, &WinPopup::OnClickMegaWinHide);

    if (options.hasBackdrop && options.raysSize > 0)
        AddRays(popup, {0, 80}, options.raysSize, options.rays.value_or(Assets::GetColor("accent").WithAlpha(0.6f)));
    // Given `particles` replace the whole default set, so `shower` only names the sprite of the
    // default one.
    if (options.particles || !options.shower.empty())
        popup.AddChild("Shower", {.at = options.showerAt})
            .Add<Particles>(options.particles.value_or(ParticleOptions{.sprites = {Assets::GetSprite(options.shower)},
                                                                       .burst = 24,
                                                                       .rate = 22,
                                                                       .life = {1.6f, 2.2f},
                                                                       .direction = {35, 145},
                                                                       .speed = {700, 1350},
                                                                       .gravity = {0, -1300},
                                                                       .size = {54, 92},
                                                                       .spin = {-120, 120},
                                                                       .tumble = {120, 360}}));

    // Over a backdrop the card is a bare node; without one it is a panel that frames the picture
    // and the amount itself.
    card = options.hasBackdrop ? popup.AddChild("Card") : Panel(popup, "Card", {.at = {0, 50}, .size = {900, 580}});
    const float pictureY = !options.showsAmount ? 0 : options.hasBackdrop ? 130 : 90;
    const Place picture = options.picture.value_or(Place{Anchor::Center, {0, pictureY}, {760, 380}});
    Win_Image = Picture(*card, "Tier", {.anchor = picture.anchor, .at = picture.at, .size = picture.size});
    Win_Image->GetNode().Add<ImageAnimation>().AnimationSpeed = 30;
    const WinPopupOptions::AmountPlate& shape = options.amountPlate;
    Node& plate = Panel(*card, "Plate",
                        {.at = shape.at,
                         .size = shape.size,
                         .fill = options.plateFill,
                         .radius = Shape::round,
                         .border = options.plateBorder.value_or(Assets::GetColor("accent")),
                         .borderWidth = shape.borderWidth});
    Win_Text = Title(plate, "Amount", {.size = shape.textSize, .fontSize = shape.fontSize});
    // The plate is hidden, not left out, so `Win_Text` exists for `PopulateWin` to write to either
    // way.
    plate.SetActive(options.showsAmount);
    // Closes the popup through the same handler as the backdrop, and does so even where `skips` is
    // off.
    if (!options.exitName.empty())
        RoundButton(popup, options.exitName,
                    {.anchor = Anchor::Center, .at = {520, 330}, .size = {96, 96}, .icon = "x"})
            .onClick.Add(this, &WinPopup::OnClickMegaWinHide);
    // Without headers `HederMiscWin` stays empty, which the other methods test before they use it.
    if (options.headers.empty()) return;
    HederMiscWin =
        Title(*card, "Header", {.at = {0, options.hasBackdrop ? 130 : 90}, .size = {700, 130}, .fontSize = 96});
}

void WinPopup::OnClickMegaWinHide() {
    if (!options.skipLog.empty()) Log::Info("{}", options.skipLog);
    Skip();
}

void WinPopup::SetPicture(WinTier tier, std::string_view picture) {
    static const std::array<std::string, 5> names{BigWin_Sprite, HugeWin_Sprite, MegaWin_Sprite, "tier/jackpot",
                                                  "tier/scatter"};
    // A picture given by the caller comes first, then the banner shared by all tiers that carry a
    // header, and last the tier's own name, with tier 1 at index 0.
    const std::string_view name = !picture.empty() ? picture
                                  : HederMiscWin   ? "tier/banner"
                                                   : std::string_view(names.at(int(tier) - 1));
    // A tier past the end of the list keeps the header's last text: with three headers, tier 4
    // changes nothing.
    if (HederMiscWin && size_t(tier) <= options.headers.size()) HederMiscWin->SetText(options.headers[int(tier) - 1]);
    Win_Image->SetSprite(name);
    ImageAnimation& frames = Win_Image->GetNode().Require<ImageAnimation>();
    // Frames listed in the options under this name bring their own speed and may play just once;
    // otherwise the sequence found under the sprite's name loops.
    const auto own = std::ranges::find(options.frames, name, [](const auto& entry) { return entry.first; });
    if (own != options.frames.end()) {
        const Frames drawn = Frames::Named(own->second);
        frames.textureArray = drawn.textureArray;
        frames.AnimationSpeed = drawn.AnimationSpeed;
        frames.doLoopAnimation = !options.framesOnce;
    } else {
        frames.textureArray = Assets::FindSequence(name);
        frames.doLoopAnimation = true;
    }
    frames.StartAnimation();
}

Routine WinPopup::PopulateWin(WinTier tier, double amount, std::string picture, bool cued) {
    // Cleared first, or a skip of the previous showing would count for this one.
    skipped = false;
    // Over one that is still shrinking away.
    if (options.shrinkSeconds > 0 || options.skipShrinkSeconds > 0) {
        // `ShrinkAway` turned the raycasts off and may have the rays part way down. Its tween is
        // killed before the scale is reset, as it would go on shrinking them.
        popup->GetOrAdd<CanvasGroup>().blocksRaycasts = true;
        if (Node* rays = popup->Find("Rays")) {
            Tweens::Kill(*rays);
            rays->SetScale(1);
        }
    }
    onOpening.Raise();
    // Taken before the count's delay, so the delay is part of the standing time: with 5 seconds
    // and a delay of 1, about 4 remain for the count and the rest.
    const double closesAt = Clock::Time(options.clock) + options.closeSeconds;
    double closeAt = closesAt;
    // A skipped showing may have left its closing time, and the earlier of the two holds. If one
    // due at 15 was skipped at 12, a showing opened at 13 for 5 seconds closes at 15, not 18. A
    // time already past is ignored.
    if (pendingClose && *pendingClose > Clock::Time(options.clock)) closeAt = std::min(closeAt, *pendingClose);
    popup->SetActive(true);
    SetPicture(tier, picture);
    if (cued && !options.cue.empty()) audio->PlayWLAudio(options.cue);
    if (options.popsIn) PopIn(*card, 1, options.popSeconds);
    if (const auto& punch = options.picturePunch) {
        Node& picture = Win_Image->GetNode();
        Tweens::Kill(picture);
        picture.SetScale(1);
        Tweens::PunchScale(picture, punch->scale, punch->seconds, punch->vibrato);
    }
    const auto show = [this](double counted) { Win_Text->SetText(FormatNumber(counted, options.amountFormat)); };
    // With `plainEnds` the first and last texts do without `amountFormat`, which then shapes the
    // steps between them.
    if (options.plainEnds) Win_Text->SetText("0");
    else show(0);
    if (options.countDelay > 0 && options.showsAmount) {
        // The amount's plate and the header wait with it.
        Node& plate = (*card)["Plate"];
        plate.SetActive(false);
        if (HederMiscWin) HederMiscWin->GetNode().SetActive(false);
        co_await StandUntilSkipped(options.countDelay, options.clock);
        plate.SetActive(true);
        if (HederMiscWin) HederMiscWin->GetNode().SetActive(true);
        SetGroupAlpha(plate, 0);
        Tweens::Fade(plate, 1, 1);
    }
    const Tween counting = count.Start(this, amount, options.countSeconds, show);
    if (options.countEase) counting.SetEase(*options.countEase);
    if (options.plainEnds) counting.OnComplete([this, amount] { Win_Text->SetText(FormatNumber(amount)); });
    // The delay may have outlasted the closing time, so the wait is held at zero or above.
    co_await StandUntilSkipped(std::max(closeAt - Clock::Time(options.clock), 0.0), options.clock);
    if (!skipped)
        for (const std::string& line : options.timedCloseLog) Log::Info("{}", line);
    // Keeps `closeAt`, not `closesAt`, so a time inherited from an earlier showing survives
    // several skips in a row.
    if (skipped && options.skipKeepsTimedClose) pendingClose = closeAt;
    else pendingClose.reset();
    // The count has to stop before the closing text is written, or its next step would overwrite
    // that text.
    count.Stop();
    if (!skipped && options.timedCloseAmount) Win_Text->SetText(*options.timedCloseAmount);
    else if (options.closedAmount) Win_Text->SetText(*options.closedAmount);
    onClosing.Raise();
    // One that was put away meanwhile has nothing left to close at its time.
    if (skipped ? options.skipClicks : options.timedCloseClicks && popup->IsActiveSelf()) audio->PlayButtonAudio();
    // A held close ends here, after `onClosing` but without the shrink or `onClosed`.
    if (closeHeld && closeHeld()) {
        // It stays up with the disconnection popup, which the player can only leave by; the round goes on.
        if (options.heldCloseEmpties) Win_Text->SetText("");
        co_return;
    }
    const Tween shrink = ShrinkAway(skipped ? options.skipShrinkSeconds : options.shrinkSeconds);
    // Without this wait `onClosed` is raised while the card is still shrinking.
    if (options.waitsForShrink) co_await shrink;
    onClosed.Raise();
}

// Returns the card's tween for the caller to wait on, or an empty one when there is no time to
// shrink and the popup is hidden at once.
Tween WinPopup::ShrinkAway(float seconds) {
    Node& popup = *this->popup;
    if (seconds <= 0) {
        popup.SetActive(false);
        return {};
    }
    // The round has ended: what lies under the shrinking card takes the pointer again.
    popup.GetOrAdd<CanvasGroup>().blocksRaycasts = false;
    Ref<Node> rays;
    if (Node* found = popup.Find("Rays")) rays = *found;
    if (rays) Tweens::Scale(*rays, 0.0f, seconds).SetEase(Ease::InBack);
    // A popup opened meanwhile pops its card in anew, which ends this shrink before it hides anything.
    return Tweens::Scale(*card, 0.0f, seconds).SetEase(Ease::InBack).OnComplete([popup = this->popup, rays] {
        // Runs after the method has returned, hence the captured copies of the references. The
        // rays get their full size back once they are out of sight.
        popup->SetActive(false);
        if (rays) rays->SetScale(1);
    });
}

} // namespace Kit::LineSlot
