// The readouts of the buffer-row slots at values that play never meets: the least and most stakes, tiny and large
// wins, balances from nothing to a hundred million and a jackpot of nearly ten million.
import { assert, farBalances, launch, PORTRAIT, test } from "../../tests/support/game.mjs";

// Every amount with two decimals, rounded, never grouped; the pools are the server's texts behind a "$".
const balances = farBalances.twoDecimals;
const wins = [
  [0.001, "0.00"],
  [0.5, "0.50"],
  [250000, "250000.00"],
];
const pools = { grandJackpot: "9999999.99", majorJackpot: "$12.5", minorJackpot: "", miniJackpot: "0" };
const shownPools = ["$9999999.99", "$12.5", "$0.00", "$0"];

/** The amount that a label of glyphs shows: the point is glyph 10. */
const glyphs = async (game, selector) =>
  (await game.node(selector)).text.replace(/<sprite=(\d+)>/g, (_, index) => (index === "10" ? "." : index));

/**
 * Each game's stake is its bet times `divisor`; `fields` are the payload's wins; `bigWin` whether it has a card;
 * `oneDesign` whether an upright window keeps the wide design and its bar.
 */
const games = {
  SL_KOMZ: { divisor: 50, outcome: "ways", fields: ["winAmount", "grandTotalWin"], bigWin: true },
  SL_LOFA: { divisor: 20, outcome: "lines", fields: ["winAmount", "grandTotalWin"] },
  SL_MIXO: { divisor: 50, outcome: "lines", fields: ["currentWinning"], bigWin: true, oneDesign: true },
  SL_ZEKU: { divisor: 50, outcome: "ways", fields: ["winAmount", "grandTotalWin"], bigWin: true, oneDesign: true },
};

for (const [code, table] of Object.entries(games))
  test(`${code}: the stake, the win, the balance and the pools at their least and widest`, async (t) => {
    const edit = (init) => (init.gameData.bets = [0.01 / table.divisor, 1000 / table.divisor]);
    const bare = await launch(t, code, { before: (server) => server.fault("game:init", { edit, times: 1 }) });
    assert.equal(await bare.text("Bet/Value"), "0.01");
    await bare.tap("BetPlus");
    assert.equal(await bare.text("Bet/Value"), "1000.00");
    bare.server.push("jackpot:sync", { values: pools });
    await bare.frames(2);
    assert.deepEqual(await bare.texts("Jackpots/Value"), shownPools);
    assert.deepEqual(await bare.overflows(), []);
    await bare.screenshot(t.shot(`${code}-stake.png`));

    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    for (const [win, shown] of wins) {
      game.server.force(table.outcome);
      game.server.fault("SPIN", {
        edit: ({ payload }) => table.fields.forEach((field) => (payload[field] = win)),
        times: 1,
      });
      await game.tap("Spin");
      // The big win's card counts up in glyphs, to the cent.
      if (table.bigWin && win === 250000)
        await game.until(async () => (await glyphs(game, "BigWin/Amount")) === shown, { within: 15, every: 0.1 });
      await game.rest();
      assert.equal(await game.text("WinReadout/Win"), shown, `a win of ${win}`);
    }
    assert.deepEqual(await game.overflows(), []);
    for (const [balance, shown] of balances) {
      game.server.syncBalance(balance);
      await game.step(1.5);
      assert.equal(await game.text("Balance"), `BALANCE : ${shown}`, `a balance of ${balance}`);
    }
    assert.deepEqual(await game.overflows(), []);
    await game.screenshot(t.shot(`${code}-landscape.png`));
    await game.resize(...PORTRAIT);
    await game.step(1.5);
    // The portrait bar names the win in its line.
    assert.deepEqual(
      [await game.text("WinReadout/Win"), await game.text("Balance")],
      [table.oneDesign ? "250000.00" : "WIN 250000.00", "BALANCE : 100000000.00"],
    );
    assert.deepEqual(await game.overflows(), []);
    await game.screenshot(t.shot(`${code}-portrait.png`));
  });
