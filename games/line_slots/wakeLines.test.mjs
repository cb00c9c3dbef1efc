// The lines a line slot's interface logs as it wakes: its wake, then the first click of its wake button.
import { assert, launch, test } from "../../tests/support/game.mjs";

const wake = "Awaken The Game...";
const called = "Called The Game...";

for (const { code, logsWake } of [
  { code: "SL_ZOXI", logsWake: true },
  { code: "SL_FIRO", logsWake: true },
  { code: "SL_VUKO", logsWake: true },
  { code: "SL_PAVU", logsWake: true },
  { code: "SL_KAPI", logsWake: true },
  // Interfaces of their own that wake without a word, or whose wake button's listener logs nothing of these.
  { code: "SL_MIVA", logsWake: false },
  { code: "SL_QOXE", logsWake: false },
  { code: "SL_ZOKY", logsWake: false },
  { code: "SL_OKRU", logsWake: false },
  { code: "SL_KOTI", logsWake: false },
]) {
  test(`${code}: the interface ${logsWake ? "logs its wake and then its first click, once each" : "wakes without those lines"}`, async (t) => {
    const game = await launch(t, code);
    await game.step(1);
    const lines = game.log.map(({ text }) => text);
    const told = lines.filter((text) => text === wake || text === called);
    if (!logsWake) return assert.deepEqual(told, []);
    assert.deepEqual(told, [wake, called]);
    const at = lines.indexOf(wake);
    assert.equal(lines[at + 1], called, "a line came between the wake and the click");
    // Both come as the scene is built, before the link hands the game its init.
    const init = lines.findIndex((text) => text.includes('"initData"'));
    assert.ok(init < 0 || at < init, "the wake was logged after the init");
  });
}
