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
    Routine RevealJackpot(std::optional<std::string> goal);
    void Close();

    bool PickJackpotSelected = false;
    int SelectedIndex() const { return selected; }
    static constexpr float pickJackpotTimerDuration = 10;

private:
    Routine PickTimer();

    Ref<GameAudio> audio;
    Ref<Node> screen, picking, picked;
    std::vector<Ref<Button>> pinatas;
    std::vector<Ref<Image>> reveals;
    Ref<Label> timerText;
    RoutineHandle timer;
    int selected = -1;
};

} // namespace Platform::Games::SL_MIRU
