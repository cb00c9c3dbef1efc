// The line slots whose reel opens on pictures drawn at random tell of it once, as the game opens, before the link is
// set up; a round played after it says nothing more of it. The first init draws every cell anew, from the first so
// many of the symbols.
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

for (const [code, rows, drawnFrom] of [
  ["SL_ZIPA", 3, 6],
  ["SL_NAVO", 3, 6],
  ["SL_KANU", 4, 13],
]) {
  test(`${code}: the first init shows start symbols drawn from the first ${drawnFrom} alone`, async (t) => {
    const ids = [];
    for (let open = 0; open < 3; open++) {
      const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
      const reels = code === "SL_NAVO" ? 3 : 5;
      for (let reel = 0; reel < reels; reel++)
        for (let row = 0; row < rows; row++) {
          const { sprite } = await game.node(`Window/Reel${reel}/Cell${row}/Symbol`);
          ids.push(Number(String(sprite).split("/").at(-1)));
        }
      await game.close();
    }
    assert.ok(
      ids.every((id) => id >= 0 && id < drawnFrom),
      `${ids}`,
    );
  });
}
