// The window's focus and a minimize reach the interface manager, which logs each change with what it makes of it
// before it silences or sounds the game and tells the session.
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const code of ["SL_ROJA", "SL_QOWE", "SL_QOVI"])
  test(`${code}: the window's focus and a minimize are logged by the interface manager`, async (t) => {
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
  });
