#include "kit/buffer_reels/SymbolCard.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

TEST(SymbolCard, TellsTheScatterAndTheWildInWordsAndEveryOtherSymbolByItsPays) {
    Slot::GameConfig config;
    config.reelCount = 3;
    config.symbols = {{.id = 0, .multipliers = {10, 0, 2}},
                      {.id = 1, .multipliers = {5}, .isWild = true},
                      {.id = 2, .multipliers = {5}, .isScatter = true},
                      {.id = 3, .isWild = true, .isScatter = true},
                      {.id = 4}};
    const BufferRow::SymbolCardTexts texts{.scatter = "Scatter.", .wild = "Wild.", .lines = {.pattern = "{0}: {1}"}};
    const struct {
        int id;
        Slot::CardContent card;
    } cases[] = {
        // An id that the init does not list opens an empty sentence.
        {9, {.text = "", .isProse = true}},
        {1, {.text = "Wild.", .isProse = true}},
        {2, {.text = "Scatter.", .isProse = true}},
        // A scatter that is wild as well is told as the scatter.
        {3, {.text = "Scatter.", .isProse = true}},
        // The pays at the bet, from the init's reel count down; a symbol without pays has an empty list.
        {0, {.text = "3: 20\n1: 4"}},
        {4, {.text = ""}},
    };
    for (const auto& [id, card] : cases) {
        const Slot::CardContent shown = BufferRow::SymbolCard(config, id, 2, texts);
        EXPECT_EQ(shown.text, card.text) << id;
        EXPECT_EQ(shown.isProse, card.isProse) << id;
        EXPECT_FALSE(shown.isUnknown) << id;
    }
}

TEST(SymbolCard, CountsFromFiveReelsWhereTheInitNamesNoneAndWritesThePaysInTheGamesFormat) {
    Slot::GameConfig config;
    config.reelCount = 0;
    config.symbols = {{.id = 0, .multipliers = {8, 0, 1}}};
    EXPECT_EQ(BufferRow::SymbolCard(config, 0, 0.5, {}).text,
              "<color=#FFC700>X5</color>   4\n<color=#FFC700>X3</color>   0.5");
    EXPECT_EQ(BufferRow::SymbolCard(config, 0, 0.5, {.lines = {.longestLast = true, .listsZeroPays = true}}).text,
              "5   0.5\n4   0\n3   4");
}

} // namespace
} // namespace Kit
