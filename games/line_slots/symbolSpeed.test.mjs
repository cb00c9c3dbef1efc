// A winning symbol's frames, each shown for (its frames / 24 / the game's speed) seconds: the speed that each line
// slot gives its cells' frame animation, where a cell's animator keeps the speed it was built with (5) unless the game
// sets another as it loads the symbol's frames.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { litCells, near, spin } from "../../kit/line_slot/player.mjs";

// [code, the symbol's frames by id (the bundle's sequences), the speed by id]
for (const [code, framesOf, speedOf, { rows = 3, reels = 5, outcome = "one line" } = {}] of [
  ["SL_MUFR", (id) => (id < 9 ? 16 : 30), () => 5],
  ["SL_NUXO", (id) => (id < 8 ? 16 : 30), () => 5],
  ["SL_WUPE", (id) => (id < 9 ? 16 : 30), () => 5],
  ["SL_PAVU", (id) => (id < 6 ? 16 : 20), () => 5],
  ["SL_ZOKY", (id) => (id < 4 ? 16 : 20), () => 5],
  ["SL_ROMIX", () => 20, () => 5, { rows: 5, reels: 3 }],
  ["SL_ZOXI", (id) => (id < 12 ? 16 : 24), () => 5],
  // Its own table: a frame lasts 1.5 of a 24th of a second, the goat's a 24th, the mixed symbol's its frames over 240.
  ["SL_MIVA", () => 24, (id) => (id === 6 ? 24 : id === 11 ? 10 : 16), { reels: 3, outcome: "three alike" }],
]) {
  test(`${code}: a winning symbol shows each of its frames for its frames over 24 times its speed of a second`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    await spin(game, outcome);
    await game.rest();
    const [lit] = await litCells(game, { rows, reels });
    assert.ok(lit, "no cell is lit");
    const [row, reel] = lit.split(",");
    const symbol = `Window/Reel${reel}/Cell${row}/Symbol`;
    const frame = async () => (await game.node(symbol)).frame;
    const from = await frame();
    await game.until(async () => (await frame()) !== from, { every: 1 / 240 });
    const id = Number((await game.node(symbol)).sprite.match(/^symbol\/(\d+)/)[1]);
    const frames = framesOf(id);
    const first = await frame();
    const steps = 3;
    const took = await game.timeUntil(async () => (await frame()) === (first + steps) % frames, { every: 1 / 240 });
    near(took / steps, frames / 24 / speedOf(id), 0.01);
  });
}
