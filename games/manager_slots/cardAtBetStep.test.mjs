// A bet step leaves an open symbol card as it stands: its pays at the bet it opened at, its close 1.5 s after it
// opened.
import { assert, test } from "../../tests/support/game.mjs";
import { near, open } from "../../kit/slot_manager/scenarios.mjs";

const GAMES = [
  {
    code: "SL_QERN",
    outcome: "loss",
    edit: (matrix) => (matrix[0] = ["12", "0", "9"]),
    cell: "Reel2/Cell0",
    pays: "x3 18",
  },
  {
    code: "SL_FUVI",
    outcome: "loss",
    edit: (matrix) => (matrix[0][0] = "3"),
    cell: "Reel0/Cell0",
    pays: "x5 20\nx4 6\nx3 1.6",
  },
  { code: "SL_BUVI", outcome: "two lines", cell: "Reel0/Cell0", pays: "x5 20\nx4 5\nx3 1.5" },
  { code: "SL_KOJY", outcome: "scatter in view", cell: "Reel0/Cell0", pays: "x5 4\nx4 1.2\nx3 0.5" },
];

for (const { code, outcome, edit, cell, pays } of GAMES) {
  test(`${code}: a bet step leaves an open card as it stands, its close where it was`, async (t) => {
    const game = await open(t, code);
    if (edit) game.server.fault("SPIN", { times: 1, edit: ({ matrix }) => edit(matrix) });
    await game.play(outcome);
    await game.tap(cell);
    assert.equal(await game.text("SymbolInfoCard/Text"), pays);
    const opened = game.time;
    await game.step(1);
    const bet = await game.text("Bet/Value");
    await game.tap("BetPlus");
    await game.frames(1);
    assert.notEqual(await game.text("Bet/Value"), bet);
    assert.equal(await game.text("SymbolInfoCard/Text"), pays);
    await game.until(async () => !(await game.visible("SymbolInfoCard")), { within: 3, every: 1 / 60 });
    near(game.time - opened, 1.5, 0.04);
  });
}
