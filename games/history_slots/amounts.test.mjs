// The readouts of the slots with a bet history at values that play never meets: the least and most stakes, tiny and
// large wins, and balances from nothing to a hundred million.
import { assert, launch, PORTRAIT, test } from "../../tests/support/game.mjs";

const balances = [0, 0.01, 0.005, 999.995, 1000, 12345.678, 1234567.89, 100000000];
const wins = [0.001, 0.5, 250000];

/** Each game's stakes are its bets times its lines; `change` writes a round's whole win into its answer. */
const games = {
  SL_QOVI: {
    lines: 40,
    bet: "BetControls/Bet/Value",
    balance: "Balance/Value",
    // A big win counts up at 5 a second: the player skips the count.
    skip: "WinPopup/Skip",
    outcome: "one line",
    change: (answer, win) => Object.assign(answer.payload, { winAmount: win, totalWin: win }),
    // Two decimals, rounded, never grouped.
    stakes: ["0.01", "1000.00"],
    balances: ["0.00", "0.01", "0.01", "1000.00", "1000.00", "12345.68", "1234567.89", "100000000.00"],
    wins: ["0.00", "0.50", "250000.00"],
  },
  SL_QOWE: {
    lines: 25,
    bet: "Bet/Value",
    balance: "Purse/Balance/Value",
    outcome: "one line",
    change: (answer, win) => {
      answer.payload.currentWinning = win;
      answer.payload.lineWins.splice(1);
      answer.payload.lineWins[0].win = win;
    },
    // The balance and the win with three decimals, the stake in its shortest form.
    stakes: ["0.01", "1000"],
    balances: ["0.000", "0.010", "0.005", "999.995", "1000.000", "12345.678", "1234567.890", "100000000.000"],
    wins: ["0.001", "0.500", "250000.000"],
  },
  SL_ROJA: {
    lines: 20,
    bet: "BetControls/Bet/Value",
    balance: "Balance/Value",
    outcome: "one line",
    change: (answer, win) => Object.assign(answer.payload, { totalWin: win, totalRoundWin: win }),
    stakes: ["0.01", "1000.00"],
    balances: ["0.00", "0.01", "0.01", "1000.00", "1000.00", "12345.68", "1234567.89", "100000000.00"],
    wins: ["0.00", "0.50", "250000.00"],
  },
};

for (const [code, table] of Object.entries(games))
  test(`${code}: the stake, the win and the balance at their least and widest`, async (t) => {
    const edit = (init) => (init.gameData.bets = [0.01 / table.lines, 1000 / table.lines]);
    const bare = await launch(t, code, { before: (server) => server.fault("game:init", { edit, times: 1 }) });
    for (const [index, shown] of table.stakes.entries()) {
      if (index) await bare.tap("BetPlus");
      assert.equal((await bare.node(table.bet)).text, shown, "the stake");
    }

    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    for (const [index, win] of wins.entries()) {
      game.server.force(table.outcome);
      game.server.fault("SPIN", { edit: (answer) => table.change(answer, win), times: 1 });
      await game.tap("Spin");
      if (table.skip && win === 250000) await game.tapThrough(table.skip);
      await game.rest();
      assert.equal(await game.text("WinReadout/Won/Win"), table.wins[index], `a win of ${win}`);
    }
    for (const [index, balance] of balances.entries()) {
      game.server.syncBalance(balance);
      await game.step(1.5);
      assert.equal(
        await (table.balance ? game.text(table.balance) : game.balanceText()),
        table.balances[index],
        `a balance of ${balance}`,
      );
    }
    // A balance pushed below the stake is told of; the pictures are of the readouts.
    if (await game.visible("ErrorPopup")) await game.tap("ErrorPopup/Ok");
    await game.step(1);
    assert.deepEqual(await game.overflows(), []);
    await game.screenshot(t.shot(`${code}-landscape.png`));
    await game.resize(...PORTRAIT);
    await game.step(1.5);
    assert.deepEqual(await game.overflows(), []);
    await game.screenshot(t.shot(`${code}-portrait.png`));
  });
