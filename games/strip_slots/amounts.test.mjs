// The readouts of the slots of cycling strips at values that play never meets: the least and most stakes, tiny and
// large wins, balances from nothing to a hundred million and a pool of nearly ten million.
import { assert, launch, PORTRAIT, test } from "../../tests/support/game.mjs";

const balances = [0, 0.01, 0.005, 999.995, 1000, 12345.678, 1234567.89, 100000000];
const wins = [0.001, 0.5, 250000];

/** Each game's stakes are its bets times its lines; `change` writes a round's whole win into its answer. */
const games = {
  SL_RG: {
    lines: 20,
    outcome: "lines",
    change: (answer, win) => Object.assign(answer.payload, { winAmount: win, linesWinAmount: win }),
    // At most three decimals, no trailing zeros, no grouping; the pool as the server writes it.
    stakes: ["0.01", "1000"],
    // The jackpot table's rows for 12 and 5 Infernos at each stake: two decimals, grouped never.
    payouts: [
      ["10.00", "0.10"],
      ["1000000.00", "10000.00"],
    ],
    balances: ["0", "0.01", "0.005", "999.995", "1000", "12345.678", "1234567.89", "100000000"],
    wins: ["0.001", "0.5", "250000"],
  },
  SL_ZUNO: {
    lines: 20,
    outcome: "winning",
    change: (answer, win) => Object.assign(answer.payload, { winAmount: win, totalWin: win }),
    // Two decimals, rounded, never grouped; the pool as the server writes it.
    stakes: ["0.01", "1000.00"],
    balances: ["0.00", "0.01", "0.01", "1000.00", "1000.00", "12345.68", "1234567.89", "100000000.00"],
    wins: ["0.00", "0.50", "250000.00"],
  },
};

for (const [code, table] of Object.entries(games))
  test(`${code}: the stake, the win, the balance and a pool at their least and widest`, async (t) => {
    const edit = (init) => (init.gameData.bets = [0.01 / table.lines, 1000 / table.lines]);
    const bare = await launch(t, code, { before: (server) => server.fault("game:init", { edit, times: 1 }) });
    for (const [index, shown] of table.stakes.entries()) {
      if (index) await bare.tap("BetPlus");
      assert.equal((await bare.node("Bet/Value")).text, shown, "the stake");
      if (table.payouts)
        assert.deepEqual([await bare.text("Row0/Payout"), await bare.text("Row7/Payout")], table.payouts[index]);
    }

    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    for (const [index, win] of wins.entries()) {
      game.server.force(table.outcome);
      game.server.fault("SPIN", { edit: (answer) => table.change(answer, win), times: 1 });
      await game.tap("Spin");
      await game.rest();
      // The win readout counts up for 0.8 s once a big win's popup has closed.
      await game.step(1);
      assert.equal(await game.text("WinReadout/Win"), table.wins[index], `a win of ${win}`);
    }
    for (const [index, balance] of balances.entries()) {
      game.server.syncBalance(balance);
      await game.step(0.5);
      assert.equal((await game.node("Balance")).text, `BALANCE : ${table.balances[index]}`, `a balance of ${balance}`);
    }
    game.server.push("jackpot:sync", { values: { grandJackpot: "9999999.99", miniJackpot: "" } });
    await game.frames(2);
    const pools = await game.texts("Jackpots/Value");
    assert.deepEqual([pools[0], pools.at(-1)], ["$9999999.99", "$0.00"]);
    if (await game.visible("ErrorPopup")) await game.tap("ErrorPopup/Ok");
    await game.step(1);
    assert.deepEqual(await game.overflows(), []);
    await game.screenshot(t.shot(`${code}-landscape.png`));
    await game.resize(...PORTRAIT);
    await game.step(1.5);
    assert.deepEqual(await game.overflows(), []);
    await game.screenshot(t.shot(`${code}-portrait.png`));
  });
