// The line slots whose every round, the ones that auto spin starts by itself too, plays the spin button's sound as its
// reels start.
import { sentOf } from "../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const [code, before = []] of [
  ["SL_TRUV"],
  ["SL_MUFR", ["AutoCount/Plus"]],
  ["SL_TRAX"],
  ["SL_KOTI"],
  ["SL_PAVU"],
  ["SL_ZIPA"],
  ["SL_XOJU"],
  ["SL_ZOKE"],
  ["SL_WUPE"],
  ["SL_PAFO"],
  ["SL_VUQI"],
  ["SL_GOKI"],
  ["SL_QOJE"],
]) {
  test(`${code}: a round that auto spin starts by itself plays the spin button's sound`, async (t) => {
    const game = await launch(t, code);
    for (let round = 0; round < 4; round++) game.server.force("loss");
    for (const tap of before) await game.tap(tap);
    await game.tap("AutoSpin");
    await game.until(() => sentOf(game, "SPIN").length === 1, { within: 10 });
    const from = game.sounds.length;
    await game.until(() => sentOf(game, "SPIN").length === 2, { within: 15 });
    const clips = game.sounds.slice(from).map(({ clip }) => clip);
    assert.equal(clips.filter((clip) => clip === "spin").length, 1, clips.join());
    await game.tap("AutoSpinStop");
    await game.rest();
  });
}
