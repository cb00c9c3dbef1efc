/*
 * Builds the game's extra interface around the board (the bet row with its locked twin, the
 * jackpot panel, the sound and pace switches, the free-spin popup) and keeps it in step with the
 * slot. The slot, reached as host, holds the bet list and the bet counter; the row is a window of
 * four labels on that list, and the jackpot values are worked out from the same counter. The
 * counter therefore has to move first, and the window, the highlight and the prizes are refreshed
 * after it. Pace choices and free-spin starts go from a press or a timer to the host.
 */
#include "UIManager.h"

namespace Platform::Games::SL_PAFO {
namespace {

constexpr int betButtons = 4;
constexpr Vec2 betButtonSize{120, 84};
constexpr float betButtonStep = 132;

const Color gold = Rgb(0xffe08a);
const Color night = Rgb(0x140a2e);

} // namespace

// Adds the component first and fills its references while the nodes are made. Awake dereferences
// the free-spin, pace and bet buttons, so it must not run before they are set.
UIManager& UIManager::Build(Node& game, LineSlot::UIManager& ui, AudioController& audio) {
    UIManager& built = game.Add<UIManager>(ui, audio);

    // The bet row on the bar: each button carries its bet, the chosen one lit; a locked row shows its values dimmed.
    const Place rowPlace = OnBar(60, {betButtons * betButtonStep, 110});
    Node& row = Group(game, "BetRow", {.anchor = rowPlace.anchor, .at = rowPlace.at, .size = rowPlace.size});
    // Blocks input so that presses do not reach the row while it is shown. At 536 by 100 it covers
    // the outermost highlight, which reaches 198 + 65 = 263 from the centre, against its own 268.
    Node& locked = Panel(game, "Deactivated_BetPanel",
                         {.anchor = rowPlace.anchor,
                          .at = rowPlace.at,
                          .size = {betButtons * betButtonStep + 8, 100},
                          .fill = Rgb(0x0a0418, 0.88f),
                          .radius = 18,
                          .blocksInput = true});
    for (int button = 0; button < betButtons; ++button) {
        // The 1.5 is half of betButtons - 1 and centres the row: the four buttons stand at -198,
        // -66, 66 and 198. A different number of buttons needs a different offset.
        const Vec2 at{(float(button) - 1.5f) * betButtonStep, 0};
        Node& face = Panel(row, fmt::format("Bet{}", button),
                           {.at = at,
                            .size = betButtonSize,
                            .fill = Gradient::Vertical(Rgb(0x4b2a8c), Rgb(0x24104e)),
                            .radius = 18,
                            .border = Rgb(0xb9a4ff, 0.7f),
                            .borderWidth = 3});
        // ChangeBets, ChangeBetToggle and the press handler find "Selected" and "Value" by these
        // names under the face, so a renamed node has to be renamed there too.
        Panel(face, "Selected",
              {.size = betButtonSize + Vec2{10, 10},
               .fill = Gradient::Vertical(Rgb(0xffe7a3), Rgb(0xd99a22)),
               .radius = 22,
               .border = Rgb(0xfff6d8),
               .borderWidth = 3})
            .SetActive(false);
        Text(face, "Value", {.size = betButtonSize - Vec2{16, 10}, .fontSize = 40, .font = Font::Bold});
        Button& press = ButtonArea(face, "Press");
        // Both lists are filled in the same pass, so one index means the same place in the open
        // and the locked row; ChangeBets relies on that.
        built.m_BetButtons.push_back(press);
        built.m_DeactivatedBetButtons.push_back(Text(locked, fmt::format("Value{}", button),
                                                     {.at = at,
                                                      .size = betButtonSize - Vec2{16, 10},
                                                      .fontSize = 40,
                                                      .font = Font::Bold,
                                                      .color = Rgb(0x8d80b0)}));
    }
    locked.SetActive(false);

    // The five jackpots beside the board, the moon's at the top, halfway between it and the window's side, which leaves
    // the menu's items their way up from its opener.
    Node& prizes = Panel(game, "Jackpots",
                         {.at = {-655, 70},
                          .size = {330, 640},
                          .fill = Gradient::Vertical(Rgb(0x2a1760, 0.92f), Rgb(0x0e0624, 0.95f)),
                          .radius = 26,
                          .border = Rgb(0xc9b8ff, 0.8f),
                          .borderWidth = 4,
                          .glow = Rgb(0x8f6bff, 0.35f)});
    Title(prizes, "Title", {.at = {0, 270}, .size = {290, 64}, .text = "JACKPOTS", .fontSize = 46});
    const std::array<std::pair<const char*, Color>, 5> tiers = {{{"MOON", Rgb(0xf4f1ff)},
                                                                 {"GRAND", Rgb(0xffd84a)},
                                                                 {"MAJOR", Rgb(0xff8ab0)},
                                                                 {"MINOR", Rgb(0x7fe0c0)},
                                                                 {"MINI", Rgb(0x8fc8ff)}}};
    // Paired with tiers by index, so the two arrays must keep the same order or a value lands
    // under another jackpot's caption.
    std::array<Ref<Label>*, 5> values = {&built.m_Moon_Value, &built.m_Grand_Value, &built.m_Major_Value,
                                         &built.m_Minor_Value, &built.m_Mini_Value};
    // Rows go down from 168 in steps of 106, the last at 168 - 424 = -256; with a height of 98
    // each, 8 units stay free between them.
    for (std::size_t tier = 0; tier < tiers.size(); ++tier)
        *values[tier] = Readout(prizes, tiers[tier].first,
                                {.at = {0, 168 - 106.f * float(tier)},
                                 .size = {290, 98},
                                 .caption = tiers[tier].first,
                                 .captionColor = tiers[tier].second,
                                 .plate = Shape{.radius = 18, .fill = Rgb(0x000000, 0.35f)}});

    // One switch for music and sound together, in the settings.
    Node& settings = *ui.SettingsPopup_Object;
    Text(settings, "SoundCaption",
         {.anchor = Anchor::Top, .at = {-90, -180}, .size = {420, 70}, .text = "MUSIC & SOUND", .fontSize = 40});
    Node& sound = Group(settings, "SoundSwitch", {.anchor = Anchor::Top, .at = {220, -180}, .size = {100, 100}});
    MuteButtons(sound, {.name = "SoundOn", .mutedName = "SoundOff", .look = {.size = {100, 100}, .icon = "volume-2"}},
                [&built](bool muted) { built.ToggleSound(muted); });

    // The three paces share one place; the one shown is the pace that a press moves to.
    const Place pacePlace = OnBar(700, {120, 92});
    Node& pace = Group(game, "Speed", {.anchor = pacePlace.anchor, .at = pacePlace.at, .size = pacePlace.size});
    built.m_Turtle_Speed_Button = RoundButton(pace, "Turtle", {.size = {92, 92}, .sprite = "pace/turtle"});
    built.m_Rabbit_Speed_Button = RoundButton(pace, "Rabbit", {.size = {92, 92}, .sprite = "pace/rabbit"});
    built.m_Cheetah_Speed_Button = RoundButton(pace, "Cheetah", {.size = {92, 92}, .sprite = "pace/cheetah"});

    // The popup that sets the free spins, over the paytable and under the system popups.
    Node& popup = Group(ui.Awards(), "FreeSpinPopup");
    Backdrop(popup, "Shade", {.color = Rgb(0x07031a, 0.72f)});
    Node& card = Panel(popup, "Card", {.size = {980, 560}, .glow = Rgb(0xb9a4ff, 0.55f), .blocksInput = true});
    Picture(card, "Moon", {.at = {0, 170}, .size = {220, 220}, .sprite = "symbol/13"});
    Title(card, "Title", {.at = {0, 30}, .size = {860, 100}, .text = "FREE SPINS", .fontSize = 86});
    built.Free_Text = Text(card, "Free_Text", {.at = {0, -70}, .size = {860, 70}, .fontSize = 52, .color = gold});
    built.FreeSpin_Button =
        TextButton(card, "FreeSpin_Button", {.at = {0, -190}, .size = {360, 104}, .text = "START", .fontSize = 52});
    popup.SetActive(false);
    built.FreeSpinPopup_Object = popup;
    return built;
}

UIManager::UIManager(LineSlot::UIManager& ui, AudioController& audio) : ui(ui), audio(audio) {}

void UIManager::Awake() {
    // Reads FreeSpins when pressed, not when the handler is added, so the button starts the count
    // that FreeSpinProcess stored last.
    FreeSpin_Button->onClick.Add(this, [this] { StartFreeSpins(FreeSpins); });
    m_Turtle_Speed_Button->onClick.Add(this, [this] { NextSpeed(SpinSpeed::Rabbit); });
    m_Rabbit_Speed_Button->onClick.Add(this, [this] { NextSpeed(SpinSpeed::Cheetah); });
    m_Cheetah_Speed_Button->onClick.Add(this, [this] { NextSpeed(SpinSpeed::Turtle); });
    // Leaves the rabbit alone on the shared place, which matches the pace that SlotBehaviour
    // starts with. The two must change together.
    m_Turtle_Speed_Button->GetNode().SetActive(false);
    m_Cheetah_Speed_Button->GetNode().SetActive(false);
    for (std::size_t button = 0; button < m_BetButtons.size(); ++button)
        m_BetButtons[button]->onClick.Add(this, [this, button] {
            // The press area is a child of the face, so the label with the bet is found through
            // its parent.
            Node& face = *m_BetButtons[button]->GetNode().Parent();
            const std::optional<double> value = ParseDouble(face["Value"].Get<Label>()->GetText());
            const std::vector<double>& bets = host.Bets();
            // The bet is looked up by exact equality with the number read back from the label, so
            // the format used in ChangeBets must not round a bet. A label without a number leads
            // to end() and the press is ignored; of equal bets the first is taken.
            const auto found = value ? std::ranges::find(bets, *value) : bets.end();
            // A bet chosen straight from the row makes no sound of its own.
            if (found == bets.end()) return;
            // Passes two different indices: the place in the bet list and the place in the row.
            // They part as soon as the window has moved, as when button 0 shows bet 2.
            DirectSelectButton(int(found - bets.begin()), int(button));
        });
}

// The button shown is the pace that plays; its press moves on to the next.
void UIManager::NextSpeed(SpinSpeed next) {
    audio->PlayButtonAudio();
    speed = next;
    m_Turtle_Speed_Button->GetNode().SetActive(next == SpinSpeed::Turtle);
    m_Rabbit_Speed_Button->GetNode().SetActive(next == SpinSpeed::Rabbit);
    m_Cheetah_Speed_Button->GetNode().SetActive(next == SpinSpeed::Cheetah);
    host.SetSpeed(next);
}

// Has to run before NextPrevPaytable, which reads the pages stored here. Each call adds a handler
// to the button it is given.
void UIManager::UsePaytable(LineSlot::PaytablePages& paytable, Button& button) {
    pages = paytable;
    Paytable_Button = button;
    Paytable_Button->onClick.Add(this, [this] {
        audio->PlayButtonAudio();
        NextPrevPaytable(true, 0);
    });
}

void UIManager::NextPrevPaytable(bool forward, int mode) {
    audio->PlayButtonAudio();
    Node& popup = *ui->PaytablePopup_Object;
    // A closed paytable counts as page -1, so a step forward opens it at page 0, and a step back
    // gives -2, which wraps to the last page.
    int page = popup.IsActiveSelf() ? pages->CurrentPage() : -1;
    // The paytable opens over the game without the backdrop, so that its button stays at hand to turn it.
    if (page == -1) popup.SetActive(true);
    page += forward ? 1 : -1;
    // Past the end, mode 0 closes the popup while other modes wrap round with it open. With five
    // pages, a step forward from page 4 gives 5, which becomes 0 in both cases.
    if (forward && page >= pages->PageCount()) {
        if (mode == 0) ui->ClosePopup(popup);
        page = 0;
    } else if (page < 0) {
        page = pages->PageCount() - 1;
    }
    TogglePaytable(page);
}

// The switch itself makes no sound.
void UIManager::ToggleSound(bool mute) {
    audio->SetSfxEnabled(!mute);
    audio->SetMusicEnabled(!mute);
}

// The row is a window on the bets: it starts at the bet counter with one of the flags, and ends there with both or
// neither.
void UIManager::ChangeBets(bool transact, bool incDec) {
    const std::vector<double>& bets = host.Bets();
    const int counter = host.BetCounter();
    const int count = int(m_BetButtons.size());
    // A counter outside the list in the direction of the move leaves the row's old texts as they
    // are.
    if (incDec && counter >= int(bets.size())) return;
    if (!incDec && counter < 0) return;
    // Equal flags put the counter's bet on the last button, unequal ones on the first. With four
    // buttons and the counter at 5, (true, false) shows bets 5 to 8, while (true, true) and
    // (false, false) show 2 to 5.
    const int first = transact != incDec ? counter : counter - count + 1;
    for (int button = 0; button < count; ++button) {
        const int index = first + button;
        // The window may reach beyond either end of the list, for example when there are fewer
        // bets than buttons; those places get a blank label instead of a read out of range.
        const std::string text = index >= 0 && index < int(bets.size()) ? FormatNumber(bets[index]) : "";
        Node& face = *m_BetButtons[button]->GetNode().Parent();
        face["Value"].Get<Label>()->SetText(text);
        m_DeactivatedBetButtons[button]->SetText(text);
    }
}

void UIManager::ChangeBetToggle() {
    // Goes over the whole row, not just the old and the new choice, so it is right whatever was
    // lit before. The chosen button takes no presses, and its text turns dark to stay readable on
    // the gold plate.
    for (int button = 0; button < int(m_BetButtons.size()); ++button) {
        const bool chosen = button == bet_selected;
        m_BetButtons[button]->SetInteractable(!chosen);
        Node& face = *m_BetButtons[button]->GetNode().Parent();
        face["Selected"].SetActive(chosen);
        face["Value"].Get<Label>()->SetColor(chosen ? night : Color::White);
    }
}

// Lights the first button and starts the window at the host's counter, so the host must already
// stand at the first bet.
void UIManager::StartBetCounter() {
    bet_selected = 0;
    bet_data_counter = 0;
    ChangeBets(true, false);
    ChangeBetToggle();
    UpdateExternalPaytableValue();
}

// The mirror of StartBetCounter, with the host already at the last bet: the window ends at the
// counter. With ten bets it shows 6 to 9 and lights button 3.
void UIManager::LastBetCounter() {
    bet_selected = int(m_BetButtons.size()) - 1;
    bet_data_counter = int(host.Bets().size()) - 1;
    ChangeBets(false, false);
    ChangeBetToggle();
    UpdateExternalPaytableValue();
}

// Called after the host has moved its counter by one. Inside the row the highlight moves; at an
// edge the highlight stays and the window slides under it. From bets 0 to 3 with the last button
// lit, a step up to bet 4 shows 1 to 4, still with the last lit.
void UIManager::SelectBetButton(bool up) {
    const int last = int(m_BetButtons.size()) - 1;
    if (up && bet_selected == last) {
        ChangeBets(true, true);
    } else if (!up && bet_selected == 0) {
        ChangeBets(true, false);
    } else {
        bet_selected += up ? 1 : -1;
        bet_data_counter += up ? 1 : -1;
        ChangeBetToggle();
    }
    UpdateExternalPaytableValue();
}

void UIManager::DirectSelectButton(int betIndex, int button) {
    // The host's counter goes first, because the jackpot values below are read through it. The
    // labels need no change, since the chosen bet is already in the window.
    host.SetBetCounter(betIndex);
    bet_selected = button;
    bet_data_counter = button;
    if (button >= 0 && button < int(m_BetButtons.size())) ChangeBetToggle();
    UpdateExternalPaytableValue();
}

void UIManager::UpdateExternalPaytableValue() {
    const std::vector<double>& bets = host.Bets();
    const int counter = host.BetCounter();
    // Keeps the former values when the counter points at no bet, for instance while the list is
    // still empty.
    if (counter < 0 || counter >= int(bets.size())) return;
    const double bet = bets[counter];
    // Each value is the current bet times that jackpot's multiplier: a bet of 0.5 with a
    // multiplier of 20 shows 10. It has to be worked out again after each change of bet or
    // multiplier.
    m_Moon_Value->SetText(FormatNumber(bet * jackpots.moonMultiplier, "F2"));
    m_Grand_Value->SetText(FormatNumber(bet * jackpots.grandMultiplier, "F2"));
    m_Major_Value->SetText(FormatNumber(bet * jackpots.majorMultiplier, "F2"));
    m_Minor_Value->SetText(FormatNumber(bet * jackpots.minorMultiplier, "F2"));
    m_Mini_Value->SetText(FormatNumber(bet * jackpots.miniMultiplier, "F2"));
    // The paytable sentences are optional and are skipped while their labels are unset. They quote
    // the multiplier itself, so a change of bet alone leaves them the same.
    if (m_Paytable_P5_D1)
        m_Paytable_P5_D1->SetText(fmt::format("Collecting all 16 Bonus symbols of any type awards the GRAND Jackpot of "
                                              "{0}x player's bet, which is added to the total win!",
                                              jackpots.grandMultiplier));
    if (m_Paytable_P5_D2)
        m_Paytable_P5_D2->SetText(fmt::format(
            "The Moon symbol can be drawn on the Moon Mystery symbol and awards the MOON Jackpot of {0}x player's bet! "
            "The MOON Jackpot is the maximum prize in the game and Bonus symbol values are not added to it.",
            jackpots.moonMultiplier));
}

// Counts 16 down to 6, each that pays on a line of its own; the texts of the special symbols by their names.
void UIManager::InitialiseUIData(const std::vector<LineSlot::Symbol>& symbols) {
    // Labels and symbols are matched by position, and the shorter list ends the loop.
    for (std::size_t index = 0; index < SymbolsText.size() && index < symbols.size(); ++index) {
        std::string text;
        const std::vector<Json>& pays = symbols[index].multiplier;
        // Entry k holds the pay for 16 - k symbols. Pays of 50, 0 and 20 give a line for 16x and
        // one for 14x; the zero at 15x is left out. Only entry 10, the count of 6, ends without a
        // line break.
        for (std::size_t k = 0; k <= 10 && k < pays.size(); ++k) {
            const double pay = pays[k].AsDouble();
            if (pay == 0) continue;
            text += fmt::format("<color=orange><b>{}x - </b></color><color=yellow><b>", 16 - k) + FormatNumber(pay) +
                    (k == 10 ? "x</b></color>" : "x</b></color> \n");
        }
        SymbolsText[index]->SetText(text);
    }
    for (const LineSlot::Symbol& symbol : symbols) {
        // Upper case makes the match independent of how the server writes the name.
        const std::string name = ToUpper(symbol.name);
        if (name == "BONUS" && Bonus_Text) Bonus_Text->SetText(symbol.description);
        else if (name == "STICKYBONUS" && StickyBonus_Text) StickyBonus_Text->SetText(symbol.description);
        else if (name == "MYSTERY" && Mystery_Text) Mystery_Text->SetText(symbol.description);
        else if (name == "WILD" && Wild_Text) Wild_Text->SetText(symbol.description);
        else if (name == "MINI") {
            if (Mini_Text) Mini_Text->SetText(symbol.description);
            // A multiplier of zero counts as not set and leaves the label alone, so the jackpots
            // must be filled in before this runs.
            if (jackpots.miniMultiplier != 0 && m_Paytable_Mini_Value)
                m_Paytable_Mini_Value->SetText(fmt::format("{}X", jackpots.miniMultiplier));
        } else if (name == "MINOR" && jackpots.minorMultiplier != 0 && m_Paytable_Minor_Value) {
            m_Paytable_Minor_Value->SetText(fmt::format("{}X", jackpots.minorMultiplier));
        } else if (name == "MAJOR" && jackpots.majorMultiplier != 0 && m_Paytable_Major_Value) {
            m_Paytable_Major_Value->SetText(fmt::format("{}X", jackpots.majorMultiplier));
        }
    }
}

void UIManager::FreeSpinProcess(int count) {
    // Stored for the START button, whose handler reads it at the press; the timer carries its own
    // copy of the count.
    FreeSpins = count;
    FreeSpinPopup_Object->SetActive(true);
    ui->RaiseAwards();
    // The count that the server sets, which is three in this game's rules.
    Free_Text->SetText(fmt::format("Free Spin Set To {}", count));
    // Drops the timer of an earlier popup first, which could otherwise close this one too soon and
    // start the run with the old count.
    freeSpinTimer.Cancel();
    freeSpinTimer = After(this, freeSpinPopupSeconds, [this, count] { StartFreeSpins(count); }, TimeBase::Real);
}

// The slot ignores a start while its run is on, so the timer after a press only closes the popup.
void UIManager::StartFreeSpins(int count) {
    FreeSpinPopup_Object->SetActive(false);
    host.FreeSpin(count);
}

} // namespace Platform::Games::SL_PAFO
