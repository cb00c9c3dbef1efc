import { readoutsAtWideAmounts } from "../../../kit/presenter_slot/scenarios.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";

const tier = (name) => `PigMeters/${name}/Value`;

test("the readouts write at most three decimals and no grouping", async (t) => {
  await readoutsAtWideAmounts(t, "SL_SV", { divisor: 25 });
});

test("the tiers are the bet times their multiplier, to three decimals without grouping, at the least and most bets", async (t) => {
  const edit = (init) => (init.gameData.bets = [0.0004, 40]);
  const game = await launch(t, "SL_SV", { before: (server) => server.fault("game:init", { edit, times: 1 }) });
  assert.deepEqual([await game.text(tier("Grand")), await game.text(tier("Mini"))], ["0.08", "0.002"]);
  await game.tap("BetPlus");
  assert.deepEqual([await game.text(tier("Grand")), await game.text(tier("Mini"))], ["8000", "200"]);
  assert.deepEqual(await game.overflows(), []);
});
