#include "kit/slot_client/Client.h"

#include "engine/testing/SceneTest.h"

namespace Kit::Slot {
namespace {

struct ClientTest : SceneTest {
    /// The pictures and the palette, which a game's bundle would hold.
    ~ClientTest() override {
        for (const std::string& fault : TakeFaults()) EXPECT_TRUE(fault.starts_with("[Assets] There is no")) << fault;
    }

    Client Build(const OrientationOptions& orientation) {
        Client client = BuildClient(root, {.orientation = orientation});
        // A tall window of a mobile device is where a portrait layout would show, if any does.
        client.orientation->DeviceCheck("mobile");
        // It plays rounds with a game manager, which this has none of.
        client.ui->SetEnabled(false);
        return client;
    }

    Node& Stage(const Client& client) const { return client.orientation->Stage(); }
};

struct Case {
    const char* name;
    OrientationOptions orientation;
    bool portrait;
    friend void PrintTo(const Case& shown, std::ostream* out) { *out << shown.name; }
};

struct PortraitLayoutTest : ClientTest, testing::WithParamInterface<Case> {};

TEST_P(PortraitLayoutTest, ADesignThatNeverTakesThePortraitLayoutBuildsNoneOfItsControlsOrBackdrop) {
    const auto& [name, orientation, portrait] = GetParam();
    EXPECT_EQ(TakesPortraitLayout(orientation), portrait);
    const Client client = Build(orientation);
    const Hud& hud = client.ui->hud;
    EXPECT_EQ(bool(hud.portrait), portrait);
    EXPECT_EQ(Stage(client).Find("PortraitPanel") != nullptr, portrait);
    EXPECT_EQ(Stage(client).Find("PortraitMenus") != nullptr, portrait);
    int backdrops = 0;
    for (const Ref<Image>& picture : Stage(client).GetAllInChildren<Image>(Search::All))
        backdrops += picture->GetNode().Name() == "Background";
    EXPECT_EQ(backdrops, portrait ? 2 : 1);
    EXPECT_EQ(std::ranges::distance(hud.spinButton), portrait ? 2 : 1);
    EXPECT_EQ(bool(hud.betAmountTextPortrait), portrait);
    EXPECT_EQ(bool(hud.winAmountTextPortrait), portrait);

    // The readouts are written in the layouts that there are, and a tall window of a mobile device shows the
    // portrait layout where there is one, the landscape one elsewhere.
    client.ui->UpdateBetDisplay(0.5);
    client.ui->UpdateWinDisplay(2);
    EXPECT_EQ(hud.betAmountText->GetText(), "0.5");
    if (portrait) EXPECT_EQ(hud.betAmountTextPortrait->GetText(), "TOTAL PAY : 0.5");
    Screen::SetSize(720, 1280);
    Frames(2);
    EXPECT_EQ(client.layout->IsPortrait(), portrait);
    EXPECT_NE(hud.landscape->IsActiveSelf(), portrait);
}

INSTANTIATE_TEST_SUITE_P(
    Orientations, PortraitLayoutTest,
    testing::Values(
        Case{"ByDevice", {}, true}, Case{"Portrait", {.tallWindow = TallWindow::Portrait}, true},
        Case{"Turned", {.tallWindow = TallWindow::Turned}, false},
        Case{"Fitted", {.tallWindow = TallWindow::Fitted}, false},
        Case{"FittedButPortraitWhenTall", {.portraitWhenTall = true, .tallWindow = TallWindow::Fitted}, true},
        Case{"TurnedButAlwaysPortrait", {.alwaysPortrait = true, .tallWindow = TallWindow::Turned}, true}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

/// The menu opened again while its fade out is under way, halfway gone.
TEST_F(ClientTest, TheMenuFadesInFromWhereItsFadeOutStoodOrFromNothingWhereTheGameAsks) {
    for (const bool fromClear : {false, true}) {
        const Client client = BuildClient(root, {.ui = {.settingsFadeFromClear = fromClear}});
        client.ui->SetEnabled(false);
        Panels& panels = *client.ui->panels;
        const CanvasGroup& menu = (*client.ui->hud.settingsPanel.begin())->Require<CanvasGroup>();
        panels.OpenSettingsPanel();
        Seconds(0.5);
        ASSERT_EQ(menu.alpha, 1);
        panels.CloseSettingsPanel();
        Seconds(0.15);
        const float left = menu.alpha;
        ASSERT_GT(left, 0.2f);
        panels.OpenSettingsPanel();
        Frames(1);
        if (fromClear) EXPECT_LT(menu.alpha, 0.1f);
        else EXPECT_GE(menu.alpha, left);
        root.DestroyChildren();
        Frames(1);
    }
}

TEST_F(ClientTest, TheSoundPanelShutIsNotClosedAgain) {
    const Client client = BuildClient(root);
    client.ui->SetEnabled(false);
    Node& card = *root.Find("SoundPanel/Card");
    client.ui->panels->CloseSoundPanel();
    EXPECT_FALSE(Tweens::IsTweening(card));
    client.ui->panels->OpenSoundPanel();
    Seconds(1);
    client.ui->panels->CloseSoundPanel();
    EXPECT_TRUE(Tweens::IsTweening(card));
    Seconds(1);
    EXPECT_FALSE(card.Parent()->IsActiveSelf());
}

} // namespace
} // namespace Kit::Slot
