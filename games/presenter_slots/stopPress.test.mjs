// A stop press in a presenter slot's spin ends its least spin time at once: with the answer in, every column lands in
// that frame, under one thud; but never before the last column's first fall from its rest, 0.32 s + 0.665 s in.
//
// A stop pressed while the columns land cuts a hold for scatters short, or the next one as it would begin: that column
// and the rest land then. The pauses between the columns' landings run on, whenever the press comes.
import { spin } from "../../kit/presenter_slot/scenarios.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

const thuds = (game, since) => [
  ...new Set(
    game.sounds
      .slice(since)
      .filter(({ clip }) => clip === "reel-stop")
      .map(({ time }) => time),
  ),
];

const near = (actual, expected, slack = 0.05) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);

// Each game's answer with those rows on its reels, and its scatter.
const games = {
  SL_JOZA: { scatter: "1", rows: (answer, rows) => (answer.payload.matrix = rows) },
  SL_ZOWI: { scatter: "1", rows: (answer, rows) => (answer.payload.matrix = rows) },
  SL_SV: { rows: (answer, rows) => (answer.matrix = rows) },
};
const plain = [
  ["3", "4", "5", "6", "7"],
  ["5", "6", "7", "8", "3"],
  ["4", "5", "6", "7", "8"],
];

for (const [code, { scatter, rows }] of Object.entries(games)) {
  // Two scatters on the first two reels hold each later one; a press 0.3 s after the first reel's landing comes
  // between its landing and the second's.
  const cases = [["no hold", plain, [0, 0.6, 1.2, 1.8, 2.4]]];
  if (scatter) {
    const twoScatters = plain.map((row) => [...row]);
    twoScatters[0][0] = twoScatters[1][1] = scatter;
    cases.push(["a hold to come", twoScatters, [0, 0.6, 1.2, 1.2, 1.2]]);
  }
  test(`${code}: a stop pressed between two reels' landings lets the pause run on, and lands the rest as a hold would begin`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    for (const [name, matrix, expected] of cases) {
      const heard = game.sounds.length;
      await spin(game, "loss", (answer) => rows(answer, matrix));
      await game.until(async () => thuds(game, heard).length > 0, { within: 10, every: 0 });
      const first = thuds(game, heard)[0];
      await game.step(0.3);
      await game.tap("Stop");
      await game.step(4);
      const landed = thuds(game, heard).map((time) => time - first);
      assert.equal(landed.length, new Set(expected).size, `${code}, ${name}: ${landed}`);
      [...new Set(expected)].forEach((at, index) => near(landed[index], at));
      assert.equal(await game.visible("Anticipation2"), false, `${code}, ${name}: the cut hold glows`);
      await game.rest();
    }
  });
}

for (const code of Object.keys(games)) {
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
