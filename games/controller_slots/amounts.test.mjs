// The bar's readouts of the feature slots at values that play never meets: the least and most stakes, tiny and large
// wins, and balances from nothing to a hundred million.
import { assert, farBalances, launch, PORTRAIT, test } from "../../tests/support/game.mjs";

const balances = [0, 0.01, 0.005, 999.995, 1000, 12345.678, 1234567.89, 100000000];
const wins = [0.001, 0.5, 250000];

/** A sprite text of the digits in `text`, its point drawn by the glyph `point`. */
const sprites = (text, point = 11) =>
  [...text].map((character) => `<sprite=${character === "." ? point : character}>`).join("");

// Money: two decimals, or three where the third counts; never grouped.
const money = ["0.00", "0.01", "0.005", "999.995", "1000.00", "12345.678", "1234567.89", "100000000.00"];
// Three decimals always, never grouped.
const fixed3 = ["0.000", "0.010", "0.005", "999.995", "1000.000", "12345.678", "1234567.890", "100000000.000"];
const wins3 = ["0.001", "0.500", "250000.000"];

/** `lines` turns a stake into the init's bet; `field` is the payload's win; `stake` picks the highest stake; `prizes` are texts at it;
 * `celebration` is where the largest win counts up, and what it ends on. */
const games = {
  SL_FOXI: {
    lines: 20,
    outcome: "one line",
    field: "winAmount",
    // The stake and the line bet are money; the win only its significant decimals, in glyphs.
    stakes: [
      ["0.01", "0.001"],
      ["1000.00", "50.00"],
    ],
    // The diamonds' pays at the most stake, money too.
    prizes: { "DiamondTable/Diamonds9/Value": "2500000.00", "DiamondTable/Diamonds2/Value": "1000.00" },
    balances: money,
    celebration: ["WinText", sprites("250000.00", 10)],
    wins: ["0.001", "0.5", "250000"].map((text) => sprites(text)),
  },
  SL_PEXU: {
    lines: 20,
    outcome: "one line",
    field: "winAmount",
    stakes: [["0.01"], ["1000.00"]],
    balances: money,
    celebration: ["WinText", sprites("250000.00", 10)],
    wins: ["0.001", "0.50", "250000.00"],
  },
  SL_JOQE: {
    lines: 1,
    outcome: "ways win",
    field: "winAmount",
    // The stake in its plain form.
    stakes: [["0.01"], ["1000"]],
    balances: fixed3,
    celebration: ["WinPopup/Amount", "250000.000"],
    wins: wins3,
  },
  SL_KOZU: {
    lines: 20,
    outcome: "line win",
    field: "currentWinning",
    stake: async (game) => {
      await game.tap("Bet");
      await game.tap("BetPopup/Bet1");
    },
    stakes: [["0.01"], ["1000"]],
    balances: fixed3,
    celebration: ["WinPopup/Amount", "250000.000"],
    wins: wins3,
  },
  SL_QAZU: {
    lines: 20,
    outcome: "one cascade",
    field: "totalWin",
    stakes: [
      ["0.01", "0.0005"],
      ["1000", "50"],
    ],
    balances: fixed3,
    celebration: ["WinPopup/Amount", "250000.000"],
    wins: wins3,
  },
  SL_YOTR: {
    lines: 20,
    outcome: "line win",
    field: "winAmount",
    stakes: [
      ["0.01", "0.0005"],
      ["1000", "50"],
    ],
    balances: fixed3,
    celebration: ["WinPopup/Amount", "250000.000"],
    wins: wins3,
  },
};

const readouts = async (game, count) =>
  Promise.all(["TotalBet/Value", "LineBet/Value"].slice(0, count).map((name) => game.text(name)));

for (const [code, table] of Object.entries(games))
  test(`${code}: the stake, the win and the balance at their least and widest`, async (t) => {
    const edit = (init) => (init.gameData.bets = [0.01 / table.lines, 1000 / table.lines]);
    const bare = await launch(t, code, { before: (server) => server.fault("game:init", { edit, times: 1 }) });
    assert.deepEqual(await readouts(bare, table.stakes[0].length), table.stakes[0], "the least stake");
    await (table.stake ? table.stake(bare) : bare.tap("BetPlus"));
    assert.deepEqual(await readouts(bare, table.stakes[1].length), table.stakes[1], "the most stake");
    for (const [selector, shown] of Object.entries(table.prizes ?? {}))
      assert.equal(await bare.text(selector), shown, selector);
    assert.deepEqual(await bare.overflows(), []);

    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    for (const [index, win] of wins.entries()) {
      game.server.force(table.outcome);
      game.server.fault("SPIN", { edit: (answer) => (answer.payload[table.field] = win), times: 1 });
      await game.tap("Spin");
      if (win === 250000) {
        const [selector, shown] = table.celebration;
        await game.until(async () => (await game.node(selector)).markup === shown, { within: 15, every: 0.1 });
      }
      await game.rest();
      assert.equal((await game.node("Win/Value")).markup, table.wins[index], `a win of ${win}`);
    }
    assert.deepEqual(await game.overflows(), []);
    for (const [index, balance] of balances.entries()) {
      game.server.syncBalance(balance);
      await game.step(1.5);
      assert.equal(await game.text("Balance/Value"), table.balances[index], `a balance of ${balance}`);
    }
    assert.deepEqual(await game.overflows(), []);
    await game.screenshot(t.shot(`${code}-landscape.png`));
    await game.resize(...PORTRAIT);
    await game.step(1.5);
    assert.deepEqual(await game.overflows(), []);
    await game.screenshot(t.shot(`${code}-portrait.png`));
  });

/** The number that a label of sprite digits shows. */
const digitsOf = async (game, selector) =>
  (await game.node(selector)).markup.replace(/<sprite index=(\d+)>/g, (_, glyph) => (glyph === "10" ? "." : glyph));

// The row slots write the balance with two decimals, rounded, and the win with two once counted; the message line
// has the win in its shortest form. The popup of a win under five stakes has it to the cent, that of a larger win to
// three decimals, both without trailing zeros. A half cent rounds up in the labels, and to the even cent in the popup.
const rowBalances = [...farBalances.twoDecimals, [1000.125, "1000.13"], [0.375, "0.38"], [1234.625, "1234.63"]];
const rowWins = [
  [0.001, "0.00", "Pays 0.001", "SimpleWin", "0"],
  [0.5, "0.50", "Pays 0.5", "SimpleWin", "0.5"],
  [2.125, "2.13", "Pays 2.125", "SimpleWin", "2.12"],
  [250000, "250000.00", "Pays 250000", "BigWin", "250000"],
];

/** `init` gives the least and most stakes; `popups` whether a win shows its popup. */
const rowSlots = {
  SL_CK: {
    init: (init) => (init.gameData.bets = [0.01, 1000]),
    stakes: ["0.01", "1000"],
    // Each card and mark: its multiplier times the stake.
    prizes: { "BonusTile4/Value": "8000", "Jackpot0/Value": "100000" },
    outcome: "small win",
    field: "winAmount",
    popups: true,
  },
  SL_CK2: {
    init: (init) => (init.gameData.bets = [0.01, 1000]),
    stakes: ["0.01", "1000"],
    prizes: { "Jackpot0/Value": "50000" },
    outcome: "small win",
    field: "winAmount",
    popups: true,
  },
  SL_DUVA: {
    // A stake of whole numbers: a denomination times a level.
    init: (init) => Object.assign(init, { gameData: { bets: [1000] }, features: { levels: [1] } }),
    stakes: ["1000"],
    outcome: "win of five stakes",
    field: "currentWinning",
    // Its wins are whole amounts.
    wins: [
      [1, "1.00", "Pays 1"],
      [250000, "250000.00", "Pays 250000"],
    ],
  },
};

for (const [code, table] of Object.entries(rowSlots))
  test(`${code}: the stake, the win and the balance at their least and widest`, async (t) => {
    const bare = await launch(t, code, {
      before: (server) => server.fault("game:init", { edit: table.init, times: 1 }),
    });
    for (const [index, shown] of table.stakes.entries()) {
      if (index) await bare.tap("BetPlus");
      assert.equal(await bare.text("TotalBet/Value"), shown, "the stake");
    }
    for (const [selector, shown] of Object.entries(table.prizes ?? {}))
      assert.equal(await digitsOf(bare, selector), shown, selector);
    assert.deepEqual(await bare.overflows(), []);

    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    for (const [win, winText, message, popup, amount] of table.wins ?? rowWins) {
      game.server.force(table.outcome);
      game.server.fault("SPIN", { edit: (answer) => (answer.payload[table.field] = win), times: 1 });
      await game.tap("Spin");
      if (table.popups) {
        const selector = `${popup}/AmountPlate/Amount`;
        await game.untilVisible(selector, { every: 0 });
        await game.until(async () => (await digitsOf(game, selector)) === amount, { within: 3, every: 0 });
      }
      await game.rest();
      assert.deepEqual(
        [await game.text("Win/Value"), await game.text("Message")],
        [winText, message],
        `a win of ${win}`,
      );
    }
    assert.deepEqual(await game.overflows(), []);
    for (const [balance, shown] of rowBalances) {
      game.server.syncBalance(balance);
      await game.step(1.5);
      assert.equal(await game.text("Balance/Value"), shown, `a balance of ${balance}`);
    }
    assert.deepEqual(await game.overflows(), []);
    await game.screenshot(t.shot(`${code}-landscape.png`));
    await game.resize(...PORTRAIT);
    await game.step(1.5);
    assert.deepEqual(await game.overflows(), []);
    await game.screenshot(t.shot(`${code}-portrait.png`));
  });

// The jackpots of the bonus are whole amounts.
test("SL_CK2: a jackpot of nearly ten million counts up within its plate", async (t) => {
  const game = await launch(t, "SL_CK2", { before: (server) => (server.balance = 1000) });
  game.server.force("bonus with major and mega");
  const edit = ({ payload }) => Object.assign(payload, { majorWin: 9999999, megaWin: 0 });
  game.server.fault("BONUS_DECISION", { edit, times: 1 });
  await game.tap("Spin");
  await game.untilTappable("TakeOut", { within: 30 });
  await game.tap("TakeOut");
  await game.untilVisible("JackpotPopup");
  await game.until(async () => (await digitsOf(game, "JackpotPopup/Amount")) === "9999999", { within: 4 });
  await game.step(2);
  assert.deepEqual(await game.overflows(), []);
  await game.screenshot(t.shot("SL_CK2-jackpot.png"));
});
