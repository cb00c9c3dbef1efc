// What the quit question sounds as the menu's quit entry opens it, as its NO closes it and as its YES leaves: each game
// clicks where its interface does, and no more.
import { assert, test } from "../../tests/support/game.mjs";
import { open } from "../../kit/slot_manager/scenarios.mjs";

// The game, its button sound, and how many of them the entry, the NO and the YES make.
const rows = [
  ["SL_BUVI", "uiButton", [2, 1, 1]],
  ["SL_KOJY", "uiButton", [2, 1, 1]],
  ["SL_QERN", "uiButton", [2, 1, 1]],
  ["SL_FUVI", "uiButton", [2, 1, 1]],
  ["SL_ZEXA", "betButton", [0, 0, 0]],
  ["SL_QEJU", "uiButton", [1, 1, 0]],
];

for (const [code, click, expected] of rows) {
  test(`${code}: the quit question's entry, NO and YES click ${expected.join(", ")} times`, async (t) => {
    const game = await open(t, code);
    const clicks = async (tap) => {
      const mark = game.sounds.length;
      await tap();
      await game.frames(2);
      return game.sounds.slice(mark).filter(({ clip }) => clip === click).length;
    };
    const heard = [];
    await game.tap("SettingsOpen");
    await game.step(0.5);
    heard.push(await clicks(() => game.tap("SettingsPanel/gameQuitButton")));
    await game.step(0.5);
    heard.push(await clicks(() => game.tap("QuitPopup/No")));
    assert.equal(await game.visible("QuitPopup"), false);
    await game.back();
    await game.step(0.8);
    heard.push(await clicks(() => game.tap("QuitPopup/Yes")));
    assert.deepEqual(heard, expected);
    await game.untilLeft();
  });
}
