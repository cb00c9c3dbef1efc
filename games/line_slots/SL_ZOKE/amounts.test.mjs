import { checkAmounts } from "../../../kit/slot_client/player.mjs";
import { amountReadouts, popupAmountOf } from "../../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";

const paying =
  (win) =>
  ({ payload }) => {
    payload.winAmount = win;
  };

test("amounts far from play's: balance and wins with the decimals they need, up to three, bets in their shortest form", async (t) => {
  const game = await launch(t, "SL_ZOKE", {
    before(server) {
      server.balance = 100;
      server.fault("game:init", { edit: ({ gameData }) => (gameData.bets = [0.01, 1000]) });
    },
  });
  await checkAmounts(
    game,
    {
      readouts: { ...amountReadouts, bet: "TotalBet/Value" },
      balances: [
        [0, "0"],
        [0.01, "0.01"],
        [0.005, "0.005"],
        [999.995, "999.995"],
        [1000, "1000"],
        [12345.678, "12345.678"],
        [1234567.89, "1234567.89"],
        [100000000, "100000000"],
      ],
      // The bets are chosen from a panel (below).
      bets: [],
      betsAtLaunch: true,
      outcome: "two ways",
      paying,
      wins: [
        [0.001, "0.001"],
        [0.5, "0.5"],
        [250000, "250000"],
      ],
    },
    (game, name) => game.screenshot(t.shot(`ZOKE-${name}.png`)),
  );
  // The panel writes each bet with three decimals; the bar, the one chosen in its shortest form.
  for (const [button, panel, bar] of [
    ["Bet1", "1000.000", "1000"],
    ["Bet0", "0.010", "0.01"],
  ]) {
    await game.tap("BetButton");
    await game.step(0.5);
    assert.equal(await game.text(`BetPanel/${button}`), panel);
    await game.tap(`BetPanel/${button}`);
    await game.step(0.5);
    assert.equal(await game.text("TotalBet/Value"), bar);
  }
  assert.equal(
    await popupAmountOf(game, 250000, { outcome: "two ways", paying, amount: "WinBanner/Win_Text" }),
    "250000",
  );
});
