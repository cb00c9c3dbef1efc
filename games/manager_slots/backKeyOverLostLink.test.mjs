// In the coin-whirl and the trigger-wheel games the back key toggles the quit popup whatever stands open, the
// disconnection popup of a lost link too.
import { assert, test } from "../../tests/support/game.mjs";
import { open } from "../../kit/slot_manager/scenarios.mjs";

for (const code of ["SL_WERN", "SL_DAKU"]) {
  test(`${code}: the back key over a lost link brings the quit popup over the disconnection popup, and takes it away again`, async (t) => {
    const game = await open(t, code);
    game.server.drop();
    await game.untilVisible("DisconnectPopup", { within: 3 });
    const shown = async () => [await game.visible("DisconnectPopup"), await game.visible("QuitPopup")];
    await game.back();
    await game.step(0.6);
    assert.deepEqual(await shown(), [true, true]);
    await game.back();
    await game.step(0.6);
    assert.deepEqual(await shown(), [true, false]);
    await game.tapThrough("DisconnectPopup/Ok");
    await game.untilLeft();
  });
}
