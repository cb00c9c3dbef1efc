// The line slots whose turbo button shows whether it is on by its picture and its motion alone: going off, it takes
// back its resting picture and is never greyed.
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const code of [
  "SL_MUFR",
  "SL_TRAX",
  "SL_KOTI",
  "SL_PAVU",
  "SL_NUXO",
  "SL_DOXU",
  "SL_NIRA",
  "SL_PINWE",
  "SL_QOJE",
  "SL_QOXE",
  "SL_WIXO",
  "SL_BIRQ",
  "SL_FIRO",
  "SL_ZOXI",
  "SL_VUQI",
  "SL_TRUV",
]) {
  test(`${code}: turbo switched on and off again leaves its button's picture as it was, untinted`, async (t) => {
    const game = await launch(t, code);
    const icon = async () => {
      const { color, sprite } = await game.node("Turbo/Icon");
      return [color, sprite];
    };
    const atStart = await icon();
    assert.equal(atStart[0], "#ffffffff");
    await game.tap("Turbo");
    await game.step(0.3);
    assert.equal((await icon())[0], "#ffffffff");
    await game.tap("Turbo");
    await game.step(0.1);
    assert.deepEqual(await icon(), atStart);
  });
}
