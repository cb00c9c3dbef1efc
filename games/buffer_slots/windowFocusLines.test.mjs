// Where the window's focus and pause reach the interface manager, it logs each change before it tells the session;
// the pick-bonus slot hears only the host's message, so that the window's own reports leave the log and the link alone.
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const [code, heard] of [
  ["SL_KOMZ", true],
  ["SL_ZEKU", true],
  ["SL_MIXO", true],
  ["SL_LOFA", false],
])
  test(`${code}: the window's focus and a minimize are ${heard ? "logged by the interface manager" : "not heard"}`, async (t) => {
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
      heard ? [0, 1, 0, 1].map((value) => `[UIManager] Focus changed: ${value} (focused: ${value === 1})`) : [],
    );
    await game.focus(false);
    await game.step(61);
    assert.equal(await game.visible("DisconnectPopup"), heard, "a minute away by the window ends the link");
  });
