// A stop press in a presenter slot's spin ends its least spin time at once: with the answer in, every column lands in
// that frame, under one thud; but never before the last column's first fall from its rest, 0.32 s + 0.665 s in.
import { assert, launch, test } from "../../tests/support/game.mjs";

const thuds = (game, since) => [
  ...new Set(
    game.sounds
      .slice(since)
      .filter(({ clip }) => clip === "reel-stop")
      .map(({ time }) => time),
  ),
];

for (const code of ["SL_JOZA", "SL_ZOWI", "SL_SV"]) {
  test(`${code}: a stop pressed once the answer is in lands every column at the press`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    game.server.force("loss");
    const heard = game.sounds.length;
    await game.tap("Spin");
    await game.step(1.2);
    await game.tap("Stop");
    const pressed = game.time;
    await game.step(1);
    const landed = thuds(game, heard);
    assert.equal(landed.length, 1, `${code}: ${landed}`);
    assert.ok(landed[0] - pressed <= 1 / 30, `${code}: the columns landed ${landed[0] - pressed} s after the press`);
    await game.rest();
    await game.checkBalance();
  });

  test(`${code}: a stop pressed during the columns' first falls lands them all as the last fall ends`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    game.server.force("loss");
    const heard = game.sounds.length;
    await game.tap("Spin");
    const started = game.time;
    await game.step(0.3);
    await game.tap("Stop");
    await game.step(1.5);
    const landed = thuds(game, heard);
    assert.equal(landed.length, 1, `${code}: ${landed}`);
    const at = landed[0] - started;
    assert.ok(Math.abs(at - (4 * 0.08 + 1900 / 2857)) < 0.05, `${code}: the columns landed ${at} s after the spin`);
    await game.rest();
  });
}
