#include "Awards.h"

namespace Platform::Games::SL_JEZU {

Awards& Awards::Build(UIManager& ui, Node& game, TweenUIManager& tweens) {
    Node& layer = ui.Awards();
    return layer.Add<Awards>(ui, game, tweens);
}

// A frame animation over the reels that stays 3 s, with coins falling behind it; a tap skips it. It closes with a
// click, as every popup of the game does, by its time too.
WinPopupOptions Awards::Popup(std::string name) {
    return {.name = std::move(name),
            .closeSeconds = 3,
            .backdrop = Rgb(0, 0.6f),
            .raysSize = 0,
            .particles = ParticleOptions{.rate = 30,
                                         .life = 3,
                                         .area = {1600, 0},
                                         .direction = {260, 280},
                                         .speed = {300, 500},
                                         .size = {40, 70},
                                         .sprites = {Assets::GetSprite("coin")}},
            .showerAt = {0, 560},
            .showsAmount = false,
            .picture = Place{Anchor::Center, {0, 40}, {900, 460}},
            .frames = {{"tier/big", "popup/big"}, {"tier/five-of-a-kind", "popup/five"}},
            .popsIn = false,
            .clock = TimeBase::Real};
}

// It pops in over 0.5 s, and 1.5 s after it showed it pops out over 0.5 s.
FreeSpinPopupOptions Awards::FreeSpins() {
    return {.seconds = 1.5f,
            .openSeconds = 0.5f,
            .closeSeconds = 0.5f,
            .awardText = "{}",
            .backdropColor = Rgb(0, 0.6f),
            .rays = false,
            .cardSize = Vec2{900, 520},
            .cardRadius = 30,
            .heading = {Anchor::Center, {0, 110}, {700, 240}},
            .message = {Anchor::Center, {0, -120}, {600, 160}},
            .messageName = "Count",
            .messageFontSize = 140};
}

Awards::Awards(UIManager& ui, Node& game, TweenUIManager& tweens) : ui(ui), m_TweenUIManager(tweens) {
    WinPopup_Object = ui.winPopup;
    // No skip shortens it.
    WinPopupOptions five = Popup("FiveOfAKindPopup");
    five.skips = false;
    Five_Of_A_Kind_Object = ui.AddWinPopup(five);
    SkipWinAnimation2 =
        TextButton(WinPopup_Object->Popup(), "SkipButton", {.at = {0, -300}, .size = {240, 84}, .text = "SKIP"});
    SkipWinAnimation2->onClick.Add(this, [this] { WinPopup_Object->OnClickMegaWinHide(); });

    m_Title_Image = game.Find("Title");
    // In the row of the balance and the win, clear of the window's top also as an icon jumps.
    m_FreeSpinHolder = Group(game, "FreeSpinHolder", {Anchor::Center, {0, 452}, {900, 110}});
    m_FreeSpinHolder->SetActive(false);
    // At places of their own: an icon jumps from where it stands.
    Node& row = Group(*m_FreeSpinHolder, "Multipliers");
    for (int index = 0; index < icons; ++index) {
        const Vec2 at{float(index - icons / 2) * 174, 0};
        Node& icon = Panel(row, fmt::format("Icon{}", index), {.at = at, .size = {150, 96}, .radius = 22});
        m_FreeSpinIcons.emplace_back(icon);
        iconTexts.emplace_back(Title(icon, "Text", {.size = {140, 86}, .text = "X1", .fontSize = 56}));
    }
}

Routine Awards::StartPopupAnim(bool fiveOfAKind) {
    if (fiveOfAKind) co_await Five_Of_A_Kind_Object->PopulateWin(WinTier::Big, 0, "tier/five-of-a-kind");
    else co_await WinPopup_Object->PopulateWin(WinTier::Big, 0);
}

Routine Awards::ShowFreeSpinHitPopup(int spins) { co_await ui->freeSpinPopup->Announce(spins); }

void Awards::SwitchFreeSpinMode(bool on) {
    m_FreeSpinHolder->SetActive(on);
    if (m_Title_Image) m_Title_Image->SetActive(!on);
}

void Awards::UpdateFreeSpinUI(const std::vector<int>& mults) {
    const size_t count = std::min({mults.size(), m_FreeSpinIcons.size(), m_TempValues.size()});
    for (size_t index = 0; index < count; ++index) {
        iconTexts[index]->SetText(fmt::format("X{}", mults[index]));
        if (mults[index] == m_TempValues[index]) continue;
        Node& icon = *m_FreeSpinIcons[index];
        m_TweenUIManager->Jump(icon, 25, 1, 1);
        m_TweenUIManager->PopIn(icon, 1);
        m_TweenUIManager->BounceIn(iconTexts[index]->GetNode(), 1);
    }
    m_TempValues.assign(mults.begin(), mults.begin() + long(count));
    m_TempValues.resize(icons, 0);
}

} // namespace Platform::Games::SL_JEZU
