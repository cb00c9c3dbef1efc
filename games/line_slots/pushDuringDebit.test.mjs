// A balance pushed while a spin's stake counts down: the count stops and shows it, or runs on and writes over it until
// it ends; and the round ends on that balance, or on its answer's.
import { launch, test } from "../../tests/support/game.mjs";
import { pushDuringDebit } from "../../kit/line_slot/scenarios.mjs";

for (const [code, stops, endsOn] of [
  ["SL_ZOXI", true, "push"],
  ["SL_KAPI", true],
  ["SL_ZIJO", false, "answer"],
  ["SL_ZIPA", false, "answer"],
  ["SL_HOTU", false, "answer"],
  ["SL_FIRO", false, "answer"],
  ["SL_OKRU", false],
  ["SL_MIVA", false, "push"],
  ["SL_PAVU", false],
  ["SL_ZOKY", false, "answer"],
  ["SL_QOXE", false],
  ["SL_KOTI", false],
  ["SL_BIRQ", false],
  ["SL_FAXU", false],
  ["SL_JOVU", false],
  ["SL_PINWE", false],
  ["SL_MUFR", false],
  ["SL_NUXO", false, "answer"],
  ["SL_QOZU", false, "answer"],
  ["SL_WUPE", false, "answer"],
  ["SL_TRUV", false, "push"],
  ["SL_VUKO", false],
  ["SL_XOJU", false, "push"],
  ["SL_DUWA", false],
  ["SL_JOXU", false],
  ["SL_BUXA", false],
  ["SL_NIRA", false],
  ["SL_DOXU", false],
  ["SL_QULA", true],
  ["SL_VUXO", false],
  ["SL_ROMIX", true],
  ["SL_MIRU", true],
  ["SL_ZUQI", false, "push"],
  ["SL_TRAX", true],
  ["SL_GOKI", true],
  ["SL_VUQI", false],
  ["SL_QOJE", false],
  ["SL_QUZA", true],
  ["SL_PAFO", false],
  ["SL_ZOKE", false],
  ["SL_TOVU", false],
]) {
  test(`${code}: a balance pushed while the stake counts down ${stops ? "stops the count" : "is written over by it"}`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    await pushDuringDebit(game, { stops, endsOn });
  });
}
