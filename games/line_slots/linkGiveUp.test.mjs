// How each line slot that logs its give-up after missed pongs tells it: once, as an error.
import { assert, launch, test } from "../../tests/support/game.mjs";

const gaveUp = /consecutive pongs missed/;

// The misses that give the link up, where they are not the template's five.
for (const { code, misses = 5 } of [
  { code: "SL_BIRQ" },
  { code: "SL_BUXA" },
  { code: "SL_DOXU" },
  { code: "SL_FAXU" },
  { code: "SL_FIRO" },
  { code: "SL_GOKI", misses: 10 },
  { code: "SL_HOTU" },
  { code: "SL_JEZU", misses: 15 },
  { code: "SL_JOVU" },
  { code: "SL_JOXU" },
  { code: "SL_KANU" },
  { code: "SL_KAPI" },
  { code: "SL_MIRU", misses: 15 },
  { code: "SL_MIVA" },
  { code: "SL_NAVO" },
  { code: "SL_NIRA" },
  { code: "SL_NUXO" },
  { code: "SL_PAVU" },
  { code: "SL_PINWE" },
  { code: "SL_QOXE" },
  { code: "SL_QOZU" },
  { code: "SL_QULA" },
  { code: "SL_TOVU" },
  { code: "SL_TRAX" },
  { code: "SL_TRUV" },
  { code: "SL_VUKO" },
  { code: "SL_VUQI" },
  { code: "SL_VUXO" },
  { code: "SL_WIXO" },
  { code: "SL_WUPE" },
  { code: "SL_ZIJO" },
  { code: "SL_ZIPA" },
  { code: "SL_ZOKY" },
  { code: "SL_ZOXI" },
  { code: "SL_ZUQI" },
]) {
  test(`${code}: the miss that gives the link up is logged once, as an error`, async (t) => {
    const game = await launch(t, code);
    game.server.fault("game:ping", { silence: true });
    await game.until(() => game.log.some(({ text }) => gaveUp.test(text)), { within: 2 * misses + 10 });
    // No more pings go out, so nothing more is missed or given up.
    await game.step(6);
    const told = game.log.filter(({ text }) => gaveUp.test(text)).map(({ level, text }) => `${level} ${text}`);
    assert.equal(told.length, 1, told.join("\n"));
    assert.match(told[0], /^error /);
  });
}

// The line slots whose link gives up after missed pongs without logging the misses or the give-up: the
// disconnection popup alone tells it.
const missedOrGaveUp = /Pong missed|pongs missed/;
for (const code of ["SL_DUWA", "SL_KOTI", "SL_PAFO", "SL_XOJU"]) {
  test(`${code}: the missed pongs that give the link up are not logged`, async (t) => {
    const game = await launch(t, code);
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("DisconnectPopup", { within: 20 });
    await game.step(6);
    const told = game.log.filter(({ text }) => missedOrGaveUp.test(text)).map(({ level, text }) => `${level} ${text}`);
    assert.deepEqual(told, []);
  });
}
