import { checkAmounts } from "../../../kit/slot_client/player.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";

test("the balance and win read with three decimals, the bet as it is, none grouped, inside their plates", async (t) => {
  // A later init changes nothing on the screen, so the bets come with the first.
  const bets = [0.01, 1000];
  const game = await launch(t, "SL_DAKU", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: (init) => (init.gameData.bets = bets), times: 1 });
    },
  });
  await checkAmounts(
    game,
    {
      readouts: { balance: "Balance/Value", balancePrefix: "", win: "TotalWinPlate/Value", portraitWin: "" },
      balances: [
        [0, "0.000"],
        [0.01, "0.010"],
        [0.005, "0.005"],
        [999.995, "999.995"],
        [1000, "1000.000"],
        [12345.678, "12345.678"],
        [1234567.89, "1234567.890"],
        [100000000, "100000000.000"],
      ],
      // The bet of one coin.
      betsAtLaunch: true,
      bets: [
        [0.01, "0.01"],
        [1000, "1000"],
      ],
      outcome: "small win",
      paying:
        (win) =>
        ({ payload }) => {
          payload.totalWin = win;
          for (const line of payload.winningLines) line.payout = win / payload.winningLines.length;
        },
      wins: [
        [0.001, "0.001"],
        [0.5, "0.500"],
        [250000, "250000.000"],
      ],
      // The total's plate beside the reels keeps the figure inside its rim, also as the total pulses.
      settle: async (game) => {
        await game.rest();
        const plate = await game.node("TotalWinPlate");
        let widest = 0;
        for (let step = 0; step < 12; step++) {
          widest = Math.max(widest, (await game.node("TotalWinPlate/Value")).box.width);
          await game.step(0.1);
        }
        assert.ok(widest <= plate.box.width * 0.95, `the total is ${widest} wide on a plate of ${plate.box.width}`);
      },
    },
    (game, name) => game.screenshot(t.shot(`daku-${name}.png`)),
  );
});
