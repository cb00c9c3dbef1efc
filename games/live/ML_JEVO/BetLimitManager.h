#pragma once

#include "Room.h"

namespace Platform::Games::ML_JEVO {

/// The two texts of one area's row in the limit panel.
struct BetLimitTexts {
    Ref<Label> minText, maxText;
};

/// The limit panel of a room: each level's range on its button, every area's minimum and maximum for the level
/// chosen, and a confirm that switches rooms when another level is chosen.
class BetLimitManager : public Component {
public:
    BetLimitManager(Room& room, Node& layer);

    /// At every level join.
    void Initialize(const Wagers& wagers, const Bets& bets, const std::string& currentRoom,
                    const std::vector<std::string>& receivedBetOptions);
    void OpenPanel();
    void ClosePanel();
    void OnConfirmClicked();
    void OnRoomButtonClicked(const std::string& level);
    double GetMinBetForRoom(std::string_view level) const;
    const BetWager* GetWagerForBetOption(std::string_view betOption) const;
    const BetLimitTexts* GetTextsForBetOption(std::string_view betOption) const;

    /// Opens the panel; set by the scene.
    Ref<Button> openPanelButton;
    float popupDuration = 0.3f;
    /// Eases in and out from 0 to 1.
    Curve popupCurve{{{0, 0}, {1, 1}}};
    float scrollbarFadeDelay = 1.5f, scrollbarFadeDuration = 0.3f;

private:
    void Start() override;

    struct LevelChoice {
        std::string level;
        Ref<Button> button;
        Ref<Node> selectionIndicator;
        Ref<Label> minBetText, maxBetText;
    };

    void Build(Node& layer);
    void AddRow(Node& list, const std::string& name, std::vector<BetLimitTexts>& into);
    void RefreshLevels();
    void RefreshRows();
    Routine Animate(bool opening);
    void ShowScrollbar();

    Room& room;
    Ref<Node> betLimitPanel, mainArea;
    Ref<Button> closePanelButton, confirmButton;
    std::array<LevelChoice, 4> levels;
    std::vector<BetLimitTexts> mainBetsTexts, specific3Texts, singleNumberTexts, sumBetsTexts;
    Ref<ScrollView> scrollRect;
    Ref<CanvasGroup> scrollbarGroup;
    /// Where the list stood when last seen: a change that does not move it, such as its first layout, is no scroll.
    Vec2 listPosition{0, 1};
    std::optional<Wagers> wagersData;
    std::optional<Bets> betsData;
    std::vector<std::string> betOptions;
    std::string playerCurrentRoom, currentSelectedRoom = "casual";
    RoutineHandle animation;
    Timer scrollbarHide;
    Tween scrollbarFade;
};

} // namespace Platform::Games::ML_JEVO
