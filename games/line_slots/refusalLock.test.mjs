// A spin refused for the balance: the low-balance popup, no request, and the spin button given back at once or a
// second later.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { near, sentOf } from "../../kit/line_slot/player.mjs";

for (const [code, lock] of [
  ["SL_ZIJO", 1],
  ["SL_ZIPA", 1],
  ["SL_HOTU", 1],
  ["SL_KANU", 1],
  ["SL_NAVO", 1],
  ["SL_ZOXI", 0],
  ["SL_PAVU", 0],
  ["SL_KOTI", 1],
  ["SL_QOXE", 0],
  ["SL_ZOKY", 0],
  ["SL_MIVA", 1],
  ["SL_BIRQ", 0],
  ["SL_FAXU", 0],
  ["SL_JOVU", 0],
  ["SL_WIXO", 0],
  ["SL_PINWE", 0],
  ["SL_MUFR", 1],
  ["SL_NUXO", 1],
  ["SL_QOZU", 0],
  ["SL_WUPE", 1],
  ["SL_JEZU", 1],
  ["SL_FIRO", 0],
  ["SL_KAPI", 1],
  ["SL_OKRU", 1],
  ["SL_TRUV", 1],
  ["SL_VUKO", 1],
  ["SL_XOJU", 1],
  ["SL_DUWA", 1],
  ["SL_JOXU", 0],
  ["SL_BUXA", 1],
  ["SL_NIRA", 1],
  ["SL_DOXU", 1],
  ["SL_QULA", 0],
  ["SL_VUXO", 1],
  ["SL_ROMIX", 1],
  ["SL_MIRU", 1],
  ["SL_ZUQI", 1],
  ["SL_TRAX", 0],
  ["SL_GOKI", 0],
  ["SL_VUQI", 0],
  ["SL_TOVU", 1],
  ["SL_QOJE", 1],
  ["SL_QUZA", 1],
  ["SL_PAFO", 1],
  ["SL_ZOKE", 1],
]) {
  test(`${code}: a spin refused for the balance gives the spin button back ${lock ? `after ${lock} s` : "at once"}`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 0.01) });
    if (await game.visible("LowBalancePopup")) await game.tap("LowBalancePopup/Ok");
    await game.step(0.3);
    await game.tap("Spin");
    await game.untilVisible("LowBalancePopup", { within: 0.1 });
    near(await game.timeUntil(async () => (await game.node("Spin")).interactable, { every: 1 / 60 }), lock, 0.05);
    assert.equal(sentOf(game, "SPIN").length, 0);
  });
}
