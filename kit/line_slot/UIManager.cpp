/*
 * Builds the popup interface of a line slot and decides what happens as a popup opens or closes:
 * what gives way, which clicks are heard and how the layers are stacked. `Build` makes the object
 * first and its popups after it; the buttons and menus that open them are added later. Openings
 * and closings arrive through the base's events and the awards' own, and their listeners share
 * `lastOpened`, `givingWay`, `closesInSilence` and two frame marks, so that one click is not heard
 * twice. The rest passes slider, switch and focus changes on to the sound and the session.
 */
#include "kit/line_slot/UIManager.h"

#include "kit/widgets/SoundToggles.h"

namespace Kit::LineSlot {

namespace {

// A round button with the icon `icon` while it is on; while it is off, `offIcon`, or without one that icon dimmed and
// struck through.
SwitchLook FaceSwitch(Button& button, const std::string& icon, const std::string& offIcon) {
    Node& on = button.icon->GetNode();
    const Color color = button.icon->GetColor();
    const Vec2 side = on.Size();
    Node& off = button.GetNode().AddChild("Off", {.size = side});
    if (!offIcon.empty()) {
        Icon(off, "OffIcon", {.size = side, .icon = offIcon, .color = color});
    } else {
        Icon(off, "OffIcon", {.size = side, .icon = icon, .color = color.WithAlpha(0.45f)});
        // The strike is sized from the icon: for a side of 50 it is 60 long and 5 thick, with a
        // radius of 2.5 that makes its ends round.
        Panel(off, "Strike", {.size = {side.x * 1.2f, side.x * 0.1f}, .fill = color, .radius = side.x * 0.05f})
            .SetRotation(-45);
    }
    return OnOffLook(button, on, off);
}

// Looks at each child's own active flag, whatever the state of its parents. An empty holder gives
// false.
bool IsAnyShown(const Node& holder) {
    for (int index = 0; index < holder.ChildCount(); ++index)
        if (holder.Child(index).IsActiveSelf()) return true;
    return false;
}

// Makes these methods callable by name. "ClosePopup" leads to the virtual `CloseQuitPopup`, so a
// subclass can refuse the back key while the close buttons, which call `ClosePopup` directly, go
// on working.
const auto info = Reflect<UIManager, PlainPopups>("Kit.LineSlot", "UIManager")
                      .Method("OpenQuitPopup", &UIManager::OpenQuitPopup)
                      // The back key closes a popup through this.
                      .Method("ClosePopup", &UIManager::CloseQuitPopup)
                      .Method("CallOnExitFunction", &UIManager::CallOnExitFunction)
                      .Method("OnFocusChanged", &UIManager::OnFocusChanged);

} // namespace

// The popups are built here and not in the constructor because `BuildPopups` is virtual: during
// the base's construction a subclass's override would not be called.
UIManager& UIManager::Build(Node& stage, Session& session, AudioController& audio, const InterfaceOptions& options) {
    session.RaycastBlocker = InputBlocker(stage);
    Node& holder = Group(stage, "Popups");
    UIManager& ui = options.make ? options.make(holder, session, audio, options)
                                 : holder.Add<UIManager>(holder, session, audio, options);
    // The close button has to exist before `HearQuitButtons`, which finds the quit popup's buttons
    // by name, "Close" among them.
    ui.AddCloseButton(*ui.QuitPopup_Object);
    ui.HearQuitButtons();
    ui.BuildPopups(options);
    return ui;
}

void UIManager::BuildPopups(const InterfaceOptions& options) {
    BuildAwards(options);
    BuildPaytable();
    BuildSettings(options);
}

void UIManager::BuildAwards(const InterfaceOptions& options) {
    // A copy, so that the clicks can be switched off below without touching the caller's options.
    WinPopupOptions win = options.winPopup;
    // Taking their turn, the awards click as the other popups do.
    if (awardsTakeTurns) win.openingClicks = win.timedCloseClicks = win.skipClicks = false;
    winPopup = AddWinPopup(win);
    freeSpinPopup = awards->Add<FreeSpinPopup>(*awards, options.freeSpinPopup);
    // Added before the other opening listeners of this popup.
    freeSpinPopup->onOpening.Add(this, &UIManager::RaiseAwards);
    if (options.freeSpinPopup.closeHidesBackdrop)
        freeSpinPopup->onClosed.Add(this, [this, underNotices = options.freeSpinPopup.closeHidesBackdropUnderNotices] {
            TakeBackdrop(underNotices);
        });
    // Here the awards count as the current popup, and `OpenAward` and `CloseAwardInItsTurn` do the
    // work. The early return leaves out `HideForFreeSpins`, `HideForWin` and the free-spin popup's
    // own clicks, which belong to awards that take no turns.
    if (awardsTakeTurns) {
        winPopup->onOpening.Add(this, [this] { OpenAward(winPopup->Popup()); });
        winPopup->onClosing.Add(this, [this] { CloseAwardInItsTurn(winPopup->Popup()); });
        freeSpinPopup->onOpening.Add(this, [this] { OpenAward(freeSpinPopup->Popup()); });
        freeSpinPopup->onTimeUp.Add(this, [this] { CloseAwardInItsTurn(freeSpinPopup->Popup()); });
        return;
    }
    freeSpinPopup->onOpening.Add(this, &UIManager::HideForFreeSpins);
    if (options.freeSpinPopup.clicks) {
        freeSpinPopup->onOpening.Add(this, [this] { audio->PlayButtonAudio(); });
        freeSpinPopup->onClosed.Add(this, [this] { audio->PlayButtonAudio(); });
    }
    winPopup->onOpening.Add(this, &UIManager::HideForWin);
}

// Does for an award what the constructor's `onOpened` listener does for other popups, in the same
// order. What gives way closes first, so that its click marks the frame; then the last popup's
// closing is replayed unless a click was marked in this frame. `lastOpened` changes last, as the
// steps before it still need the previous popup.
void UIManager::OpenAward(Node& award) {
    const Ref<Node> opened(award);
    // Under the disconnection popup the close that comes first is heard and closes nothing.
    if (!OpensUnderHold(opened)) {
        HideConflicts(award);
        HideCurrentAward();
    }
    if (lastClosingClickFrame != Clock::FrameCount()) PlayLastClosingAgain();
    PlayOpeningClick(opened);
    lastOpened = opened;
}

// The award's time closes whatever was opened last. With the settings opened over a win popup,
// `lastOpened` is the settings, so they close when the win's time is up. If `lastOpened` is this
// award, or a close is held back, only the click is left to play.
void UIManager::CloseAwardInItsTurn(const Node& award) {
    const bool held = IsHeld();
    // Played before the returns below, so it is heard even when nothing is left to close. A held
    // close needs `heldCloseClicks` as well.
    if (closeClicks && (!held || heldCloseClicks)) audio->PlayButtonAudio();
    // The award itself hides as it closes.
    if (held || !lastOpened || lastOpened.Get() == &award) return;
    // The other award is not closed through `ClosePopup`; it has its own way of hiding.
    if (lastOpened == winPopup->Popup() || lastOpened == freeSpinPopup->Popup()) return HideCurrentAward();
    // The popup opened last may have been closed since; then there is nothing to do.
    if (std::ranges::find(OpenPopups(), lastOpened) == OpenPopups().end()) return;
    // Its click was the award's.
    const bool wasSilent = std::exchange(closesInSilence, true);
    ClosePopup(*lastOpened);
    closesInSilence = wasSilent;
}

// Does nothing when the popup opened last is not one of the two awards, so a caller need not check
// first. The win popup's node is just switched off, while the free-spin popup is hidden through
// its own `Hide`.
void UIManager::HideCurrentAward() {
    if (!lastOpened || !lastOpened->IsActiveSelf()) return;
    if (lastOpened == winPopup->Popup()) lastOpened->SetActive(false);
    else if (lastOpened == freeSpinPopup->Popup()) freeSpinPopup->Hide();
}

// The disconnection popup's own opening is excepted: it already shows by the time it is announced,
// and would otherwise count as opened under itself.
bool UIManager::OpensUnderHold(const Ref<Node>& opened) const {
    return lostHoldsPopups && opened != DisconnectPopup_Object && DisconnectPopup_Object->IsActiveSelf();
}

// The paytable is looked up as each event comes, not now, so a listener may be added before
// `BuildPaytable` has run.
void UIManager::OnPaytable(Owner owner, std::function<void(bool open)> shown) {
    onOpened.Add(owner, [this, shown](const Ref<Node>& popup) {
        if (popup == PaytablePopup_Object) shown(true);
    });
    onClosed.Add(owner, [this, shown](const Ref<Node>& popup) {
        if (popup == PaytablePopup_Object) shown(false);
    });
}

WinPopup& UIManager::AddWinPopup(const WinPopupOptions& options) {
    WinPopup& popup = awards->Add<WinPopup>(*awards, *audio, options);
    popup.closeHeld = [this] { return IsHeld(); };
    popup.onOpening.Add(this, &UIManager::RaiseAwards);
    // One listener serves both options. With `closeHidesBackdrop` each close takes the backdrop;
    // with `skipHidesBackdrop` alone, only a close after a skip does.
    if (options.closeHidesBackdrop || options.skipHidesBackdrop)
        popup.onClosed.Add(this, [this, &popup] {
            if (popup.Options().closeHidesBackdrop || popup.WasSkipped())
                TakeBackdrop(popup.Options().closeHidesBackdropUnderNotices);
        });
    return popup;
}

void UIManager::BuildPaytable() {
    PaytablePopup_Object = AddPopup("PaytablePopup", "Paytable", {1700, 960});
    paytable = PaytablePopup_Object->AddChild("Pages", {.at = {0, -50}, .size = {1600, 780}}).Add<Paytable>();
}

// Copies the options it needs later and hooks up the listeners, but makes only the awards' layer;
// the paytable, the settings and the awards stay empty until `BuildPopups`. Code that can run
// before then must allow for empty references.
UIManager::UIManager(Node& holder, Session& session, AudioController& audio, const InterfaceOptions& options)
    : PlainPopups(holder, options.popups), session(session), audio(audio), conflicts(options.conflicts),
      quitGuardedAfterExit(options.quitGuardedAfterExit), logsWayOut(options.logsWayOut),
      logsQuitYes(options.logsQuitYes), logsWake(options.logsWake), logsWakeClick(options.logsWakeClick),
      combinesFocus(options.combinesFocus), eachReportApplies(options.eachReportApplies),
      soundTakesEachReport(options.soundTakesEachReport), hostFocusLeavesWindow(options.hostFocusLeavesWindow),
      takesHostFocus(options.takesHostFocus), logsFocus(options.logsFocus), logsWindowFocus(options.logsWindowFocus),
      logsWindowPause(options.logsWindowPause), soundOffHoldsMute(options.soundOffHoldsMute),
      sliderMutesBelow(options.sliderMutesBelow), musicSlider(options.musicSlider), soundSlider(options.soundSlider),
      musicSwitch(options.musicSwitch), soundSwitch(options.soundSwitch), soundOnClickHeard(options.soundOnClickHeard),
      paytableCue(options.paytableCue), paytableCloseClicks(options.paytableCloseClicks),
      lowBalanceCloseClicks(options.lowBalanceCloseClicks), closeClicks(options.closeClicks),
      steadyCloseClicks(options.steadyCloseClicks), putAwayClicks(options.putAwayClicks),
      openingClosesLast(options.openingClosesLast), awardsTakeTurns(options.awardsTakeTurns),
      heldCloseClicks(options.heldCloseClicks), selfOpeningClicks(options.selfOpeningClicks),
      exitClicks(options.exitClicks), logsCombinedFocus(options.logsCombinedFocus),
      logsHostFocus(options.logsHostFocus) {
    // These two are inherited, so they cannot stand in the initializer list.
    lostClosesReconnection = options.lostClosesReconnection;
    lostHoldsPopups = options.lostHoldsPopups;
    // Before `Follow`, whose own listener then finds the exit under way.
    onLeave.Add(this, &UIManager::CallOnExitFunction);
    Follow(session, options.showsAnotherDevice);
    // The order matters: closing what gives way may mark this frame with a click, and that mark
    // decides whether the last popup's closing is played again. `lastOpened` is replaced only
    // after both have used the old value.
    onOpened.Add(this, [this](const Ref<Node>& popup) {
        HideConflicts(*popup);
        if (awardsTakeTurns && !OpensUnderHold(popup)) HideCurrentAward();
        // A close that made way for this opening in the same frame was that click already.
        if (lastClosingClickFrame != Clock::FrameCount()) PlayLastClosingAgain();
        PlayOpeningClick(popup);
        lastOpened = popup;
    });
    onClosed.Add(this, [this](const Ref<Node>& popup) { PlayClosingClick(popup); });
    // A close that is held back raises no `onClosed` click here, so its click is played from the
    // event of the held close.
    if (heldCloseClicks) onCloseHeld.Add(this, [this](const Ref<Node>& popup) { PlayClosingClick(popup); });
    if (options.lostAgainClicks || options.reopeningClicks)
        onOpenedAgain.Add(this, [this, every = options.reopeningClicks,
                                 sparesLost = options.reopeningSparesLost](const Ref<Node>& popup) {
            const bool lost = popup == DisconnectPopup_Object;
            // With `lostAgainClicks` alone, `every` is false: the disconnection popup clicks and
            // the others do not. With `reopeningClicks` all of them click, unless
            // `reopeningSparesLost` takes the disconnection popup out.
            if (lost ? !(every && sparesLost) : every) PlayOpeningClick(popup);
        });
    if (openingClosesLast)
        onOpenedAgain.Add(this, [this](const Ref<Node>& popup) {
            PlayLastClosingAgain();
            PlayOpeningClick(popup);
            lastOpened = popup;
        });
    // After the system popups, which `RaiseAwards` lifts over it again as it comes up.
    awards = Group(holder, "Awards");
    // Whatever opens or closes later, a shown award keeps its place.
    onRestacked.Add(this, [this] {
        if (IsAnyShown(*awards)) RaiseAwards();
    });
}

// Being listed in `menuPopups` is what keeps a popup under the awards: `RaiseAwards` lifts only
// open popups that are not in that list. It starts hidden.
Node& UIManager::AddPopup(std::string name, std::string title, Vec2 size) {
    Node& popup = Panel(Holder(), std::move(name), {.size = size, .blocksInput = true});
    popup.SetActive(false);
    menuPopups.emplace_back(popup);
    // The title gives up 300 of the width: a popup 1700 wide has a title of 1400, which leaves 150
    // on each side, enough for the close button that reaches 106 in from the right edge.
    Title(popup, "Title",
          {.anchor = Anchor::Top, .at = {0, -26}, .size = {size.x - 300, 84}, .text = std::move(title)});
    AddCloseButton(popup);
    return popup;
}

void UIManager::AddCloseButton(Node& popup) {
    RoundButton(popup, "Close", {.anchor = Anchor::TopRight, .at = {-26, -26}, .size = {80, 80}, .icon = "x"})
        .onClick.Add(this, [this, popup = Ref(popup)] { ClosePopup(*popup); });
}

// Buttons that the quit popup does not have are skipped. The captured names are views of string
// literals, so they outlive this call.
void UIManager::HearQuitButtons() {
    for (std::string_view name : {"Yes", "No", "Close"})
        if (Node* node = QuitPopup_Object->Find(name))
            if (Button* button = node->Get<Button>())
                button->onClick.Add(this, [this, name] { OnWayOutPressed(name); });
}

void UIManager::Awake() {
    if (logsWake) Log::Info("Awaken The Game...");
    // The wake button's click, raised once by the interface itself.
    if (logsWake || logsWakeClick) Log::Info("Called The Game...");
}

// A name other than "Yes", "No" or "Close" is taken for an exit button, so "GameExitBonus_Button"
// logs the Big_X line too. With `logsQuitYes` alone, only "Yes" gets past the first test.
void UIManager::OnWayOutPressed(std::string_view button) {
    if (!logsWayOut && !(logsQuitYes && button == "Yes")) return;
    if (button == "Yes") Log::Info("quit event: pressed YES Button ");
    else if (button != "No" && button != "Close") Log::Info("Quit event: pressed Big_X button");
    else if (!BarsQuit()) Log::Info("quit event: pressed {} Button ", button == "No" ? "NO" : "Small_X");
}

// Popups that a press opened always get their click here; `selfOpeningClicks` matters only for
// those in `OpensByItself`.
void UIManager::PlayOpeningClick(const Ref<Node>& popup) {
    if (selfOpeningClicks || !OpensByItself(popup)) audio->Play(ClickOf(popup));
}

// Each test can silence the close, so a click needs all of them to pass. The paytable test asks
// for a popup first, because an empty reference could match `PaytablePopup_Object` while that is
// still empty.
void UIManager::PlayClosingClick(const Ref<Node>& popup) {
    if (givingWay && !putAwayClicks) return;
    if (ClosingAsLinkSteadies() && !steadyCloseClicks) return;
    if (popup && popup == PaytablePopup_Object && !paytableCloseClicks) return;
    // `closedAgainFrame` is spent by the first popup that gives way: in that frame its close is
    // skipped, as the replay was its click, and a second one closing in the same frame clicks as
    // usual.
    if (!closesInSilence && closeClicks && (lowBalanceCloseClicks || popup != LBPopup_Object)) {
        // A popup that gives way to one opened in this frame after its opening was heard closing already.
        if (givingWay && std::exchange(closedAgainFrame, std::nullopt) == Clock::FrameCount()) return;
        audio->Play(ClickOf(popup));
        // An opening later in this frame reads the mark and does not replay a closing.
        lastClosingClickFrame = Clock::FrameCount();
    }
}

// Plays the click of `lastOpened` whether or not that popup still shows. Before the first opening
// there is none, and nothing is heard.
void UIManager::PlayLastClosingAgain() {
    if (!openingClosesLast || !lastOpened || !closeClicks) return;
    audio->Play(ClickOf(lastOpened));
    closedAgainFrame = Clock::FrameCount();
}

// The first test keeps an empty reference from matching a system popup that is empty too.
bool UIManager::OpensByItself(const Ref<Node>& popup) const {
    return popup && (popup == LBPopup_Object || popup == ReconnectPopup_Object || popup == DisconnectPopup_Object ||
                     popup == ADPopup_Object);
}

// Sliders or switches are made here, never both. Either way the controls start from the present
// sound, or from what the options say, before their listeners are added.
void UIManager::BuildSettings(const InterfaceOptions& options) {
    // The taller card makes room for the "About" button at the bottom.
    SettingsPopup_Object = AddPopup("SettingsPopup", "Settings", {820, options.about.empty() ? 440 : 560});
    const auto addSlider = [&](const std::string& name, std::string icon, float y, float level) -> Slider& {
        Node& popup = *SettingsPopup_Object;
        Icon(popup, "Icon", {.anchor = Anchor::Top, .at = {-320, y - 18}, .size = {54, 54}, .icon = std::move(icon)});
        Text(popup, name + "Label",
             {.anchor = Anchor::Top, .at = {-180, y - 18}, .size = {180, 60}, .text = name, .fontSize = 36});
        return SliderBar(popup, name + "Slider",
                         {.anchor = Anchor::Top, .at = {120, y - 18}, .size = {380, 48}, .value = level});
    };
    if (options.volumeSliders) {
        // A game's own sound keeps its own levels: the music slider only starts where the game says.
        if (options.musicLevel && !musicSlider) audio->SetMusicVolume(*options.musicLevel);
        // Starts at `musicLevel` where that is given, otherwise at the music's present volume. The
        // listener is added to the finished slider, so building it changes no sound.
        Music_slider = addSlider("Music", "music", -160, options.musicLevel.value_or(audio->MusicVolume()));
        Music_slider->onValueChanged.Add(this, [this](float) { ChangeMusic(); });
        Sound_slider = addSlider("Sound", "volume-2", -280, audio->SfxVolume());
        Sound_slider->onValueChanged.Add(this, [this](float) { ChangeSound(); });
    } else {
        AddSoundSwitches(options);
    }
    if (options.about.empty()) return;

    Node& about = AddPopup("AboutPopup", "About", {1000, 680});
    Picture(about, "Logo", {.at = {0, 70}, .size = {700, 280}, .sprite = "title"});
    Text(about, "Text", {.at = {0, -190}, .size = {840, 180}, .text = options.about, .fontSize = 36, .wrap = true});
    Opens(TextButton(*SettingsPopup_Object, "About", {.anchor = Anchor::Bottom, .at = {0, 50}, .text = "ABOUT"}),
          about);
    // Lets `CloseAllBut` leave the settings open under this popup.
    openedFrom.emplace_back(about, SettingsPopup_Object);
}

void UIManager::AddSoundSwitches(const InterfaceOptions& options) {
    // A switch shows what the sound has, which a game that stores its switches may have had off since its last run.
    const auto addSwitch = [&](const std::string& name, std::string icon, float y, bool on) -> Toggle& {
        Node& popup = *SettingsPopup_Object;
        Icon(popup, "Icon", {.anchor = Anchor::Top, .at = {-270, y - 18}, .size = {54, 54}, .icon = std::move(icon)});
        Toggle& toggle =
            Switch(popup, name, {.anchor = Anchor::Top, .at = {45, y}, .size = {510, 90}, .text = name, .on = on});
        // The knob slides inside its parent, the track less the track's margins, from one end to the other.
        if (options.switchTravel) {
            Node& travel = *toggle.knob->Parent();
            Node& track = *travel.Parent();
            // The slide is the travel's width less the knob's. Taking the present slide off the
            // track and adding the wanted one keeps the margins: with a travel of 100, a knob of
            // 40 and a track of 110, the slide is 60, and a wanted 80 makes the track 130.
            const float slide = travel.Size().x - toggle.knob->Size().x;
            track.SetWidth(track.Size().x - slide + *options.switchTravel);
        }
        return toggle;
    };
    // A switch handed to the game's own sound starts on.
    SoundToggles toggles;
    // A set `musicSwitch` counts as true, so the template's own state is read only without one;
    // the same goes for the sound below.
    toggles.music.Add(addSwitch("Music", "music", -160, musicSwitch || audio->MusicEnabled()));
    toggles.effects.Add(addSwitch("Sound", "volume-2", -280, soundSwitch || audio->SfxEnabled()));
    const Ref<UIManager> ui = *this;
    BindSoundToggles(toggles, {.click = [ui] { ui->PlaySwitchClick(); },
                               .effectsClickOnceOn = soundOnClickHeard,
                               .onMusic = TellMusic(),
                               .onEffects = TellSound()});
}

// The game's function replaces the template's switch entirely: the template's music is then not
// told.
std::function<void(bool)> UIManager::TellMusic() {
    if (musicSwitch) return musicSwitch;
    return [ui = Ref<UIManager>(*this)](bool on) { ui->audio->SetMusicEnabled(on); };
}

std::function<void(bool)> UIManager::TellSound() {
    const Ref<UIManager> ui = *this;
    if (!soundSwitch) return [ui](bool on) { ui->audio->SetSfxEnabled(on); };
    // The handed switch starts on, and its state is kept from here so that `IsSoundOn` can answer
    // for it. Each later turn stores the state before handing it over.
    handedSoundOn = true;
    return [ui, handOver = soundSwitch](bool on) {
        ui->handedSoundOn = on;
        handOver(on);
    };
}

// A game's own slider function gets the raw level; `sliderMutesBelow` applies only to the
// template's sound.
void UIManager::ChangeSound() {
    if (soundSlider) return soundSlider(Sound_slider->Value());
    ApplyLevel(Sound_slider->Value(), &GameAudio::SetSfxVolume, &GameAudio::SetSfxEnabled);
}

void UIManager::ChangeMusic() {
    if (musicSlider) return musicSlider(Music_slider->Value());
    ApplyLevel(Music_slider->Value(), &GameAudio::SetMusicVolume, &GameAudio::SetMusicEnabled);
}

// A level low enough to be silence switches its group off, so that nothing starts unheard.
void UIManager::ApplyLevel(float value, void (GameAudio::*setLevel)(float), void (GameAudio::*setOn)(bool)) {
    // With a limit of 0.1, a level of 0.05 is off and 0.1 is heard. With a limit of 0, the first
    // test still makes 0 silent, while 0.01 is heard.
    const bool heard = value > 0 && value >= sliderMutesBelow;
    (*audio.*setOn)(heard);
    // A silent level is not passed on, so the group's volume is left as it was.
    if (heard) (*audio.*setLevel)(value);
}

Menu& UIManager::AddEmptyMenu(Node& parent, const Place& place, Vec2 step) {
    Menu& menu = Menu::Build(parent, place, step);
    // The listener runs after the toggle, so `IsOpen` tells what the menu has become: opening
    // always clicks, closing only with the menu's `closeClicks`.
    menu.onToggled.Add(audio.Get(), [audio = audio.Get(), &menu] {
        if (menu.IsOpen() || menu.closeClicks) audio->PlayButtonAudio();
    });
    return menu;
}

// Needs the paytable and the settings already built, as both are dereferenced here.
Menu& UIManager::AddMenu(Node& parent, const Place& place, Vec2 step) {
    Menu& menu = AddEmptyMenu(parent, place, step);
    Opens(menu.AddItem("Paytable", "info"), *PaytablePopup_Object);
    Opens(menu.AddItem("Settings", "settings"), *SettingsPopup_Object);
    return menu;
}

PopupOpeners UIManager::AddPopupButtons(Node& parent, const PopupButtons& buttons) {
    const auto add = [&](const std::string& name, const Place& place, std::string icon) -> Button& {
        return RoundButton(parent, name,
                           {.anchor = place.anchor, .at = place.at, .size = place.size, .icon = std::move(icon)});
    };
    // The paytable button is made in any case; the other openers stay empty when their names are.
    PopupOpeners openers{.paytable = add(buttons.paytable, buttons.paytableAt, "info")};
    if (buttons.opensPaytable) Opens(*openers.paytable, *PaytablePopup_Object);
    if (!buttons.settings.empty()) {
        openers.settings = add(buttons.settings, buttons.settingsAt, "settings");
        Opens(*openers.settings, buttons.settingsPopup ? *buttons.settingsPopup : *SettingsPopup_Object);
    }
    const Ref<UIManager> ui = *this;
    // Without an off icon, `FaceSwitch` shows the music icon dimmed and struck through; the sound
    // button below has a "volume-x" of its own.
    if (!buttons.music.empty())
        openers.music = SoundSwitch::Build(FaceSwitch(add(buttons.music, buttons.musicAt, "music"), "music", ""),
                                           {.on = musicSwitch || audio->MusicEnabled(),
                                            .click = [ui] { ui->PlaySwitchClick(); },
                                            .tell = TellMusic()});
    if (!buttons.sound.empty())
        openers.sound =
            SoundSwitch::Build(FaceSwitch(add(buttons.sound, buttons.soundAt, "volume-2"), "volume-2", "volume-x"),
                               {.on = soundSwitch || audio->SfxEnabled(),
                                .click = [ui] { ui->PlaySwitchClick(); },
                                .clicksOnceOn = soundOnClickHeard,
                                .tell = TellSound()});
    return openers;
}

void UIManager::AddExitButton(Node& parent, const Place& place, std::string_view name) {
    // Only the slot's own exit moves `wayOut`; added later, it would leave a bonus's exit at the
    // old place.
    if (name == "GameExit_Button") wayOut = place;
    Button& exit = RoundButton(parent, std::string(name),
                               {.anchor = place.anchor, .at = place.at, .size = place.size, .icon = "house"});
    // The name is copied into the listener, since the view may not outlive this call.
    exit.onClick.Add(this, [this, name = std::string(name)] { OnWayOutPressed(name); });
    Opens(exit, *QuitPopup_Object);
}

// The button plays no click itself: the opening goes through `OpenPopup`, whose listener plays the
// popup's click and makes others give way.
void UIManager::Opens(Button& button, Node& popup) {
    button.onClick.Add(this, [this, popup = Ref(popup)] { OpenPopup(*popup); });
}

// Decides by address which popup is opening. Outside `Current`, only low balance and link trouble
// push others away here: low balance closes the paytable and the settings, link trouble also the
// low-balance popup and the free-spin award.
void UIManager::HideConflicts(const Node& opened) {
    const bool isLinkTrouble = &opened == DisconnectPopup_Object.Get() || &opened == ReconnectPopup_Object.Get();
    if (conflicts == PopupConflicts::Current) {
        CloseAllBut(&opened);
        if (isLinkTrouble && freeSpinPopup) freeSpinPopup->Hide();
        return;
    }
    if (conflicts == PopupConflicts::None || conflicts == PopupConflicts::WinOnly ||
        (!isLinkTrouble && &opened != LBPopup_Object.Get()))
        return;
    if (!isLinkTrouble) return PutAway({PaytablePopup_Object, SettingsPopup_Object});
    // Set around the whole step, so that hiding the award counts as giving way too; `PutAway`
    // alone would cover only its own closes.
    const bool wasGivingWay = std::exchange(givingWay, true);
    PutAway({PaytablePopup_Object, SettingsPopup_Object, LBPopup_Object});
    if (freeSpinPopup) freeSpinPopup->Hide();
    givingWay = wasGivingWay;
}

// Empty references are skipped. The old flag is put back, not cleared, so that a call made while
// another popup is already giving way does not end that state early.
void UIManager::PutAway(std::vector<Ref<Node>> popups) {
    const bool wasGivingWay = std::exchange(givingWay, true);
    for (const Ref<Node>& popup : popups)
        if (popup) ClosePopup(*popup);
    givingWay = wasGivingWay;
}

// An award comes over whatever the player opened from the menu, and under the system popups that are up.
void UIManager::RaiseAwards() {
    // Raising popups can announce a restack, whose listener calls this method again; the flag ends
    // that second call at once.
    if (std::exchange(raisingAwards, true)) return;
    awards->SetAsLastSibling();
    std::vector<Ref<Node>> raised;
    // The popups to lift are copied out first, so that `Raise` may reorder the open list without
    // disturbing the loop.
    std::ranges::copy_if(OpenPopups(), std::back_inserter(raised), [this](const Ref<Node>& popup) {
        return std::ranges::find(menuPopups, popup) == menuPopups.end();
    });
    // Each lifted in turn, with the backdrop under the latest, as it stands: one that a close took away stays away.
    for (const Ref<Node>& popup : raised) Raise(*popup);
    raisingAwards = false;
}

// The view points into `paytableCue`, a member, and stays valid as long as that string is not
// changed.
std::string_view UIManager::ClickOf(const Ref<Node>& popup) const {
    return popup && popup == PaytablePopup_Object ? std::string_view(paytableCue) : "button";
}

// With null nothing is kept but the disconnection popup. Opening "About" keeps the settings, which
// `openedFrom` names as its opener; opening the paytable closes them.
void UIManager::CloseAllBut(const Node* kept) {
    const bool wasGivingWay = std::exchange(givingWay, true);
    const auto isOpener = [&](const Ref<Node>& popup) {
        return std::ranges::any_of(openedFrom,
                                   [&](const auto& pair) { return pair.first.Get() == kept && pair.second == popup; });
    };
    // A copy: each close takes its popup out of the list.
    for (const Ref<Node>& popup : std::vector(OpenPopups()))
        if (popup.Get() != kept && popup != DisconnectPopup_Object && !isOpener(popup)) ClosePopup(*popup);
    givingWay = wasGivingWay;
}

// `Standard` closes the settings alone, `Strict` and `Single` the paytable as well. These two
// closes do not set `givingWay`, so `putAwayClicks` has no say in them, unlike those of
// `CloseAllBut`.
void UIManager::HideForFreeSpins() {
    if (conflicts == PopupConflicts::Current) return CloseAllBut(nullptr);
    if (conflicts == PopupConflicts::None || conflicts == PopupConflicts::WinOnly) return;
    if (SettingsPopup_Object) ClosePopup(*SettingsPopup_Object);
    if (conflicts == PopupConflicts::Strict || conflicts == PopupConflicts::Single) ClosePopup(*PaytablePopup_Object);
}

void UIManager::HideForWin() {
    // Counted before anything closes: if the settings were the one popup up, the count goes from 1
    // to 0, and the difference keeps the opening click below from playing.
    const std::size_t open = OpenPopups().size();
    if (conflicts == PopupConflicts::Single || conflicts == PopupConflicts::WinOnly) {
        // Silence lasts just for these closes; the earlier value comes back afterwards.
        const bool wasSilent = std::exchange(closesInSilence, !winPopup->Options().putAwayClicks);
        if (SettingsPopup_Object) ClosePopup(*SettingsPopup_Object);
        if (PaytablePopup_Object) ClosePopup(*PaytablePopup_Object);
        closesInSilence = wasSilent;
    }
    // A panel that it closed has clicked already.
    if (winPopup->Options().openingClicks && OpenPopups().size() == open) audio->PlayButtonAudio();
}

void UIManager::CallOnExitFunction() {
    // Leaving happens once: a second call returns before the click, the blocking and the closing
    // of the socket.
    if (std::exchange(isExit, true)) return;
    if (exitClicks) audio->PlayButtonAudio();
    // The popups lie over the session's blocker, so that a player can always leave; from here on they take no press.
    Holder().Add<CanvasGroup>().blocksRaycasts = false;
    session->CloseSocket();
}

void UIManager::OnApplicationFocus(bool focused) {
    if (logsWindowFocus) LogFocus(focused ? "1" : "0", focused);
    // The flag is stored before `ApplyFocus`, which joins it with the pause flag.
    applicationFocused = focused;
    ApplyFocus(focused);
}

void UIManager::OnApplicationPause(bool paused) {
    // Pausing counts as losing focus, so the value is turned round: paused logs "0".
    if (logsWindowFocus || logsWindowPause) LogFocus(paused ? "0" : "1", !paused);
    applicationPaused = paused;
    ApplyFocus(!paused);
}

// Without a handed switch the optional is empty, and the template's own effects switch answers.
bool UIManager::IsSoundOn() const { return handedSoundOn.value_or(audio->SfxEnabled()); }

void UIManager::ApplyFocus(bool report, bool logged) {
    // Take a resume while focus is still away: `report` is true and `applicationFocused` false.
    // With `eachReportApplies` the game is in front; otherwise it is not.
    const bool inFront = eachReportApplies ? report : applicationFocused && !applicationPaused;
    if (logsCombinedFocus && !logged) LogFocus(inFront ? "1" : "0", inFront);
    // In that same resume, `soundTakesEachReport` passes true for the sound, though the session
    // may be told false.
    if (combinesFocus) ApplyFront(inFront, soundTakesEachReport ? std::optional(report) : std::nullopt);
}

void UIManager::ApplyFront(bool inFront, std::optional<bool> heard) {
    OnCombinedFocus(inFront);
    // `heard` overrides `inFront` for the sound alone. Even when the game comes to the front, a
    // sound switch that is off keeps everything muted under `soundOffHoldsMute`.
    audio->SetMuteAll(!heard.value_or(inFront) || (soundOffHoldsMute && !IsSoundOn()));
    session->HandleFocusChange(inFront);
}

void UIManager::LogFocus(std::string_view value, bool focused) {
    Log::Info("OnFocusChanged: {} (focused: {})", value, focused ? "True" : "False");
}

// Takes one of three ways: applied by itself with `hostFocusLeavesWindow`, stored as the window's
// focus and joined with the pause, or, without `combinesFocus`, sent straight to the sound and the
// session, with neither window flag read or changed.
void UIManager::OnFocusChanged(std::string value) {
    if (!takesHostFocus) return;
    const bool focused = value == "1";
    if (combinesFocus) {
        if (logsHostFocus) LogFocus(value, focused);
        if (hostFocusLeavesWindow) {
            if (logsCombinedFocus && !logsHostFocus) LogFocus(focused ? "1" : "0", focused);
            return ApplyFront(focused);
        }
        applicationFocused = focused;
        // Passing `logsHostFocus` keeps `ApplyFocus` from logging a second line for a message
        // already logged above.
        return ApplyFocus(focused, logsHostFocus);
    }
    if (logsFocus) LogFocus(value, focused);
    audio->SetMuteAll(!focused || (soundOffHoldsMute && !IsSoundOn()));
    session->HandleFocusChange(focused);
}

} // namespace Kit::LineSlot
