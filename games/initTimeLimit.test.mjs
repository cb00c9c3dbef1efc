// A start whose init never comes: the interface's watchdog gives up after 20 s of game time with the critical
// "Connection Error", whose button leaves the game.
import { assert, launch, test } from "../tests/support/game.mjs";

const GAMES = ["SL_QADO", "SL_RG", "SL_ZUNO", "SL_VOZU", "SL_WUXA"];

for (const code of GAMES)
  test(`${code}: without an init in 20 s the start says it timed out, and its button leaves`, async (t) => {
    const game = await launch(t, code);
    await game.leave();
    game.server.fault("game:init", { silence: true, times: 1 });
    await game.enter({ ready: false });
    const started = game.time;
    await game.untilVisible("ErrorPopup", { within: 25, every: 0.1 });
    const waited = game.time - started;
    assert.ok(waited > 19 && waited < 20.5, `the popup came after ${waited} s`);
    assert.equal(
      await game.text("ErrorPopup"),
      "Connection Error Initialization timed out. Please check your connection. Exit Game",
    );
    await game.tap("ErrorPopup/Ok");
    await game.untilLeft();
  });
