// The window's focus and a minimize reach the interface manager, which logs each change with what it makes of it
// before it silences or sounds the game and tells the session.
import { musicVolume } from "../../kit/slot_client/player.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

const near = (actual, expected, slack) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
const isLinked = ({ server }) => server.world.host.sessions.size > 0;

/** The focus lines that the interface logs over these window reports, each after half a second. */
async function focusLines(game, reports) {
  const from = game.log.length;
  for (const report of reports) {
    await report();
    await game.step(0.5);
  }
  return game.log
    .slice(from)
    .map(({ text }) => text)
    .filter((text) => text.startsWith("[UIManager] Focus"));
}
const line = (value) => `[UIManager] Focus changed: ${value} (focused: ${value === 1})`;

for (const code of ["SL_ROJA", "SL_QOWE", "SL_QOVI"]) {
  test(`${code}: the window's focus and a minimize are logged by the interface manager`, async (t) => {
    const game = await launch(t, code);
    await game.step(0.5);
    assert.deepEqual(
      await focusLines(game, [
        () => game.focus(false),
        () => game.focus(true),
        () => game.minimize(true),
        () => game.minimize(false),
      ]),
      [0, 1, 0, 1].map(line),
    );
    // Focus that comes and goes while the window is minimized is told as away each time.
    assert.deepEqual(
      await focusLines(game, [
        () => game.minimize(true),
        () => game.focus(false),
        () => game.focus(true),
        () => game.minimize(false),
      ]),
      [0, 0, 0, 1].map(line),
    );
  });

  test(`${code}: a minimize of 59 s keeps the link, and one of 60 s ends it then`, async (t) => {
    const game = await launch(t, code);
    await game.step(0.5);
    await game.minimize(true);
    await game.step(59);
    await game.minimize(false);
    await game.step(2);
    assert.equal(isLinked(game), true, "back after 59 s");
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.minimize(true);
    near(await game.timeUntil(() => !isLinked(game), { within: 65, every: 0.25 }), 60, 1.1);
  });
}

// SL_QOVI's own scenarios hold its silence while minimized.
for (const code of ["SL_ROJA", "SL_QOWE"])
  test(`${code}: minimized, the game stays silent through a focus that comes and goes, and sounds again as the window is back`, async (t) => {
    const game = await launch(t, code);
    await game.step(0.5);
    const heard = await musicVolume(game);
    assert.ok(heard > 0);
    for (const [report, volume] of [
      [() => game.minimize(true), 0],
      [() => game.focus(false), 0],
      [() => game.focus(true), 0],
      [() => game.minimize(false), heard],
    ]) {
      await report();
      await game.step(0.2);
      assert.equal(await musicVolume(game), volume, String(report));
    }
  });

for (const code of ["SL_ROJA", "SL_QOWE", "SL_QOVI"])
  test(`${code}: a machine asleep minimized for exactly a minute wakes without its link; one that slept less keeps it`, async (t) => {
    for (const [seconds, linked] of [
      [59.9, true],
      [60, false],
    ]) {
      const game = await launch(t, code);
      await game.step(0.5);
      await game.minimize(true);
      await game.suspend(seconds);
      await game.minimize(false);
      await game.step(1);
      assert.equal(isLinked(game), linked, `${seconds} s`);
      assert.equal(await game.visible("DisconnectPopup"), !linked, `${seconds} s`);
    }
  });
