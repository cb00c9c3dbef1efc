// The line slots whose reel opens on pictures drawn at random tell of it once, as the game opens, before the link is
// set up; a round played after it says nothing more of it.
import { assert, launch, test } from "../../tests/support/game.mjs";

const shuffled = "Script executing in edit mode";

for (const code of ["SL_NAVO", "SL_KANU"]) {
  test(`${code}: the opening reel's shuffle is logged once, before the link is set up`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    const logged = game.log.map(({ text }) => text);
    const shuffles = logged.flatMap((text, index) => (text === shuffled ? [index] : []));
    assert.equal(shuffles.length, 1);
    assert.ok(shuffles[0] < logged.indexOf("Setup socket manager"));
    await game.play("loss");
    assert.equal(game.log.filter(({ text }) => text === shuffled).length, 1);
  });
}
