// The line slots' readouts at amounts far from play's, through the slot amounts check: balances from nothing to a
// hundred million, the least and most bets, tiny and large wins, and the win popup's count of the largest.
import { amountReadouts, popupAmountOf } from "../../kit/line_slot/player.mjs";
import { checkAmounts } from "../../kit/slot_client/player.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

const balances = [0, 0.01, 0.005, 999.995, 1000, 12345.678, 1234567.89, 100000000];
const wins = [0.001, 0.5, 250000];

/** Each of `values` beside its text. */
const pairs = (values, texts) => values.map((value, index) => [value, texts[index]]);

const threeDecimals = {
  balances: ["0.000", "0.010", "0.005", "999.995", "1000.000", "12345.678", "1234567.890", "100000000.000"],
  wins: ["0.001", "0.500", "250000.000"],
  popup: "250000.000",
};

/** A round's win on the template's wire. */
const winAmount =
  (win) =>
  ({ payload }) => {
    payload.winAmount = win;
  };

/**
 * Each game's texts in the order of the amounts above: `bets` the texts of the `bet` readouts at the least and the
 * most bet, `popup` the last figure of the largest win's popup (or none), `afterPopup` the texts that it leaves.
 */
const games = {
  SL_QOJE: {
    about: "balance and wins with three decimals, bets in their shortest form",
    ...threeDecimals,
    bet: ["LineBet/Value", "TotalBet/Value", "LineMarkers/0/Bet"],
    bets: [
      ["0.01", "0.15", "0.01"],
      ["1000", "15000", "1000"],
    ],
    afterPopup: { BottomBar: "YOU WON: 250000.000" },
  },
  SL_QOXE: {
    about: "balance and wins with three decimals, bets in their shortest form",
    ...threeDecimals,
    bets: [
      ["0.01", "0.2"],
      ["1000", "20000"],
    ],
  },
  SL_QOZU: {
    about: "balance and wins with three decimals, bets in their shortest form",
    ...threeDecimals,
    bets: [
      ["0.01", "0.2"],
      ["1000", "20000"],
    ],
  },
  SL_TRAX: {
    about: "balance and wins with three decimals, wins cut to whole cents, bets in their shortest form",
    ...threeDecimals,
    // Cut down to whole cents first.
    wins: ["0.000", "0.500", "250000.000"],
    bet: ["TotalBet/Value"],
    bets: [["0.01"], ["1000"]],
    outcome: "plain win",
    paying:
      (win) =>
      ({ payload }) => {
        payload.totalWin = payload.totalPayout = win;
      },
  },
  SL_TRUV: {
    about: "balance and wins with three decimals, bets in their shortest form",
    ...threeDecimals,
    bets: [
      ["0.01", "0.2"],
      ["1000", "20000"],
    ],
  },
  SL_VUKO: {
    about: "balance and wins with three decimals, bets in their shortest form",
    ...threeDecimals,
    bets: [
      ["0.01", "0.2"],
      ["1000", "20000"],
    ],
  },
  SL_VUXO: {
    about: "balance and wins with three decimals, the total bet with three too",
    ...threeDecimals,
    bet: ["TotalBet/Value", "Info_text"],
    bets: [
      ["0.001", "0.1 BASE BET x 0.01 BET MULTIPLIER = 0.001 TOTAL BET"],
      ["100.000", "0.1 BASE BET x 1000 BET MULTIPLIER = 100.000 TOTAL BET"],
    ],
    popupAmount: "BigWinPopup/Amount",
  },
  SL_XOJU: {
    about: "the balance with two decimals, wins counted up to at most two and bets in their shortest form",
    balances: ["0.00", "0.01", "0.01", "1000.00", "1000.00", "12345.68", "1234567.89", "100000000.00"],
    wins: ["0", "0.5", "250000"],
    bets: [
      ["0.01", "0.05"],
      ["1000", "5000"],
    ],
    popup: null,
  },
  SL_ZIPA: {
    about: "balance and wins with three decimals, bets in their shortest form",
    ...threeDecimals,
    bets: [
      ["0.01", "0.3"],
      ["1000", "30000"],
    ],
  },
  SL_ZOXI: {
    about: "balance and wins with three decimals, bets in their shortest form",
    ...threeDecimals,
    bets: [
      ["0.01", "0.2"],
      ["1000", "20000"],
    ],
    // The popup counts to the amount as short as it reads.
    popup: "250000",
  },
  SL_ZUQI: {
    about: "balance and wins with three decimals, bets in their shortest form",
    ...threeDecimals,
    bets: [
      ["0.01", "0.05"],
      ["1000", "5000"],
    ],
    popupAmount: "SpinWin/Amount",
  },
};

for (const [code, row] of Object.entries(games))
  test(`${code}: amounts far from play's: ${row.about}`, async (t) => {
    const outcome = row.outcome ?? "one line";
    const paying = row.paying ?? winAmount;
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    await checkAmounts(
      game,
      {
        readouts: { ...amountReadouts, bet: row.bet ?? ["LineBet/Value", "TotalBet/Value"] },
        balances: pairs(balances, row.balances),
        bets: pairs([0.01, 1000], row.bets).map(([bet, texts]) => [bet, ...texts]),
        outcome,
        paying,
        wins: pairs(wins, row.wins),
      },
      (game, name) => game.screenshot(t.shot(`${code}-${name}.png`)),
    );
    if (row.popup === null) return;
    const amount = row.popupAmount ?? "WinPopup/Amount";
    assert.equal(await popupAmountOf(game, 250000, { outcome, paying, amount }), row.popup);
    for (const [selector, text] of Object.entries(row.afterPopup ?? {}))
      assert.equal(await game.text(selector), text, selector);
  });
