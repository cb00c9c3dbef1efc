// A turning strip passes its loop over and over, each pass from the top to the bottom in the same time along the
// game's own curve: the flash of the template unless the game names another. The flash, with its default legs, runs
// straight through a pass, as the linear curve does.
import { test } from "../../tests/support/game.mjs";
import { CURVES, checkLoopCurve } from "../../tests/support/loopFit.mjs";
import { open } from "../../kit/slot_manager/scenarios.mjs";

// The flash, with its default legs, is the linear curve itself.
const curves = { flash: CURVES.linear, linear: CURVES.linear, "out-quad": CURVES["out-quad"] };

// [code, the curve of its main reels' loop, the seconds of one pass, whether its reels turn before the answer]
for (const [code, curve, seconds, beforeAnswer = true] of [
  ["SL_QERN", "flash", 0.27],
  ["SL_FUVI", "flash", 0.27],
  ["SL_BUVI", "flash", 0.27],
  ["SL_KOJY", "flash", 0.27],
  ["SL_WERN", "flash", 0.27],
  ["SL_ZEXA", "flash", 0.3],
  // Its reels set off once the answer is in, and turn on for a second after the last one has started.
  ["SL_DAKU", "linear", 0.3, false],
  ["SL_QEJU", "out-quad", 0.2],
]) {
  test(`${code}: a turning strip passes its loop every ${seconds} s, ${curve}`, async (t) => {
    const game = await open(t, code);
    if (beforeAnswer) game.server.fault("request", { delay: 3000, times: 1 });
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(beforeAnswer ? 0.8 : 0.15);
    const ys = [];
    for (let frame = 0; frame < 72; frame++, await game.frames(1)) ys.push((await game.node("Reels/Reel0")).position.y);
    checkLoopCurve(ys, curve, seconds, curves);
    await game.rest();
  });
}
