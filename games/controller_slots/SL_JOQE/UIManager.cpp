/*
 * Builds the game's own panels and popups once and afterwards only fills their texts, switches
 * nodes on and off and starts tweens. Popups are opened and closed through the shared `popups`,
 * whose list of open ones decides what is on top, while the two panels beside the reels bypass it
 * and take turns in one place. A win goes from EnableWinPopUp to WinTextAnim, which ends in
 * CloseWinPopup after a pause; the skip button calls that same close sooner. Closing also puts the
 * changed texts, colours and scales back, so that the next opening starts from a known state.
 */
#include "UIManager.h"

#include "kit/ack_slot/Settings.h"
#include "kit/slot_controller/TextFormatter.h"
#include "kit/widgets/WithinWindow.h"

namespace Platform::Games::SL_JOQE {

// The pay cards stand in two rows of five, and a card's place in the list is its symbol id.
constexpr int symbolsOnPage = 10;
constexpr float winPopupSeconds = 3;

UIManager& UIManager::Build(const Cabinet& cabinet) { return cabinet.board->Add<UIManager>(cabinet); }

UIManager::UIManager(const Cabinet& cabinet)
    : popups(cabinet.ui), hud(cabinet.hud), paytable(InfoPanel::Build(*cabinet.ui, "Paytable")) {
    Controller::UIManager& ui = *popups;
    Node& board = *cabinet.board;
    Node& holder = ui.Holder();

    // The purple bars light the top and the bottom of the reels through free spins.
    for (int index = 0; index < 2; ++index) {
        Image& bar = Picture(board, index == 0 ? "PurpleTop" : "PurpleBottom",
                             {.at = {0, index == 0 ? 366.0f : -354.0f},
                              .size = {1500, 70},
                              .sprite = "purple-bar",
                              .fit = Fit::Stretch,
                              .blend = Blend::Additive});
        // The bars stay active and are hidden by their alpha alone, which is what EnablePurplebar
        // changes.
        bar.SetColor(Color(1, 1, 1, 0));
        purpleBar[index] = bar;
    }

    // Beside the reels: the settings and auto spin, in free spins the count and their win.
    gameButtonPanel = Panel(board, "GamePanel", {.at = {820, 40}, .size = {230, 430}, .style = PlateShape(26)});
    Text(*gameButtonPanel, "Caption", {.at = {0, 170}, .size = {210, 40}, .text = "OPTIONS", .fontSize = 28});
    Button& settings =
        RoundButton(*gameButtonPanel, "Settings", {.at = {0, 60}, .size = {110, 110}, .icon = "settings"});
    Button& autoOpen =
        RoundButton(*gameButtonPanel, "AutoOptions", {.at = {0, -90}, .size = {110, 110}, .icon = "repeat"});
    Text(*gameButtonPanel, "AutoCaption", {.at = {0, -170}, .size = {210, 36}, .text = "AUTO", .fontSize = 24});
    // Same place and size as the panel with the buttons, so the two must not show together;
    // ToggleFreeSpinPanel switches both at once.
    freeSpinPanel = Panel(board, "FreeSpinPanel", {.at = {820, 40}, .size = {230, 430}, .style = PlateShape(26)});
    Text(*freeSpinPanel, "Caption", {.at = {0, 160}, .size = {210, 60}, .text = "FREE\nSPINS", .fontSize = 30});
    freeSpinInfo = Title(*freeSpinPanel, "Count", {.at = {0, 60}, .size = {200, 110}, .text = "0", .fontSize = 96});
    Text(*freeSpinPanel, "WinCaption", {.at = {0, -60}, .size = {210, 40}, .text = "WIN", .fontSize = 28});
    freeSpinWinnings =
        Title(*freeSpinPanel, "Win", {.at = {0, -120}, .size = {210, 70}, .text = "0.000", .fontSize = 40});
    freeSpinPanel->SetActive(false);

    // The special spin's word, which bounces in over the reels.
    freeSpinText = Picture(board, "SpecialSpin", {.size = {700, 220}, .sprite = "special-spin"}).GetNode();
    freeSpinText->SetActive(false);

    // Free spins won.
    FreeSPinPopUpObject = holder.AddChild("FreeSpinPopup", {.size = {820, 520}});
    freeSpinBg =
        Picture(*FreeSPinPopUpObject, "Glow",
                {.size = {1100, 800}, .sprite = "fx/rays", .color = Rgb(0xc084fc, 0.7f), .blend = Blend::Additive})
            .GetNode();
    // The glow has its own switch because the popup can also open without it.
    freeSpinBg->SetActive(false);
    Picture(*FreeSPinPopUpObject, "Card", {.anchor = Anchor::Fill, .sprite = "card", .fit = Fit::Stretch});
    Title(*FreeSPinPopUpObject, "Heading", {.at = {0, 140}, .size = {700, 100}, .text = "FREE SPINS", .fontSize = 88});
    FreeSpinCount =
        Title(*FreeSPinPopUpObject, "Count", {.at = {0, -60}, .size = {500, 220}, .text = "0", .fontSize = 200});
    FreeSPinPopUpObject->SetActive(false);

    // The paytable: the symbols' pays, the two specials, and the growing grid.
    Node& symbols = paytable.AddPage("PAYS");
    for (int id = 0; id < symbolsOnPage; ++id) {
        // Columns run from -2 to 2 about the centre, and the integer division gives the row: id 7
        // is in column 0 of the second row, at (0, -100).
        const Vec2 at(float(id % 5 - 2) * 290, 200 - float(id / 5) * 300);
        Node& room = PayCard(symbols, fmt::format("Symbol{}", id), {.at = at, .size = {276, 270}},
                             {fmt::format("symbol/{}", id)});
        // Added in id order, since PopulateSymbolsPayout uses the index of a label as the index of
        // its symbol.
        SymbolsText.emplace_back(Text(room, "Value", {.size = {130, 250}, .fontSize = 24, .align = Align::Left}));
    }
    Text(symbols, "Note",
         {.at = {0, -290},
          .size = {1300, 50},
          .fontSize = 26,
          .text = "Each way pays for five, four or three alike on adjacent reels from the left, on "
                  "any row."});
    Node& specials = paytable.AddPage("WILD AND BONUS");
    Node& wild = PayCard(specials, "Wild", {.at = {0, 220}, .size = {1300, 230}}, {fmt::format("symbol/{}", WildId)});
    Wild_Text = Text(wild, "Value", {.anchor = Anchor::Fill, .fontSize = 30, .align = Align::Left, .wrap = true});
    Node& bonus =
        PayCard(specials, "Bonus", {.at = {0, -60}, .size = {1300, 230}}, {fmt::format("symbol/{}", BonusId)});
    BonusFreeSpins_Text =
        Text(bonus, "Value", {.anchor = Anchor::Fill, .fontSize = 30, .align = Align::Left, .wrap = true});
    Node& grid = paytable.AddPage("THE GROWING GRID");
    RuleCard(grid, 220, "watch", "A row for every level",
             "A level-up adds a row to the reels, from three rows and 243 ways up to seven rows and 16807 ways, and "
             "gives one spin more at no stake.");
    RuleCard(grid, 0, "lamp", "Levels hold",
             "The grid keeps its level for three spins after the rift last opened, then shrinks back to three rows. "
             "Free spins are played on the grid they started on, which shrinks when they end.");
    RuleCard(grid, -220, "symbol/11", "Free spins",
             "Free spins are played at the bet that won them, and more can be won during them. A malfunction voids "
             "all pays and plays.");
    paytable.AddIndicators();
    paytable.AddArrows(ui, true);
    ui.SetPaytable(*paytable.node, *paytable.close);

    // Settings: music and the other sounds, each told by its word.
    SettingsPopup_Object =
        Ack::Settings::Build(board, ui, *cabinet.audio, {.opener = settings, .wordToggles = {{Rgb(0x6d28d9)}}})
            .GetNode();

    // Auto spin: a preset starts that many spins at once; the count of the player's own starts at none, and START
    // plays nothing until it has one. What the chosen run stakes is told as such beside the figure.
    autoSpin = Controller::AutoSpinPopup::Build(
        holder,
        {.autoOptions = {15, 20, 25, 30, 40, 100},
         .autoSpinCounter = 0,
         .showsCost = true,
         .look = {.size = {900, 600},
                  .heading = {.at = {0, 220}, .size = {700, 80}, .fontSize = 60},
                  .columns = 3,
                  .presetsTop = 110,
                  .presetPitch = {220, 100},
                  .preset = {.size = {190, 80}, .color = Rgb(0x6d28d9)},
                  .count = {.at = {0, -100}, .size = {260, 80}, .fontSize = 56},
                  .down = {.at = {-200, -100}, .size = {70, 70}},
                  .up = {.at = {200, -100}, .size = {70, 70}},
                  .costCaption = {.at = {-65, -160}, .size = {120, 40}, .fontSize = 24, .align = Align::Right},
                  .cost = {.at = {65, -160}, .size = {120, 40}, .text = "0", .fontSize = 28, .align = Align::Left},
                  .start = {.at = {-130, -235}, .size = {220, 76}, .color = Rgb(0x15803d)},
                  .close = {.at = {130, -235}, .size = {220, 76}, .color = Rgb(0x3f3f46)}}});
    autoSpin->openers.push_back(autoOpen);

    // The win popup.
    WinPopup_Object = holder.AddChild("WinPopup", {.size = {1000, 640}});
    CelebrationRays(*WinPopup_Object,
                    {.size = 1100, .color = Rgb(0xa855f7, 0.8f), .degreesPerSecond = 0, .blend = Blend::Additive});
    // Holds the title and amount of the special wins in one node, so that one switch swaps them
    // for the plain picture and `Win_Text`.
    specialWinObject = WinPopup_Object->AddChild("Special", {.anchor = Anchor::Fill});
    specialWinTitle =
        Picture(*specialWinObject, "Title", {.at = {0, 120}, .size = {860, 300}, .sprite = "win-title-1"});
    SpecialWin_Text = Title(*specialWinObject, "Amount", {.at = {0, -150}, .size = {900, 150}, .fontSize = 120});
    specialWinObject->SetActive(false);
    Picture(*WinPopup_Object, "Plain", {.at = {0, 150}, .size = {700, 220}, .sprite = "win-title-0"});
    Win_Text = Title(*WinPopup_Object, "Amount", {.at = {0, -120}, .size = {900, 150}, .fontSize = 120});
    winPopUpExit_Button = ButtonArea(*WinPopup_Object, "Skip");
    winPopUpExit_Button->onClick.Add(this, [this] { CloseWinPopup(); });
    WinPopup_Object->SetActive(false);
    // Sets the state outside free spins: buttons shown, free-spin panel hidden.
    ToggleFreeSpinPanel(false);
}

// A null payload shows zero, with the same three decimals as a real win.
void UIManager::UpdatePlayerInfo(const Payload* payload) const {
    hud.playerCurrentWinning->SetText(payload ? FormatFixed(payload->winAmount, 3) : "0.000");
}

// Goes by the labels and not by the symbols: a list that is too short leaves the remaining cards
// blank, and the specials' texts are guarded in the same way. The index in the list is taken as
// the symbol's id, so the list must come in id order.
void UIManager::PopulateSymbolsPayout(const std::vector<PaySymbol>& symbols) {
    for (int index = 0; index < std::ssize(SymbolsText); ++index)
        SymbolsText[index]->SetText(index < std::ssize(symbols)
                                        ? TextFormatter::FormatPaysByCount(symbols[index].multiplier, 1, "{}x - {}X \n")
                                        : "");
    Wild_Text->SetText(WildId < std::ssize(symbols) ? symbols[WildId].description : "");
    BonusFreeSpins_Text->SetText(BonusId < std::ssize(symbols) ? symbols[BonusId].description : "");
}

void UIManager::CloseNonPersistentPopup() {
    const std::vector<Ref<Node>>& open = popups->OpenPopups();
    if (open.empty()) return;
    // A copy of the handle, because `open` is only a reference to the list that closing a popup
    // works on.
    const Ref<Node> current = open.back();
    if (current == paytable.node || current == SettingsPopup_Object) return;
    // The quit and the reconnecting popups are no keepers: the next spin, an auto spin's too, closes them.
    if (current == popups->DisconnectPopup_Object) return;
    popups->ClosePopup(*current);
}

void UIManager::FreeSpinPopup(int amount, bool enableBg) {
    FreeSpinCount->SetText(std::to_string(amount));
    popups->OpenPopup(*FreeSPinPopUpObject);
    // Only ever switches the glow on; CloseFreeSpinPopup is what hides it again, so each opening
    // needs its close.
    if (enableBg) freeSpinBg->SetActive(true);
}

void UIManager::CloseFreeSpinPopup() {
    popups->CloseInItsTurn(*FreeSPinPopUpObject);
    FreeSpinCount->SetText("0");
    freeSpinBg->SetActive(false);
}

// The two values are told apart by sign, so either can be changed alone: (4, -1) sets the count to
// 4 and keeps the win, (-1, 2.5) keeps the count and shows 2.500. Zero is a value and is written.
void UIManager::UpdateFreeSpinInfo(int count, double winnings) {
    if (count >= 0) freeSpinInfo->SetText(std::to_string(count));
    if (winnings >= 0) freeSpinWinnings->SetText(FormatFixed(winnings, 3));
}

void UIManager::ToggleFreeSpinPanel(bool on) {
    freeSpinPanel->SetActive(on);
    gameButtonPanel->SetActive(!on);
}

void UIManager::EnablePurplebar(bool on) {
    for (const Ref<Image>& bar : purpleBar) {
        // A fade that still runs would go on dimming a bar that has just been lit, so it ends
        // first. Lighting is immediate, going dark takes a second.
        Tweens::Kill(*bar);
        if (on) bar->SetColor(Color(1, 1, 1, 1));
        else Tweens::Fade(*bar, 0, 1);
    }
}

// The word is up for one second in all: half a second to grow from nothing to twice its size, half
// to shrink back, after which the node is hidden.
void UIManager::FreeSpinTextAnim() {
    Node& text = *freeSpinText;
    Tweens::Kill(text);
    text.SetScale(0);
    text.SetActive(true);
    Tweens::Sequence(this)
        .Append(Tweens::Scale(text, 2.0f, 0.5f))
        .Append(Tweens::Scale(text, 0.0f, 0.5f))
        .OnComplete([this] { freeSpinText->SetActive(false); });
}

// Takes 0 to 3. Only these start the routine that closes the popup after its time; with another
// type it would stay open until something else closes it.
void UIManager::EnableWinPopUp(int type, double value) {
    popups->OpenPopup(*WinPopup_Object);
    specialWinObject->SetActive(type >= 1);
    Win_Text->GetNode().SetActive(type < 1);
    (*WinPopup_Object)["Plain"].SetActive(type < 1);
    if (type == 0) winText = StartRoutine(WinTextAnim(value, false));
    else if (type >= 1 && type <= 3) {
        // The type is part of the sprite's name, so type 2 shows "win-title-2".
        specialWinTitle->SetSprite(fmt::format("win-title-{}", type));
        winText = StartRoutine(WinTextAnim(value, true));
    }
}

// Shows the amount, waits and closes the popup. A special win stands still, while a plain one
// shrinks into place as it fades in.
Routine UIManager::WinTextAnim(double amount, bool special) {
    if (special) {
        SpecialWin_Text->SetText(FormatFixed(amount, 3));
        // Nothing moves here, so the handle lets go of the tween of an earlier plain win.
        WintextTween = {};
    } else {
        Label& text = *Win_Text;
        text.SetText(FormatFixed(amount, 3));
        // Relies on the scale of 1 that CloseWinPopup leaves behind: the text then starts at 4 and
        // shrinks to 1 within a second.
        text.GetNode().SetScale(text.GetNode().Scale() * 4.0f);
        // Read before the text is made transparent, as this is the colour that the fade has to
        // arrive at.
        const Color remembered = text.GetColor();
        text.SetColor(Color(0, 0, 0, 0));
        WintextTween = Tweens::Sequence(this)
                           .Append(Tweens::Scale(text.GetNode(), 1.0f, 1))
                           .Join(Tweens::Colorize(text, remembered, 1));
    }
    // The plain win's tween takes one of these three seconds, which leaves two to read the amount
    // at rest.
    co_await Wait(winPopupSeconds);
    CloseWinPopup();
}

// Serves both the skip button and the end of WinTextAnim, so it must work in the middle of the
// tween as well as after it.
void UIManager::CloseWinPopup() {
    popups->CloseInItsTurn(*WinPopup_Object);
    specialWinObject->SetActive(false);
    // EnableWinPopUp does not clear this, so code that waits for it has to set it to false before
    // the popup opens.
    winAnimComplete = true;
    // Killed before the colour and scale are put back, or the tween would write over them in the
    // next frame.
    WintextTween.Kill();
    Win_Text->SetColor(Color(1, 1, 1, 1));
    Win_Text->GetNode().SetScale(1);
}

} // namespace Platform::Games::SL_JOQE
