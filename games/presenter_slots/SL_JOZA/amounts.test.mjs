import { readoutsAtWideAmounts } from "../../../kit/presenter_slot/scenarios.mjs";
import { test } from "../../../tests/support/game.mjs";

test("the readouts write at most three decimals and no grouping, the pools grouped glyphs", async (t) => {
  await readoutsAtWideAmounts(t, "SL_JOZA", {
    divisor: 20,
    jackpots: [
      ["grand", "9999999.99", "$9,999,999.99"],
      ["mini", "100000000", "$100,000,000"],
    ],
  });
});
