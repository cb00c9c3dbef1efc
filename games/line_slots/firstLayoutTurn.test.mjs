// The line slots whose orientation applies the first size at once, without its wait, still turn or fit into it over
// their own turning time, from the stage as the scene stands (the upright window's rows are in games/firstLayoutTurn).
import { checkFirstTurnIntoPortrait, enterIn } from "../../kit/orientation/scenarios.mjs";
import { near } from "../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

const GAMES = [
  ["SL_NIRA", 0.2],
  ["SL_QULA", 0.2],
  ["SL_DOXU", 0.5],
  ["SL_VUXO", 0.5],
];

/** The canvas's scale as the stage shows it: its height on screen over its own, or its width once it stands turned. */
async function stageScale(game) {
  const { box, size, rotation } = await game.node("OC/Stage");
  return Math.abs(rotation) > 45 ? box.width / size.y : box.height / size.y;
}

// The first size is applied as every later one: a square window counts as upright and turns the stage too, and a wide
// one, which turns nothing, fits its scale over the same time. The fit ends where the size's own match puts it.
for (const [code, seconds] of GAMES) {
  test(`${code}: entered in a square window, the stage turns upright over ${seconds} s`, async (t) => {
    const game = await launch(t, code);
    await checkFirstTurnIntoPortrait(game, [1000, 1000], seconds);
    near(await stageScale(game), Math.min(1000 / 1920, 1000 / 1080), 0.002);
  });

  test(`${code}: entered in a wide window, the stage fits over ${seconds} s without a turn, to the window's height`, async (t) => {
    const game = await launch(t, code);
    const shown = await enterIn(game, [2400, 1080], "OC/Stage");
    const fitted = async () => Math.abs((await stageScale(game)) - 1) < 0.0005;
    await game.frames(1);
    assert.equal(await fitted(), false, "fitted at once");
    await game.until(fitted, { within: 3, every: 0 });
    near(game.time - shown, seconds, 0.05);
    await game.rest();
    assert.equal((await game.node("OC/Stage")).rotation, 0);
    near(await stageScale(game), 1, 0.0005);
  });
}
