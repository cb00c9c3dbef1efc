import { checkAmounts } from "../../../kit/slot_client/player.mjs";
import { assert, farBalances, launch, test } from "../../../tests/support/game.mjs";

/** What a label of glyphs shows, one character for each glyph. */
const shown = async (game, selector) => (await game.node(selector)).text;

test("amounts far from the tours' read with two decimals and no grouping, and stay inside their plates", async (t) => {
  const game = await launch(t, "SL_DUKI", { before: (server) => (server.balance = 100) });
  await checkAmounts(game, {
    balances: farBalances.twoDecimals,
    jackpots: {
      values: { grandJackpot: "9999999.99", majorJackpot: "", minorJackpot: "$1000", miniJackpot: "0.01" },
      texts: ["$9999999.99", "$0.00", "$1000", "$0.01"],
    },
    bets: [
      [0.01, "0.01"],
      [1000, "1000.00"],
    ],
    outcome: "two ways",
    paying:
      (win) =>
      ({ payload }) => {
        const ways = payload.winningLines;
        for (const way of ways) way.payout = win / ways.length;
        payload.totalWin = win;
      },
    // The total over the reels, and the big win's popup, in the same glyphs.
    settle: async (game, win) => {
      const text = win.toFixed(2);
      if (win < 1) {
        await game.untilVisible("Phase1Total", { every: 0, within: 8 });
        assert.equal(await shown(game, "Phase1Total"), text);
      } else {
        await game.untilVisible("UniversalWinPopup/Card", { within: 12 });
        await game.step(4);
        assert.equal(await shown(game, "UniversalWinPopup/Amount"), text);
        assert.deepEqual(await game.overflows(), []);
      }
      await game.rest();
    },
    wins: [
      [0.001, "0.00"],
      [0.5, "0.50"],
      [250000, "250000.00"],
    ],
  });
});
