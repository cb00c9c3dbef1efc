// The card of a tapped symbol stays open through a spin where it opened, beside the place of its cell in the reels'
// window, while the cell's strip scrolls away under it; it moves with the reels when the window changes shape.
import { assert, PORTRAIT, test } from "../../tests/support/game.mjs";
import { open } from "../../kit/slot_manager/scenarios.mjs";

const centre = ({ box }) => ({ x: box.x + box.width / 2, y: box.y + box.height / 2 });
const near = (actual, expected, what) =>
  assert.ok(
    Math.abs(actual.x - expected.x) < 1 && Math.abs(actual.y - expected.y) < 1,
    `${what}: ${JSON.stringify(actual)} for ${JSON.stringify(expected)}`,
  );

// The coin-whirl slot's blanks open no card.
async function opening(game) {
  for (const row of [0, 1, 2]) {
    const cell = `Reel1/Cell${row}`;
    await game.tap(cell);
    if (await game.visible("SymbolInfoCard")) return cell;
  }
  assert.fail("no cell of the second reel opens a card");
}

for (const code of ["SL_QERN", "SL_FUVI", "SL_BUVI", "SL_KOJY", "SL_WERN", "SL_ZEXA"]) {
  test(`${code}: an open card stands where it opened while its cell's strip scrolls`, async (t) => {
    const game = await open(t, code);
    const cell = await opening(game);
    const opened = centre(await game.node("SymbolInfoCard"));
    const cellAtRest = centre(await game.node(cell));
    await game.tap("Spin");
    await game.step(0.4);
    assert.notEqual(centre(await game.node(cell)).y, cellAtRest.y, "the strip scrolls");
    assert.equal(await game.visible("SymbolInfoCard"), true);
    near(centre(await game.node("SymbolInfoCard")), opened, "the card");
    await game.rest();

    // Upright, the reels stand elsewhere and the card goes with them, beside its cell as it would open there.
    const again = await opening(game);
    const offset = async () => {
      const [card, symbol] = [centre(await game.node("SymbolInfoCard")), centre(await game.node(again))];
      return { x: card.x - symbol.x, y: card.y - symbol.y };
    };
    await game.resize(...PORTRAIT);
    await game.step(0.5);
    assert.equal(await game.visible("SymbolInfoCard"), true);
    const followed = await offset();
    await game.tap(again);
    await game.tap(again);
    near(followed, await offset(), "upright");
  });
}
