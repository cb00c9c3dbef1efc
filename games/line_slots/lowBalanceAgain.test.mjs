// The low-balance popup opened again while it shows, as a second pushed balance below the total bet opens it: the
// popups of these games click on every opening, so it clicks again.
import { assert, launch, test } from "../../tests/support/game.mjs";

const CLICKING = [
  "SL_ZIJO",
  "SL_ZIPA",
  "SL_NAVO",
  "SL_HOTU",
  "SL_KANU",
  "SL_NIRA",
  "SL_DOXU",
  "SL_XOJU",
  "SL_DUWA",
  "SL_QOJE",
  "SL_BIRQ",
  "SL_JOVU",
  "SL_FAXU",
  "SL_JOXU",
  "SL_BUXA",
  "SL_KAPI",
  "SL_JEZU",
  "SL_GOKI",
  "SL_MUFR",
  "SL_NUXO",
  "SL_QOZU",
  "SL_TRUV",
  "SL_VUKO",
  "SL_OKRU",
  "SL_ZOXI",
  "SL_PAVU",
  "SL_QOXE",
  "SL_ZOKY",
  "SL_PINWE",
  "SL_ZUQI",
  "SL_TRAX",
  "SL_PAFO",
  "SL_QULA",
  "SL_VUXO",
  "SL_ROMIX",
  "SL_ZOKE",
];

for (const code of CLICKING) {
  test(`${code}: the low-balance popup opened again while it shows clicks as its first opening did`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    const clicks = (from) => game.sounds.slice(from).filter(({ clip }) => clip === "click").length;
    const first = game.sounds.length;
    game.server.syncBalance(0.01);
    await game.untilVisible("LowBalancePopup", { within: 1 });
    await game.step(0.3);
    assert.equal(clicks(first), 1, "its first opening");
    const again = game.sounds.length;
    game.server.syncBalance(0.005);
    await game.step(0.3);
    assert.equal(await game.visible("LowBalancePopup"), true);
    assert.equal(clicks(again), 1, "its opening again");
  });
}
