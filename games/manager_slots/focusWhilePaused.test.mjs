// The window's focus and pause come to the interface manager as one: the game is in front only while it has focus and
// is not paused. Focus back while still minimized keeps it silent and away, and a minute minimized ends the link as a
// minute without focus does.
import { assert, test } from "../../tests/support/game.mjs";
import { open } from "../../kit/slot_manager/scenarios.mjs";

for (const code of ["SL_ZEXA", "SL_FUVI"]) {
  test(`${code}: focus back while still minimized keeps the game silent and away until it is restored`, async (t) => {
    const game = await open(t, code);
    const music = async () =>
      (await game.playing()).filter(({ clip }) => clip === "music").some(({ volume }) => volume > 0);
    const from = game.log.length;
    const heard = [];
    for (const report of [
      () => game.focus(false),
      () => game.minimize(true),
      () => game.focus(true),
      () => game.minimize(false),
    ]) {
      await report();
      await game.step(0.5);
      heard.push(await music());
    }
    assert.deepEqual(heard, [false, false, false, true]);
    assert.deepEqual(
      game.log
        .slice(from)
        .filter(({ text }) => text.startsWith("[UIManager] Focus"))
        .map(({ text }) => text),
      [0, 0, 0, 1].map((value) => `[UIManager] Focus message ${value}, focused: ${value === 1}`),
    );
  });

  test(`${code}: a minute minimized closes the link, with the disconnection popup`, async (t) => {
    const game = await open(t, code);
    await game.minimize(true);
    await game.step(59);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.step(2.5);
    await game.minimize(false);
    await game.step(0.5);
    assert.equal(await game.visible("DisconnectPopup"), true);
    assert.equal(game.server.world.host.sessions.size, 0);
  });
}
