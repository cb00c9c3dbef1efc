#pragma once

#include "Messages.h"
#include "kit/slot_client/Client.h"

namespace Platform::Games::SL_VOZU {

/// The pick of one bag in three. Whichever is tapped holds the server's win; the others show amounts near it.
class MoneyBagController : public Component {
public:
    explicit MoneyBagController(const Slot::Client& client);

    void StartMoneyBagBonus();
    /// Waits for a tap, and ends when all the bags have been seen open, with the main music playing again.
    Routine Pick(MoneyBagResultData result);
    void Close() { screen->SetActive(false); }
    bool IsOpen() const { return screen->IsActiveSelf(); }

private:
    struct Bag {
        Vec2 at;
        Ref<Button> button;
        Ref<Node> coinPile;
        Ref<Label> rewardText;
        Ref<Particles> coinFountain;
    };

    void BuildBag(Node& table, int index);
    void OnMoneyBagClicked(int index);
    Routine OpenBag(Bag bag, double amount);

    Ref<GameAudio> audio;
    Ref<Node> screen, prompt, congratulationObject;
    std::vector<Bag> bags;
    std::optional<int> picked;
};

} // namespace Platform::Games::SL_VOZU
