// The line slots' figures at their edges as the template's wire gives them: the least, a middling and the most line
// bet, balances pushed from nothing to a hundred million, a round's tiny win and a settled balance, and a large win
// counted in its popup.
import { paytableText } from "../../kit/line_slot/player.mjs";
import { assert, test } from "../../tests/support/game.mjs";
import { playEdgeFigures, threeDecimals, twoDecimals } from "./edgeFigures.mjs";

/**
 * Each game's figures, as `playEdgeFigures` plays them: `lineBets` the bets of its init, `opening` the balance, the win
 * and the two bets as it opens, `steps` the bets (and what `beside` reads with them) after each press of the bet's
 * plus, `balances` each pushed balance with its text, `decimals` those of a round's settled balance and win, `rounds`
 * its rounds ([balance, win, shown]) of the `outcome` given, `spinning` the win as their reels set off, and `large`
 * the round of a large win: its amount, its outcome, `noLines` for a win on no line, its popup (`panel`, or none) and
 * how long it counts (`seconds`), and the texts of the popup (`amount`) and (`shown`) of the win readout after it.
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
    balances: twoDecimals,
    decimals: 2,
    large: { seconds: 3.2, shown: "250000.50" },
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
    large: { panel: null },
  },
  SL_NIRA: {
    about: "balance and wins in three decimals, the bets plain without a double's noise",
    lineBets: [0.01, 0.3, 1000],
    opening: ["100000000.000", "0.000", "0.01", "0.09"],
    steps: [
      ["0.3", "2.7"],
      ["1000", "9000"],
    ],
    outcome: "loss",
    // The banner counts in three decimals too.
    large: { win: 250000, outcome: "loss", amount: "250000.000", shown: "250000.000" },
  },
  SL_DUWA: {
    about: "balance in three decimals, bets and pays plain, the counted win to three places",
    lineBets: [0.01, 0.3, 1000],
    opening: ["100000000.000", "0.000", "0.01", "0.05"],
    // 0.3 times 12 and times 4 read as a player reckons them.
    beside: async (game) => {
      await game.tapThrough("MenuOpen", "Menu/Paytable");
      const pays = await Promise.all(
        Array.from({ length: 10 }, async (_, index) => (await game.node(`Pay${index}/Text`)).text),
      );
      assert.deepEqual(await game.overflows(), []);
      await game.tapThrough("PaytablePopup/Close", "MenuClose");
      return pays;
    },
    steps: [
      ["0.3", "1.5", "18", "12", "6", "7.5", "4.5", "3.6", "3", "5", "1.2", "0.3"],
      ["1000", "5000", "60000", "40000", "20000", "25000", "15000", "12000", "10000", "5", "4000", "1000"],
    ],
    // The win counts to at most three places without trailing zeros; a loss keeps "0.000".
    rounds: [
      [12345.678, 0.001, "0.001"],
      [999.995, 0.5, "0.5"],
      [1234567.89, 0.0125, "0.013"],
      [100000000, 0, "0.000"],
    ],
    // The celebration's digits at their widest.
    large: {
      panel: "WinCelebration",
      amountAt: "WinCelebration/Amount",
      within: 15,
      amount: "250000.5",
      shown: "250000.5",
    },
  },
  SL_KAPI: {
    about: "the balance in two decimals until a round's three, the win's label in three, bets plain",
    lineBets: [0.01, 0.3, 1000],
    opening: ["100000000.00", "0.00", "0.01", "0.09"],
    steps: [
      ["0.3", "2.7"],
      ["1000", "9000"],
    ],
    // A pushed balance keeps two decimals, rounded half away from zero.
    balances: twoDecimals,
    // The label reads two decimals while the reels turn, and a round's win in three or a loss in words once it ends.
    spinning: "0.00",
    rounds: [
      [12345.678, 0.001, " Win\n0.001"],
      [999.995, 0, "Better Luck Next Time"],
      [100000000, 250000.5, " Win\n250000.500"],
    ],
    large: null,
  },
};

for (const [code, figures] of Object.entries(games))
  test(`${code}: figures at their edges: ${figures.about}`, (t) => playEdgeFigures(t, code, figures));
