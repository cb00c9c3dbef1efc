/*
 * Keeps the landscape and the portrait controls in step and turns input on either into events for
 * the game. Values, lists, modes and locks are written to both layouts, so that a turn of the
 * screen only has to switch roots; the hover popup, the history and the win popup belong to the
 * active layout alone. Buttons raise events or call the popups, and the game answers through the
 * update methods. The music and effects switches are handled here directly, together with the
 * start of the background music.
 */
#include "UIManager.h"

namespace Platform::Games::OT_DRUMY {
namespace {

// The input field accepts six characters, so a typed 123456 ends up as 999.
constexpr int maxAutoplayRounds = 999;

// Only the icon is dimmed; the button stays usable, so that it can be switched on again.
void ShowSwitch(Button& button, bool on) { button.icon->SetAlpha(on ? 1 : 0.3f); }

} // namespace

// The layouts are stored before they are bound, since the handlers reach them through this object.
// The starting state then goes through the same methods as later changes, which gives both layouts
// the same values.
UIManager::UIManager(ScreenLayout horizontal, ScreenLayout vertical, Popups& shared, GameAudio& sound)
    : layouts{std::move(horizontal), std::move(vertical)}, popups(shared), audio(sound) {
    for (const ScreenLayout& layout : layouts) Bind(layout);
    SetMode(true);
    SetAutoplayRounds(0);
    UpdateControlStates({});
    SwitchToLayout(true);
}

void UIManager::Bind(const ScreenLayout& layout) {
    // The cue and the action are captured by value because the handler outlives this call. The
    // sound is started before the action runs.
    const auto bind = [this](const Ref<Button>& button, std::string cue, std::function<void()> action) {
        button->onClick.Add(this, [this, cue, action] {
            audio->Play(cue);
            action();
        });
    };
    bind(layout.betButton, "start", [this] { onBet.Raise(); });
    bind(layout.stake.plus, "step", [this] { onBetChanged.Raise(true); });
    bind(layout.stake.minus, "step", [this] { onBetChanged.Raise(false); });
    bind(layout.modeButtons[0], "click", [this] { SetMode(true); });
    bind(layout.modeButtons[1], "click", [this] { SetMode(false); });
    // The number is read at the click, not at the binding, so the event carries the rounds that
    // are set at that moment.
    bind(layout.autoplayToggleButton, "click", [this] { onAutoplayToggle.Raise(autoplayRounds); });
    bind(layout.increaseRoundsButton, "step", [this] { SetAutoplayRounds(autoplayRounds + 1); });
    // No check is needed at the ends: from 0 this asks for -1, which is clamped back to 0, just as
    // one more than 999 stays 999.
    bind(layout.decreaseRoundsButton, "step", [this] { SetAutoplayRounds(autoplayRounds - 1); });
    bind(layout.forceCloseGameButton, "click", [this] { popups->OpenQuitPopup(); });
    bind(layout.gameInfoButton, "click", [this] { popups->ShowInfoPopup(); });
    const auto look = [](const Ref<Button>& button) {
        return SwitchLook{button, [button](bool on) { ShowSwitch(*button, on); }};
    };
    // The switches of both layouts are collected, so that a change on one can be shown on the
    // other.
    musicSwitches.Add(SoundSwitch::Build(look(layout.musicToggle), {.on = audio->MusicEnabled(),
                                                                    .click = [this] { audio->Play("click"); },
                                                                    .tell = [this](bool on) { ToggleMusic(on); }}));
    // The sound switch clicks only once the effects are on again, after they are switched.
    sfxSwitches.Add(SoundSwitch::Build(look(layout.sfxToggle),
                                       {.on = audio->SfxEnabled(), .tell = [this](bool on) { ToggleSFX(on); }}));
    // Text that is no number counts as 0, which means endless play.
    layout.autoplayRoundsInput->onEndEdit.Add(
        this, [this](const std::string& text) { SetAutoplayRounds(ParseInt(text).value_or(0)); });
    BindList(layout, &ScreenLayout::riskDropdown, onRiskChanged);
    BindList(layout, &ScreenLayout::rowDropdown, onRowChanged);
}

// The member pointer says which of the two lists is meant, so one method serves risk and rows. The
// event is captured by reference and must live as long as the handlers; the callers pass members
// of this object.
void UIManager::BindList(const ScreenLayout& layout, Ref<Dropdown> ScreenLayout::* list, Event<int>& changed) {
    (layout.*list)->onValueChanged.Add(this, [this, list, &changed](int index) {
        audio->Play("dropdown");
        // The choice is copied to both layouts without notifying, or setting the value would call
        // this handler again.
        for (const ScreenLayout& each : layouts) (each.*list)->SetValueWithoutNotify(index);
        HideHoverPopup();
        changed.Raise(index);
    });
}

void UIManager::SwitchToLayout(bool horizontal) {
    // Must come before the change of the active layout: hiding works on the active one, and the
    // old popup would otherwise still be open when its layout returns.
    HideHoverPopup();
    active = horizontal ? 0 : 1;
    layouts[1 - active].root->SetActive(false);
    Active().root->SetActive(true);
    history.BindToLayout(Active(), horizontal);
    // There is a single win popup for both screens, so it moves along to the board area now in
    // use.
    popups->PlaceWinPopup(*Active().boardArea);
    Log::Info("[UIManager] Switched to {} layout", horizontal ? "HORIZONTAL" : "VERTICAL");
}

// The options keep the order of the data, so the index that onRiskChanged or onRowChanged carries
// is also the index into data.risks or data.rows.
void UIManager::InitializeFromGameData(const PegDropGameData& data) {
    std::vector<std::string> risks, rows;
    for (const RiskLevel& level : data.risks) risks.push_back(level.name);
    for (const PegDropRow& row : data.rows) rows.push_back(row.id);
    for (const ScreenLayout& layout : layouts) {
        layout.riskDropdown->SetOptions(risks);
        layout.rowDropdown->SetOptions(rows);
    }
}

// Unlike a pick by the player, this raises no change event and plays no sound.
void UIManager::ShowChoices(int riskIndex, int rowIndex) {
    for (const ScreenLayout& layout : layouts) {
        layout.riskDropdown->SetValueWithoutNotify(riskIndex);
        layout.rowDropdown->SetValueWithoutNotify(rowIndex);
    }
}

void UIManager::UpdateBalance(double balance) {
    for (const ScreenLayout& layout : layouts) layout.balanceText->SetText(Money(balance));
}

void UIManager::ClearBalance() {
    for (const ScreenLayout& layout : layouts) layout.balanceText->SetText("");
}

void UIManager::UpdateBetDisplay(double bet) {
    for (const ScreenLayout& layout : layouts) layout.stake.value->SetText(Money(bet));
}

// Sets the controls anew from the given state alone, so the caller must pass a complete state and
// not just what changed.
void UIManager::UpdateControlStates(const ControlState& state) {
    isAutoplayActive = state.isAutoplayActive;
    // Autoplay blocks betting, both lists and the number of rounds, but not the stake, which
    // follows the lock alone. With autoplay running and no lock, the stake can still be changed
    // while the bet button is off.
    const bool isFree = !state.isLocked && !state.isAutoplayActive;
    for (const ScreenLayout& layout : layouts) {
        layout.betButton->SetInteractable(isFree && state.canBet);
        layout.stake.SetInteractable(!state.isLocked);
        // The risk and the rows must also wait until the open round is over.
        layout.riskDropdown->SetInteractable(isFree && !state.isRoundOpen);
        layout.rowDropdown->SetInteractable(isFree && !state.isRoundOpen);
        for (const Ref<Button>& mode : layout.modeButtons) mode->SetInteractable(!state.isLocked && !state.isDropping);
        layout.autoplayRoundsInput->SetInteractable(isFree);
        layout.increaseRoundsButton->SetInteractable(isFree);
        layout.decreaseRoundsButton->SetInteractable(isFree);
        // The toggle only changes its look and its text here and is not disabled, so that it can
        // stop a running autoplay.
        Restyle(*layout.autoplayToggleButton,
                state.isAutoplayActive ? ButtonStyle::Main(Rgb(0xe11d48)) : ButtonStyle::Main());
        layout.autoplayToggleButton->label->SetText(state.isAutoplayActive ? "STOP" : "START AUTO");
    }
}

void UIManager::LockControlsDuringOrientationChange(const ControlState& state) {
    const char* locked = state.isLocked ? "True" : "False";
    Log::Info("[UIManager] ========== LOCKING CONTROLS: {0} ==========", locked);
    // Runs before the modes are released below, because it would set them again from the state of
    // the balls.
    UpdateControlStates(state);
    // The end of the lock gives the modes back whatever is in the air, until the next ball or answer tells again.
    if (!state.isLocked)
        for (const ScreenLayout& layout : layouts)
            for (const Ref<Button>& mode : layout.modeButtons) mode->SetInteractable(true);
    Log::Info("[UIManager] ========== CONTROLS LOCK COMPLETE: {0} ==========", locked);
}

// The one place that writes the number of rounds. It holds 0 to 999: 1500 becomes 999, -5 becomes
// 0, and 0 also shows the infinity icon in both layouts.
void UIManager::SetAutoplayRounds(int rounds) {
    autoplayRounds = std::clamp(rounds, 0, maxAutoplayRounds);
    for (const ScreenLayout& layout : layouts) {
        layout.autoplayRoundsInput->SetTextWithoutNotify(std::to_string(autoplayRounds));
        layout.infinityIcon->SetActive(autoplayRounds == 0);
    }
}

void UIManager::SyncAutoplayStateAfterOrientationChange() {
    if (!isAutoplayActive) return;
    Log::Info("[UIManager] Syncing autoplay state after orientation change - Active: {0}, Count: {1}, Infinite: {2}",
              "True", autoplayRounds, autoplayRounds == 0 ? "True" : "False");
    // Writes the kept number to both fields again, which replaces an unfinished edit.
    SetAutoplayRounds(autoplayRounds);
    Log::Info("[UIManager] Autoplay state sync complete");
}

// Changes only what is shown, in both layouts, and raises no event.
void UIManager::SetMode(bool manual) {
    for (const ScreenLayout& layout : layouts) {
        MarkChosen(layout.modeButtons, manual ? 0 : 1);
        layout.manualPanel->SetActive(manual);
        layout.autoplayPanel->SetActive(!manual);
    }
}

void UIManager::Start() {
    PlayBackground();
    Log::Info("[AudioManager] Start - Music enabled: {0}, Playing: {1}", audio->MusicEnabled() ? "True" : "False",
              audio->IsPlaying("music") ? "True" : "False");
}

// Starts the music only if there is a clip, the game has the focus and the music is not playing
// yet. It can be called repeatedly without harm to a running track.
void UIManager::PlayBackground() {
    if (!audio->HasClip("music")) return;
    if (!Application::HasFocus()) {
        // A switch that starts the music again would start it under the mute.
        audio->Stop("music");
        return Log::Info("[AudioManager] Skipping music play - application not focused");
    }
    // Playing again would start the track over.
    if (audio->IsPlaying("music")) return;
    audio->Play("music");
    Log::Info("[AudioManager] Background music started");
}

// Does nothing, and logs nothing, when the music is already silent.
void UIManager::StopBackground() {
    if (!audio->IsPlaying("music")) return;
    audio->Stop("music");
    Log::Info("[AudioManager] Background music stopped");
}

void UIManager::ToggleMusic(bool on) {
    // Switched off, the music stops: seen playing before the switch stops it.
    if (!on) StopBackground();
    audio->SetMusicEnabled(on);
    // The music starts only while the game is in front: switched on while it is away, it waits for the switch to be
    // turned on again.
    if (on && audio->IsForceMuted() && Application::HasFocus()) audio->Stop("music");
    else if (on) PlayBackground();
    // The tap came from one layout's switch; showing the state on all copies keeps the other
    // layout's switch right as well.
    for (const Ref<SoundSwitch>& copy : musicSwitches) copy->Show(on);
    Log::Info("[AudioManager] Music toggled: {0}", on ? "True" : "False");
}

void UIManager::ToggleSFX(bool on) {
    audio->SetSfxEnabled(on);
    audio->Play("click");
    for (const Ref<SoundSwitch>& copy : sfxSwitches) copy->Show(on);
    Log::Info("[AudioManager] SFX toggled: {0}", on ? "True" : "False");
}

void UIManager::ShowHoverPopup(int catcher, double profit, double probability) {
    const HoverPopup& hover = Active().hover;
    // Only the plus sign is added here. A profit of 0 gets one too, but is shown in white instead
    // of green.
    hover.profitText->SetText((profit >= 0 ? "+" : "") + Money(profit));
    hover.profitText->SetColor(profit > 0 ? Color{0, 1, 0, 1} : profit < 0 ? Color{1, 0, 0, 1} : Color::White);
    hover.probabilityText->SetText(FormatNumber(probability, "0.#################"));

    const Node& area = *Active().boardArea;
    // The catcher's position is turned into the board area's coordinates, because the popup is a
    // child of that area.
    const Vec2 target = area.ToLocal(Active().board->Catcher(catcher).GetNode().WorldPosition());
    // How far the popup's centre may move to either side without leaving the area. At 1320 against
    // 520 that is 400. If the area is narrower than the popup, the floor of 0 centres it and keeps
    // the bounds of the clamp in order.
    const float room = std::max(area.Size().x - hover.node->Size().x, 0.0f) / 2;
    hover.node->SetLocalPosition({std::clamp(target.x, -room, room), target.y + 130});
    // The arrow makes up for the clamp: with a catcher at 550 and the popup held at 400, it moves
    // to 150 and still points at the catcher.
    hover.arrow->SetX(target.x - hover.node->LocalPosition().x);
    hover.node->SetActive(true);
}

// Acts on the active layout only.
void UIManager::HideHoverPopup() { Active().hover.node->SetActive(false); }

} // namespace Platform::Games::OT_DRUMY
