// The slots whose session hears the window's focus and pause, and whose interface manager hears them too: the
// interface logs each change, and a minute away by the window ends the link.
import { assert, launch, test } from "../tests/support/game.mjs";

for (const code of ["SL_VUNO", "SL_SV", "SL_JAVU"])
  test(`${code}: the window's focus and a minimize are logged by the interface manager, and a minute away ends the link`, async (t) => {
    const game = await launch(t, code);
    await game.step(0.5);
    const from = game.log.length;
    for (const report of [
      () => game.focus(false),
      () => game.focus(true),
      () => game.minimize(true),
      () => game.minimize(false),
    ]) {
      await report();
      await game.step(0.5);
    }
    assert.deepEqual(
      game.log
        .slice(from)
        .map(({ text }) => text)
        .filter((text) => text.startsWith("[UIManager] Focus")),
      [0, 1, 0, 1].map((value) => `[UIManager] Focus changed: ${value} (focused: ${value === 1})`),
    );
    await game.focus(false);
    await game.step(61);
    assert.ok(
      game.log.some(({ text }) => text.includes("Background timeout")),
      "the link is closed for the time away",
    );
  });
