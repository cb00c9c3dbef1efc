/*
 * Turns the server's payouts and the chosen bet into text on labels, which are looked up by key in
 * the UI registry. A key without a label or scene object is skipped. SetBetMultiplier first puts
 * back the scene texts that WritePay saved, then fills in the new figures, so it can run again for
 * every bet or paytable. The bet row is likewise measured once and laid out afresh from those
 * measurements. The auto-spin count and the respin look keep no link to either.
 */
#include "GameManager.h"

namespace Platform::Games::SL_TOVU {
namespace {

const auto info = Reflect<GameManager>("Platform.Games.SL_TOVU", "GameManager")
                      .Method("OnFocusChanged", &GameManager::OnFocusChanged);

std::string Amount(double value) { return FormatNumber(value); }
// The paytable's "3X" stands out in yellow before the pay.
std::string ThreeOf(double payout) { return "<color=yellow>3X </color>" + Amount(payout); }

// The cast matters: std::toupper is undefined for negative values other than EOF, which a plain
// char can hold.
std::string Upper(std::string text) {
    for (char& letter : text) letter = char(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

} // namespace

void GameManager::Write(std::string_view key, std::string text) const {
    if (Label* label = m_UIManager->GetText(key)) label->SetText(text);
}

void GameManager::BindBetButtons(const std::vector<double>& bets, std::function<void(int)> choose) {
    for (int index = 0; index < std::ssize(m_Bet_Buttons); ++index) {
        Button& button = *m_Bet_Buttons[index];
        // Binding again must drop the earlier listener, or one press would also choose through the
        // old callback. Buttons left without a bet lose theirs too.
        button.onClick.Clear();
        const bool shown = index < std::ssize(bets);
        button.GetNode().SetActive(shown);
        if (!shown) continue;
        if (Label* text = button.GetNode().GetInChildren<Label>(Search::All)) text->SetText(Amount(bets[index]));
        // The row stays open on a choice: only the Bet button and a spin put it away.
        button.onClick.Add(this, [choose, index] { choose(index); });
    }
    // Bets beyond the last button get none, so with 8 bets and 6 buttons the row is fitted for 6.
    FitBetPanel(int(std::min(bets.size(), m_Bet_Buttons.size())));
}

void GameManager::FitBetPanel(int shown) {
    Node* panel = m_UIManager->GetSceneObject("Bet_Panel");
    if (!panel || m_Bet_Buttons.size() < 2 || shown <= 0) return;
    // Measured on the first fit only, because the code below moves the buttons and resizes the
    // panel. With six buttons 126 apart in a 780 panel, the ends come to 780 - 756 = 24.
    if (!betRow) {
        const float pitch = m_Bet_Buttons[1]->GetNode().Position().x - m_Bet_Buttons[0]->GetNode().Position().x;
        betRow = BetRow{.pitch = pitch, .ends = panel->Size().x - pitch * float(m_Bet_Buttons.size())};
    }
    for (int index = 0; index < shown; ++index) {
        Node& button = m_Bet_Buttons[std::size_t(index)]->GetNode();
        // Offsets are symmetric about zero: four buttons at a pitch of 126 stand at -189, -63, 63
        // and 189, and the panel becomes 528 wide.
        button.SetPosition({(float(index) - float(shown - 1) / 2) * betRow->pitch, button.Position().y});
    }
    panel->SetWidth(betRow->pitch * float(shown) + betRow->ends);
}

void GameManager::CloseBetPanel() const {
    if (Node* panel = m_UIManager->GetSceneObject("Bet_Panel")) panel->SetActive(false);
}

void GameManager::WritePay(std::string_view key, std::string text) {
    Label* label = m_UIManager->GetText(key);
    if (!label) return;
    // try_emplace leaves an existing entry alone, so later writes cannot replace the scene's text
    // with a computed one.
    sceneTexts.try_emplace(std::string(key), label->GetText());
    label->SetText(text);
}

// Every fill starts from the scene's texts: a symbol that the server's latest paytable no longer names shows no figure
// of an earlier one, at this bet or any other.
void GameManager::SetBetMultiplier(double bet, const Features& features, const std::vector<PaySymbol>& symbols) {
    for (const auto& [key, text] : sceneTexts)
        if (Label* label = m_UIManager->GetText(key)) label->SetText(text);
    // The mixtures pay what the server's mixtures do, whichever symbols its paytable names.
    const AnyPayouts& any = features.anyPayouts;
    // Combo keys show money and the "Pay_" keys show multiples of the bet: at a bet of 2 with
    // sevens at 3, "Any7" gets 6 and "Pay_Any_7" gets 3.
    WritePay("Any", Amount(bet * any.defaults));
    WritePay("Any7", Amount(bet * any.sevens));
    WritePay("AnyBar", Amount(bet * any.bars));
    WritePay("Pay_Any_7", "Any " + ThreeOf(any.sevens));
    WritePay("Pay_Any_Bar", ThreeOf(any.bars));
    WritePay("Pay_Any_Symbols", "Any " + ThreeOf(any.defaults));
    WritePay("RespinsRange", fmt::format("{}~{}", features.respin.min, features.respin.max));
    // The blank comes first and pays nothing.
    for (std::size_t index = 1; index < symbols.size(); ++index) {
        const PaySymbol& symbol = symbols[index];
        // Upper-casing makes the match ignore case, but the whole name must agree. An unmatched
        // name writes nothing, and of two entries with the same name the later one stays.
        const std::string name = Upper(symbol.name);
        const std::string three = ThreeOf(symbol.payout);
        if (name == "777") {
            WritePay("Tripple7Combo", Amount(bet * symbol.payout));
            WritePay("Pay_Tripple_7", three);
        } else if (name == "77") {
            WritePay("Double7Combo", Amount(bet * symbol.payout));
            WritePay("Pay_Double_7", three);
        } else if (name == "7") {
            WritePay("Single7Combo", Amount(bet * symbol.payout));
            WritePay("Pay_Single_7", three);
        } else if (name == "BAR/BAR") {
            WritePay("DoubleBarCombo", Amount(bet * symbol.payout));
            WritePay("Pay_Double_Bar", three);
        } else if (name == "BAR") {
            WritePay("SingleBarCombo", Amount(bet * symbol.payout));
            WritePay("Pay_Single_Bar", three);
        } else if (name == "DOUBLE+") {
            WritePay("DoubleDollar", Amount(bet * symbol.payout));
            WritePay("Pay_Dollar_Description", symbol.description);
        } else if (name == "ADD") {
            WritePay("SingleDollar", Amount(bet * symbol.payout));
        } else if (name == "10X") {
            WritePay("Pay_X_Description", symbol.description);
        } else if (name == "RESPIN") {
            WritePay("Pay_Respin_Description", symbol.description);
        }
    }
}

void GameManager::ShowAutoSpinCount() const { Write("TotalAutoSpin", std::to_string(AutoSpin_Count)); }

void GameManager::StepAutoSpinCount(bool up) {
    // The bounds are tested before the step, so a press at 10 or at 5 leaves the count as it is.
    if (up && AutoSpin_Count < 10) ++AutoSpin_Count;
    if (!up && AutoSpin_Count > 5) --AutoSpin_Count;
    ShowAutoSpinCount();
}

void GameManager::MaxAutoSpinCount() {
    AutoSpin_Count = 10;
    ShowAutoSpinCount();
}

void GameManager::FreeSpinAction(int count) {
    if (Node* frame = m_UIManager->GetSceneObject("Reel_Ref")) frame->Require<Image>().SetColor(Rgb(0xffff00));
    if (Node* panel = m_UIManager->GetSceneObject("FreeSpin_Panel")) panel->SetActive(true);
    ShowFreeSpinsLeft(count);
}

void GameManager::ShowFreeSpinsLeft(int left) { Write("FreeSpinCount", std::to_string(left)); }

void GameManager::FreeSpinStopAction() {
    // Undoes both changes of FreeSpinAction; the count's text stays until the next respin run
    // overwrites it.
    if (Node* frame = m_UIManager->GetSceneObject("Reel_Ref")) frame->Require<Image>().SetColor(Color::White);
    if (Node* panel = m_UIManager->GetSceneObject("FreeSpin_Panel")) panel->SetActive(false);
}

} // namespace Platform::Games::SL_TOVU
