// The keno games' figures at amounts far from play's: balances from nothing to a hundred million, the pay table at
// the least and the most stake, and tiny and large wins, each written with two decimals.
import { payAmounts, payNext, pick } from "../../kit/keno/player.mjs";
import { assert, farBalances, launch, test } from "../../tests/support/game.mjs";

/**
 * Each game's stakes, from the one that it opens on, with the press that reaches each: the texts of its `stake`
 * readouts, and, once its `picks` are added to those before, the last amounts of the pay table's first `rows`.
 * `back` is the press that returns to the least stake for the wins.
 */
const games = {
  KN_QUOB: {
    about: "the stake as the number it is",
    stake: ["Stake/Value", "TotalBet/Value"],
    stakes: [
      { texts: ["0.01", "0.01"], picks: [1, 2, 3], rows: 3, pays: ["0.00", "0.03", "0.38"] },
      {
        press: "StakeMinus",
        texts: ["1000", "1000"],
        picks: [4, 5, 6, 7, 8, 9, 10],
        rows: 10,
        pays: ["2000000.00", "10000000.00"],
      },
    ],
    back: "StakePlus",
  },
  KN_ZOTU: {
    about: "the bet as the number it is",
    stake: ["TotalBet/Value"],
    stakes: [
      // The second bet is the first one offered.
      { texts: ["1000"] },
      { press: "StakeMinus", texts: ["0.01"], picks: [1, 2, 3], rows: 4, pays: ["0.00", "0.00", "0.02", "0.48"] },
      {
        press: "StakePlus",
        texts: ["1000"],
        picks: [4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15],
        rows: 16,
        pays: ["5000000.00", "10000000.00"],
      },
    ],
    back: "StakeMinus",
  },
};

for (const [code, row] of Object.entries(games))
  test(`${code}: the balance, pays and wins are written with two decimals, ${row.about}`, async (t) => {
    const bets = (init) => (init.gameData.bets = [0.01, 1000]);
    const game = await launch(t, code, { before: (server) => server.fault("game:init", { edit: bets }) });
    await game.checkPushedBalances(farBalances.twoDecimals);
    for (const { press, texts, picks, rows, pays } of row.stakes) {
      if (press) await game.tap(press);
      assert.deepEqual(await Promise.all(row.stake.map((readout) => game.text(readout))), texts, press);
      if (!picks) continue;
      await pick(game, ...picks);
      assert.deepEqual((await payAmounts(game, rows)).slice(-pays.length), pays, `${rows} picked`);
    }
    assert.deepEqual(await game.overflows(), []);
    await game.screenshot(t.shot(`${code}-widest.png`));

    await game.tap(row.back);
    for (const [win, text] of [
      [0.001, "0.00"],
      [0.5, "0.50"],
      [250000, "250000.00"],
    ]) {
      payNext(game, win);
      await game.tapThrough("Play");
      await game.untilVisible("WinPopup", { within: 30 });
      assert.deepEqual([await game.text("Win/Value"), await game.text("WinPopup/Amount")], [text, text], `${win}`);
      assert.deepEqual(await game.overflows(), []);
      if (win === 250000) await game.screenshot(t.shot(`${code}-win.png`));
      await game.rest();
    }
  });
