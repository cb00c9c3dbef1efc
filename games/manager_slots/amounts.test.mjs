import { checkAmounts } from "../../kit/slot_client/player.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const code of ["SL_FUVI", "SL_QERN"]) {
  test(`${code}: the balance and win read with two decimals, the bet with up to three, none grouped, inside their plates`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    await checkAmounts(
      game,
      {
        readouts: { balance: "Balance/Value", balancePrefix: "", win: "Won/Win", portraitWin: "" },
        balances: [
          [0, "0.00"],
          [0.01, "0.01"],
          [0.005, "0.01"],
          [999.995, "1000.00"],
          [1000, "1000.00"],
          [12345.678, "12345.68"],
          [1234567.89, "1234567.89"],
          [100000000, "100000000.00"],
        ],
        jackpots: {
          values: { grandJackpot: "9999999.99", majorJackpot: "", minorJackpot: "$1000", miniJackpot: "0.01" },
          texts: ["$9999999.99", "$0.00", "$1000", "$0.01"],
        },
        // Ten lines of each bet.
        bets: [
          [0.01, "0.1"],
          [1000, "10000"],
        ],
        outcome: "one line",
        paying:
          (win) =>
          ({ payload }) => {
            payload.winAmount = payload.grandTotalWin = win;
            for (const line of payload.lineWins) line.winInCash = line.payout = win / payload.lineWins.length;
          },
        wins: [
          [0.001, "0.00"],
          [0.5, "0.50"],
          [250000, "250000.00"],
        ],
      },
      (game, name) => game.screenshot(t.shot(`${code}-${name}.png`)),
    );
  });
}

test("SL_DUMO: every amount as short as it reads up to three decimals, 00.00 for nothing, inside its plate", async (t) => {
  // The least and the most bet, and a grand jackpot of 9999999.99 at the most: the jackpots are the total bet, 20
  // lines of the bet, times their tiers' payouts.
  const grand = 9999999.99 / 20000;
  const game = await launch(t, "SL_DUMO", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", {
        edit: (init) => {
          init.gameData.bets = [0.01, 1000];
          init.features.jackpot.payout = [10, 20, 50, grand];
        },
      });
    },
  });
  await checkAmounts(
    game,
    {
      readouts: {
        balance: "Balance",
        balancePrefix: "",
        win: "TotalWin",
        portraitWin: "",
        bet: ["TotalBet", "Jackpot0/Value", "Jackpot3/Value"],
      },
      betsAtLaunch: true,
      lowBalancePopup: "ErrorPopup",
      // A win of three total bets or more counts in the tier popup, which a tap brings to its end.
      async settle(game, win) {
        if (win >= 0.6) {
          await game.untilVisible("WinTypePopup/Tier", { within: 20 });
          await game.tap("WinTypePopup/Skip");
          await game.frames(2);
          assert.equal(await game.text("WinTypePopup/Amount/Value"), "250000", "the tier popup's count");
          assert.deepEqual(await game.overflows(), []);
          await game.screenshot(t.shot("SL_DUMO-tier.png"));
          await game.tap("WinTypePopup/Skip");
        }
        await game.rest();
      },
      balances: [
        [0, "00.00"],
        [0.005, "0.005"],
        [0.0004, "0"],
        [999.995, "999.995"],
        [12345.678, "12345.678"],
        [1234567.89, "1234567.89"],
        [100000000, "100000000"],
      ],
      bets: [
        [0.01, "0.2", "2", "100"],
        [1000, "20000", "200000", "9999999.99"],
      ],
      outcome: "lines",
      paying:
        (win) =>
        ({ payload }) => {
          payload.winAmount = win;
          payload.lineWins.splice(1);
          payload.lineWins[0].payout = win;
        },
      wins: [
        [0.001, "0.001"],
        [0.5, "0.5"],
        [250000, "250000"],
      ],
    },
    (game, name) => game.screenshot(t.shot(`SL_DUMO-${name}.png`)),
  );
  // The most bet, with the widest jackpot and balance.
  await game.tap("BetPlus");
  await game.frames(2);
  assert.equal(await game.text("Jackpot3/Value"), "9999999.99");
  assert.deepEqual(await game.overflows(), []);
  await game.screenshot(t.shot("SL_DUMO-most.png"));
});
