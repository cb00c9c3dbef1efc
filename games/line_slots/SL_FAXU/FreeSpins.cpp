// The almanac's free spins: the book that announces a run and draws its symbol, and the reels that the symbol fills
// after each free spin. The run goes by the server's count.

#include "AlmanacSlot.h"

namespace Platform::Games::SL_FAXU {
namespace {

/// So many reels must show the book's symbol before it fills them: fewer for the rarer symbols.
int ReelsToFill(int symbol) { return symbol <= 4 ? 3 : symbol <= 8 ? 2 : 1; }

} // namespace

void AlmanacSlot::BuildFreeSpinScene() {
    Node& book = Group(*features, "FreeSpinBook");
    scene.FSBook_Object = book;
    Backdrop(book, "Shade");
    Node& page = Group(book, "Page", {Anchor::Center, {0, 20}, {1200, 860}});
    page.Add<PointerEvents>();
    Image& closed = Picture(page, "Closed", {.size = {420, 420}, .sprite = "book/closed"});
    scene.BookAnimation = ImageAnimation::On(closed, Frames::Named("book"), false);
    Node& inside = Group(page, "InsideBook");
    scene.InsideBook = inside;
    Picture(inside, "Open", {.at = {0, -30}, .size = {980, 760}, .sprite = "book/open"});
    scene.FSBookText_text = Title(inside, "Award", {.at = {0, 350}, .size = {1100, 110}, .fontSize = 84});
    Node& card = Panel(inside, "Card",
                       {.at = {0, -20},
                        .size = {300, 300},
                        .fill = Rgb(0x1e1b4b, 0.92f),
                        .radius = 28,
                        .border = Assets::GetColor("accent"),
                        .borderWidth = 6});
    scene.CardImage = Picture(card, "Symbol", {.size = {250, 250}, .sprite = SymbolSprite(0)});
    Node& caption = Panel(inside, "Caption",
                          {.at = {0, -250},
                           .size = {620, 70},
                           .fill = Rgb(0x1e1b4b, 0.92f),
                           .radius = 35,
                           .border = Assets::GetColor("accent"),
                           .borderWidth = 3});
    Text(caption, "Text", {.size = {580, 50}, .text = "FILLS REELS IN EVERY FREE SPIN", .fontSize = 32});
    inside.SetActive(false);
    book.SetActive(false);

    Node& grid = reels->GetNode();
    Node& splashes = Group(grid, "SplashParent");
    scene.SplashParent = splashes;
    scene.FreespinFill =
        PicturesOverCells(splashes, *reels, {.size = SymbolSize(reels->Options().cell), .sprite = "splash"});
    for (const std::vector<Ref<Image>>& column : scene.FreespinFill)
        for (const Ref<Image>& splash : column) ImageAnimation::On(*splash, Frames::Named("splash"), false);
}

// Also for spins won again during a run, which replay the whole book once the round that won them has ended.
Routine AlmanacSlot::Runs::AnnounceFreeSpins(int spins, int /*extra*/, bool /*retriggered*/) {
    co_await slot.RoundEnd();
    co_await slot.PreFreeSpinSequence(spins, slot.expandingSymbol);
}

Routine AlmanacSlot::PreFreeSpinSequence(int spins, int symbol) {
    controls.FSBoard_Object->SetActive(true);
    scene.FSBook_Object->SetActive(true);
    scene.InsideBook->SetActive(false);
    // The board keeps what it said until the book closes: nothing before the first run, the last count left on a
    // run won again.
    audio->PlayWLAudio("FreeSpin");
    co_await Wait(0.5f);
    scene.BookAnimation->GetNode().SetActive(true);
    scene.BookAnimation->StartAnimation();
    co_await Wait(1);
    scene.BookAnimation->GetNode().SetActive(false);
    scene.FSBookText_text->SetText(fmt::format("You Won {} Free Spins", spins));
    scene.InsideBook->SetActive(true);
    co_await SymbolSwapAnim();
    scene.CardImage->SetSprite(SymbolSprite(symbol));
    co_await Wait(2);
    scene.InsideBook->SetActive(false);
    scene.FSBook_Object->SetActive(false);
    offerButton->SetInteractable(false);
}

Routine AlmanacSlot::SymbolSwapAnim() {
    for (int id = 0; id < reels->Shape().symbols; ++id) {
        scene.CardImage->SetSprite(SymbolSprite(id));
        co_await Wait(0.1f);
    }
}

Routine AlmanacSlot::FreeSpinFillAnim() {
    co_await NextFrame();
    std::set<int> filled;
    for (const Cell cell : reels->CellsOf(expandingSymbol)) filled.insert(cell.reel);
    scene.SplashParent->SetActive(true);
    if (int(filled.size()) < ReelsToFill(expandingSymbol)) co_return;
    for (const int reel : filled) {
        for (int row = 0; row < reels->Options().rows; ++row) {
            Image& splash = *scene.FreespinFill.at(reel).at(row);
            splash.GetNode().SetActive(true);
            ImageAnimation::Of(splash).StartAnimation();
            audio->PlayWLAudio("Wosh");
            co_await Wait(0.2f);
            reels->At({row, reel}).SetSymbol(expandingSymbol);
            co_await Wait(0.1f);
        }
        for (const Ref<Image>& splash : scene.FreespinFill.at(reel)) splash->GetNode().SetActive(false);
    }
}

} // namespace Platform::Games::SL_FAXU
