// A balance pushed while a spin's stake counts down: the template's count stops and shows it, and the games that let
// the count run on write over it until the count ends.
import { launch, test } from "../../tests/support/game.mjs";
import { pushDuringDebit } from "../../kit/line_slot/scenarios.mjs";

for (const [code, stops] of [
  ["SL_ZIJO", true],
  ["SL_KAPI", true],
  ["SL_FIRO", false],
  ["SL_OKRU", false],
  ["SL_MIVA", false],
  ["SL_PAVU", false],
  ["SL_ZOKY", false],
]) {
  test(`${code}: a balance pushed while the stake counts down ${stops ? "stops the count" : "is written over by it"}`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    await pushDuringDebit(game, { stops });
  });
}
