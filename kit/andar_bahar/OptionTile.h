#pragma once

#include "kit/andar_bahar/Look.h"
#include "kit/widgets/ImageAnimation.h"

namespace Kit::AndarBahar {

struct TileOptions {
    /// The server's name of the option, and its group.
    std::string key, betType;
    std::string caption;
    Color color;
    float fontSize = 22;
};

/// One bet option: its name and ratio, the area where chips land, and the stakes on it.
class OptionTile : public Component {
public:
    OptionTile(Node& tile, int index, const TileOptions& options);

    /// Without one the text is empty.
    void SetRatio(std::optional<double> ratio);
    void ShowRatio(bool shown) { Show(*ratioText, shown); }
    void SetHighlighted(bool on) { HighlightedBG->SetActive(on); }
    bool IsHighlighted() const { return HighlightedBG->IsActiveSelf(); }
    /// Turns the name and the ratio yellow for three seconds.
    void Highlighttext();

    /// The stakes: a stake below 1 reads 0, and the player's own is then hidden, the total only when it is not above 0.
    void ShowOwn(double amount) { ShowStake(*MyBetText, amount, amount >= 1); }
    void ShowTotal(double amount) { ShowStake(*TotalBetText, amount, amount > 0); }
    /// What the others' stakes come to once the player's are taken back: hidden below 1.
    void ShowTotalLeft(double amount) { ShowStake(*TotalBetText, amount, amount >= 1, false); }
    /// What a payout brings onto the tile, as it is.
    void ShowOwnPaid(double amount) { ShowPaid(*MyBetText, amount); }
    /// The player's stake as the payout begins: shown above 0, and written from 1 on.
    void ShowOwnHeld(double amount);
    void ShowTotalPaid(double amount) { ShowPaid(*TotalBetText, amount); }
    void DontShowText();

    /// A random place, in the world, at which a chip of that size lies under the ratio and clear of both stakes.
    Vec2 LandingPoint(float chipSize) const;

    const int Optionindex;
    const std::string key, betType;
    Ref<Button> btn;
    Ref<ImageAnimation> winAnimation;

private:
    static void ShowStake(Label& text, double amount, bool shown, bool zeroBelowOne = true);
    static void ShowPaid(Label& text, double amount);
    void ColorTexts(Color color);

    Ref<Node> HighlightedBG, chiparea;
    Ref<Label> name, ratioText, MyBetText, TotalBetText;
    /// What a stake takes of the chip area at each bottom corner, with its inset.
    Vec2 stakeCorner;
    Timer highlightEnd;
};

} // namespace Kit::AndarBahar
