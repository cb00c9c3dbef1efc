// The line slots' figures at their edges as the template's wire gives them: the least, a middling and the most line
// bet, balances pushed from nothing to a hundred million, a round's tiny win and a settled balance, and a large win
// counted in its popup.
import { paytableText, spin } from "../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

const threeDecimals = [
  [0, "0.000"],
  [0.005, "0.005"],
  [999.995, "999.995"],
  [1000, "1000.000"],
  [12345.678, "12345.678"],
  [1234567.89, "1234567.890"],
  [100000000, "100000000.000"],
];

/**
 * Each game's figures: `lineBets` the bets of its init, `opening` the balance, the win and the two bets as it opens,
 * `steps` the bets (and what `beside` reads with them) after each press of the bet's plus, `balances` each pushed
 * balance with its text, `decimals` those of a round's settled balance and win, `large` the round of a large win: its
 * amount, its outcome, `noLines` for a win on no line, how long its popup counts (`popupSeconds`, or no popup), and the
 * texts of the popup and (`shown`) of the win readout after it.
 */
const games = {
  SL_KOTI: {
    about: "the first balance plain, then two decimals, bets plain, the popup counting in three",
    lineBets: [0.01, 0.07, 1000],
    opening: ["100000000", "0.00", "0.01", "0.2"],
    // 0.07 on 20 lines, as a player reckons it.
    steps: [
      ["0.07", "1.4"],
      ["1000", "20000"],
    ],
    balances: [
      [0, "0.00"],
      [0.005, "0.01"],
      [999.995, "1000.00"],
      [12345.678, "12345.68"],
      [100000000, "100000000.00"],
    ],
    decimals: 2,
    large: { popupSeconds: 3.2, shown: "250000.50" },
  },
  SL_MUFR: {
    about: "balance and win in three decimals, the total bet three at first and two after a change",
    lineBets: [0.01, 1000],
    opening: ["100000000.000", "0.000", "0.01", "0.200"],
    steps: [
      ["1000", "20000.00"],
      ["0.01", "0.20"],
    ],
    // Back at the first bet already.
    wrapsAround: true,
    balances: threeDecimals.filter(([balance]) => balance !== 1000),
  },
  SL_KANU: {
    about: "balance, win and banner in three decimals, bets and pays plain without a double's noise",
    lineBets: [0.01, 0.07, 1000],
    opening: ["100000000.000", "0.000", "0.01", "0.5"],
    // 0.07 on 50 lines, and 0.07 times 5, as a player reckons them.
    beside: async (game) => [await paytableText(game, "Pays0/Text")],
    steps: [
      ["0.07", "3.5", "5x - 3.5\n4x - 1.05\n3x - 0.35"],
      ["1000", "50000", "5x - 50000\n4x - 15000\n3x - 5000"],
    ],
    // Line wins alone open no popup: the win is the amount alone.
    large: { outcome: "loss", noLines: true },
  },
  SL_NAVO: {
    about: "balance and win in three decimals, bets and the win table plain without a double's noise",
    lineBets: [0.01, 0.3, 1000],
    opening: ["100000000.000", "0.000", "0.01", "0.09"],
    // 0.3 on 9 lines, and 0.3 times 12, 8 and 3, as a player reckons them.
    beside: (game) => Promise.all([0, 2, 3, 5, 6].map((row) => game.text(`WinTable/Rows/Row${row}/Pay/Value`))),
    steps: [
      ["0.3", "2.7", "15X", "3.6X", "2.4X", "0.9X", "60X"],
      ["1000", "9000", "50000X", "12000X", "8000X", "3000X", "200000X"],
    ],
    // No popup: the win readout alone.
    large: { popupSeconds: null },
  },
  SL_NIRA: {
    about: "balance and wins in three decimals, the bets plain without a double's noise",
    lineBets: [0.01, 0.3, 1000],
    opening: ["100000000.000", "0.000", "0.01", "0.09"],
    steps: [
      ["0.3", "2.7"],
      ["1000", "9000"],
    ],
    rounds: "loss",
    // The banner counts in three decimals too.
    large: { win: 250000, outcome: "loss", popup: "250000.000", shown: "250000.000" },
  },
};

for (const [code, row] of Object.entries(games))
  test(`${code}: figures at their edges: ${row.about}`, async (t) => {
    const game = await launch(t, code, {
      before: (server) => {
        server.balance = 100000000;
        server.fault("game:init", { edit: (answer) => (answer.gameData.bets = row.lineBets) });
      },
    });
    const bets = async () => [await game.text("LineBet/Value"), await game.text("TotalBet/Value")];
    assert.deepEqual([await game.text("Balance/Value"), await game.text("Win/Value"), ...(await bets())], row.opening);
    for (const step of row.steps) {
      await game.tap("BetPlus");
      assert.deepEqual([...(await bets()), ...((await row.beside?.(game)) ?? [])], step);
    }
    assert.deepEqual(await game.overflows(), []);
    if (!row.wrapsAround) await game.tap("BetPlus");

    for (const [balance, text] of row.balances ?? threeDecimals) {
      await game.server.syncBalance(balance);
      await game.step(0.2);
      assert.deepEqual([balance, await game.text("Balance/Value")], [balance, text]);
      if (await game.visible("LowBalancePopup")) await game.tap("LowBalancePopup/Ok");
      await game.rest();
    }

    const decimals = row.decimals ?? 3;
    for (const [balance, win] of [
      [12345.678, 0.001],
      [999.995, 0.5],
    ]) {
      game.server.fault("SPIN", {
        edit: (answer) => {
          answer.payload.winAmount = win;
          answer.player.balance = balance;
        },
        times: 1,
      });
      await spin(game, row.rounds ?? "one line");
      await game.rest();
      assert.deepEqual(
        [await game.text("Balance/Value"), await game.text("Win/Value")],
        [balance.toFixed(decimals), win.toFixed(decimals)],
      );
    }

    const large = { win: 250000.5, outcome: "one line", popupSeconds: 5.2, ...row.large };
    const popup = large.popup ?? "250000.500";
    game.server.fault("SPIN", {
      edit: (answer) => Object.assign(answer.payload, { winAmount: large.win }, large.noLines && { wins: [] }),
      times: 1,
    });
    await spin(game, large.outcome);
    if (large.popupSeconds !== null) {
      await game.untilVisible("WinPopup", { within: 10 });
      await game.step(large.popupSeconds);
      assert.equal(await game.text("WinPopup/Card/Plate/Amount"), popup);
      assert.deepEqual(await game.overflows(), []);
    }
    await game.rest();
    assert.equal(await game.text("Win/Value"), large.shown ?? "250000.500");
    if (large.popupSeconds === null) assert.deepEqual(await game.overflows(), []);
  });
