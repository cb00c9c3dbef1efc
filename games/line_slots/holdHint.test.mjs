// The spin button of a slot without an auto-spin button says "HOLD FOR AUTO" by it, in a hint wider than the button.
// In every shape of window a player brings, that hint keeps as far in from each of the window's edges as the bar's
// buttons keep from its sides, clear of the bar's other buttons and readouts, and the spin and turbo stand whole.
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { BAR_CONTROLS, barMargin } from "../../kit/line_slot/player.mjs";
import { assert, EDGE_WINDOWS, launch, test } from "../../tests/support/game.mjs";

const WINDOWS = EDGE_WINDOWS;
const HOLDS_FOR_AUTO = ["SL_KANU", "SL_KAPI", "SL_MIVA", "SL_NAVO", "SL_OKRU", "SL_PINWE", "SL_QUZA"];
// The bar's other readouts and buttons.
const NEIGHBOURS = BAR_CONTROLS.filter((name) => name !== "AutoSpin" && name !== "Spin");
const overlap = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
const shown = ({ x, y, width, height }) => [x, y, width, height].map(Math.round).join(", ");

test("the table holds every line slot whose spin button holds for auto spin", () => {
  const folder = path.dirname(new URL(import.meta.url).pathname);
  const holding = readdirSync(folder, { withFileTypes: true })
    .filter((entry) => entry.isDirectory())
    .filter((entry) =>
      readdirSync(path.join(folder, entry.name))
        .filter((file) => /\.(cpp|h)$/.test(file))
        .some((file) => /holdsForAutoSpin\s*=\s*true/.test(readFileSync(path.join(folder, entry.name, file), "utf8"))),
    )
    .map((entry) => entry.name)
    .sort();
  assert.deepEqual(holding, HOLDS_FOR_AUTO);
});

for (const code of HOLDS_FOR_AUTO) {
  test(`${code}: the spin's hold hint keeps the bar's margin from every edge of every shape of window`, async (t) => {
    const game = await launch(t, code);
    assert.match(await game.text("Spin/Hint"), /^HOLD\b.*\bAUTO$/s);
    const faults = [];
    for (const [width, height] of WINDOWS) {
      await game.resize(width, height);
      await game.step(2);
      const window = `${width}x${height}`;
      for (const name of ["Spin/Hint", "Spin", "Turbo"]) {
        assert.ok(await game.visible(name), `${name} shows in ${window}`);
        const { x, y, width: w, height: h } = (await game.node(name)).box;
        const margin = name === "Spin/Hint" ? barMargin(width, height) : 0;
        if (x < margin || y < margin || x + w > width - margin || y + h > height - margin)
          faults.push(`${name} in ${window}: ${shown({ x, y, width: w, height: h })}`);
      }
      const hint = (await game.node("Spin/Hint")).box;
      for (const name of NEIGHBOURS) {
        if (!(await game.visible(name))) continue;
        const box = (await game.node(name)).box;
        if (overlap(hint, box)) faults.push(`the hint over ${name} in ${window}: ${shown(hint)} / ${shown(box)}`);
      }
    }
    assert.deepEqual(faults, []);
  });
}
