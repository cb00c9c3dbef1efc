#pragma once

#include "Messages.h"

namespace Platform::Games::SL_MIRU {

/// The red pinata's screen: the player picks one of five pinatas, or one is picked for them after 10 s, and the
/// server's tier shows under it while the other four show the rest in a random order. The pick names no pinata to the
/// server, so whichever is picked reveals the same tier.
class JackpotPick : public Component {
public:
    static JackpotPick& Build(Node& parent, GameAudio& audio);
    JackpotPick(Node& screen, GameAudio& audio);

    void ShowPickJackpotScreen();
    /// The first pick counts, from a button or from the timer.
    void OnPinataSelected(int index);
    /// The tiers come out, and the goal's token flies up off the screen as it leaves and drops to its place beside
    /// the reels, where it stays through the free spins; `launched` as it starts to fall.
    Routine RevealJackpot(std::optional<std::string> goal, std::function<void()> launched);
    void Close();
    /// The jackpot's token, which its celebration takes away.
    Node& Token() const { return token->GetNode(); }

    bool PickJackpotSelected = false;
    int SelectedIndex() const { return selected; }
    static constexpr float pickJackpotTimerDuration = 10;
    static constexpr float jackpotLaunchHeight = 500;
    static constexpr float offscreenOffset = 1200;
    static constexpr float jackpotTextFadeDuration = 0.4f;
    /// Where the token stays: in the red pinata's place, beside its meter.
    static constexpr Vec2 jackpotLanding = {-60, 446};

private:
    Routine PickTimer();

    Ref<GameAudio> audio;
    Ref<Node> screen, card, picking, picked;
    std::vector<Ref<Button>> pinatas;
    std::vector<Ref<Image>> reveals;
    Ref<Label> timerText;
    Ref<Image> token, freeSpinsUntil, clock;
    RoutineHandle timer;
    int selected = -1;
};

} // namespace Platform::Games::SL_MIRU
