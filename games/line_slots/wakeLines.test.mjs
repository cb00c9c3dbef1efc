// The lines a line slot's interface logs as it wakes: its wake, then the first click of its wake button.
import { assert, launch, test } from "../../tests/support/game.mjs";

const wake = "Awaken The Game...";
const called = "Called The Game...";

for (const { code, logsWake, clickAlone = false } of [
  { code: "SL_ZOXI", logsWake: true },
  { code: "SL_FIRO", logsWake: true },
  { code: "SL_VUKO", logsWake: true },
  { code: "SL_PAVU", logsWake: true },
  { code: "SL_KAPI", logsWake: true },
  // A wake that is not told, and the wake button's listener, whose line is our own.
  { code: "SL_KOTI", logsWake: false, clickAlone: true },
  // Interfaces of their own that wake without a word, or whose wake button's listener logs nothing of these.
  { code: "SL_MIVA", logsWake: false },
  { code: "SL_QOXE", logsWake: false },
  { code: "SL_ZOKY", logsWake: false },
  { code: "SL_OKRU", logsWake: false },
]) {
  const says = logsWake
    ? "logs its wake and then its first click, once each"
    : clickAlone
      ? "logs its first click alone"
      : "wakes without those lines";
  test(`${code}: the interface ${says}`, async (t) => {
    const game = await launch(t, code);
    await game.step(1);
    const lines = game.log.map(({ text }) => text);
    const told = lines.filter((text) => text === wake || text === called);
    if (clickAlone) return assert.deepEqual(told, [called]);
    if (!logsWake) return assert.deepEqual(told, []);
    assert.deepEqual(told, [wake, called]);
    const at = lines.indexOf(wake);
    assert.equal(lines[at + 1], called, "a line came between the wake and the click");
    // Both come as the scene is built, before the link hands the game its init.
    const init = lines.findIndex((text) => text.includes('"initData"'));
    assert.ok(init < 0 || at < init, "the wake was logged after the init");
  });
}
