// A first init that does not read is logged as an error, and the start-up watch answers it on the next frame with its
// critical popup, in place of the session's own: the player can only leave.
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const code of ["SL_KOMZ", "SL_MIXO", "SL_ZEKU", "SL_LOFA"]) {
  test(`${code}: an unreadable first init ends at once in the start-up watch's popup, whose button leaves`, async (t) => {
    const game = await launch(t, code, {
      ready: false,
      before: (server) => server.fault("game:init", { malformed: true, times: 1 }),
    });
    await game.untilVisible("ErrorPopup", { within: 2 });
    assert.deepEqual(await game.texts("ErrorPopup"), ["Connection Error", "Game failed to initialize.", "Exit Game"]);
    const errors = game.log.filter(({ level }) => level === "error").map(({ text }) => text);
    assert.equal(errors.length, 1, String(errors));
    assert.match(errors[0], /^\[SocketIO\] Init parse failed: /);
    await game.step(0.4);
    await game.tap("ErrorPopup/Ok");
    await game.untilLeft();
  });
}
