// The corner of the screen that tells of the link's latency and of full screen, in the slots with a bet history: none
// of them shows a latency, and only the tumbleweed slot an indicator of full screen.
import { assert, launch, test } from "../../tests/support/game.mjs";

const SHOWS_FULLSCREEN = { SL_ROJA: true, SL_QOVI: false, SL_QOWE: false };

for (const [code, fullscreen] of Object.entries(SHOWS_FULLSCREEN)) {
  test(`${code}: no latency at the top of the screen, ${fullscreen ? "and" : "nor"} an indicator of full screen`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    await game.step(3);
    const shown = async () => [
      (await game.visible("Ping")) || (await game.visible("Latency")),
      await game.visible("Expand"),
    ];
    assert.deepEqual(await shown(), [false, fullscreen]);
    await game.member("GameLauncherManager", "OnFullscreenChanged", "1");
    await game.frames(2);
    assert.deepEqual([await game.visible("Shrink"), await game.visible("Expand")], [fullscreen, false]);
  });
}
