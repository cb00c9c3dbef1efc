import { assert, launch, test } from "../../tests/support/game.mjs";

// Every init at rest draws a fresh start grid from the init's symbols, leaving out those that only the server's
// answers place: the wild and the scatter, or a game's own pair.
const games = [
  { code: "SL_KOMZ", leftOut: [11, 12] },
  { code: "SL_ZEKU", leftOut: [8, 9] },
  { code: "SL_LOFA", leftOut: [6, 9] },
  { code: "SL_MIXO", leftOut: [2, 3] },
];

for (const { code, leftOut } of games) {
  test(`${code}: the start grid is drawn from every symbol of the init but ${leftOut.join(" and ")}`, async (t) => {
    const game = await launch(t, code);
    const init = game.server.session.game.rules.init(game.server.session);
    const count = init.uiData.paylines.symbols.length;
    const seen = new Set();
    for (let draw = 0; draw < 20; draw++) {
      if (draw) {
        game.server.push("game:init", JSON.stringify(init));
        await game.step(0.2);
      }
      for (let reel = 0; reel < 5; reel++)
        for (let row = 0; row < 3; row++)
          seen.add(Number((await game.node(`Reel${reel}/Row${row}`)).sprite.split("/")[1]));
    }
    const expected = [...Array(count).keys()].filter((id) => !leftOut.includes(id));
    assert.deepEqual(
      [...seen].sort((a, b) => a - b),
      expected,
    );
  });
}
