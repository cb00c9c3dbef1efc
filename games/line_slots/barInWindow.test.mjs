// The bar's readouts and buttons (balance, bets, lines and their steppers, win, max bet, the bet's steppers, auto spin,
// turbo, spin) stand whole inside every shape of window a player brings, captions and all, and keep as far in from the
// window's sides as the menu does, so that none is jammed against the glass.
import { gameFolders } from "../../tools/lib/repository.mjs";
import { BAR_CONTROLS, barMargin } from "../../kit/line_slot/player.mjs";
import { assert, EDGE_WINDOWS, launch, test } from "../../tests/support/game.mjs";
import { LINE_SLOTS } from "../../tests/support/lineSlots.mjs";

const WINDOWS = EDGE_WINDOWS;
const BAR = BAR_CONTROLS;

test("the table holds every line slot", () => {
  const folders = [...gameFolders()].filter(([, folder]) => folder.startsWith("games/line_slots/"));
  assert.deepEqual(LINE_SLOTS, folders.map(([code]) => code).sort());
});

for (const code of LINE_SLOTS) {
  test(`${code}: the bar's readouts and buttons stand whole inside every shape of window, clear of its sides`, async (t) => {
    const game = await launch(t, code);
    const outside = [];
    let shown = 0;
    for (const [width, height] of WINDOWS) {
      await game.resize(width, height);
      await game.step(2);
      for (const path of await game.offscreen()) outside.push(`${path} in ${width}x${height}`);
      for (const name of BAR) {
        if (!(await game.visible(name))) continue;
        shown += 1;
        const { x, y, width: w, height: h } = (await game.node(name)).box;
        const margin = barMargin(width, height);
        if (x < margin || y < 0 || x + w > width - margin || y + h > height)
          outside.push(`${name} in ${width}x${height}: ${[x, y, w, h].map(Math.round).join(", ")}`);
      }
    }
    assert.ok(shown >= 4 * WINDOWS.length, `the bar shows its balance, bet, win and turbo (${shown} seen)`);
    assert.deepEqual(outside, []);
  });
}
