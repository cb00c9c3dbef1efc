// In the coin-whirl and the trigger-wheel games the back key toggles the quit popup whatever stands open, the
// disconnection popup of a lost link too. In the tycoon and the outbreak games, once the link is lost, a quit popup left
// open stays under the disconnection popup: neither the back key nor its NO takes it away.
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

for (const code of ["SL_BUVI", "SL_FUVI"]) {
  test(`${code}: a quit question that stood open as the link was lost stays under the disconnection popup, whatever the back key`, async (t) => {
    const game = await open(t, code);
    await game.back();
    await game.untilVisible("QuitPopup");
    game.server.drop();
    await game.untilVisible("DisconnectPopup", { within: 3 });
    for (let press = 0; press < 3; ++press) {
      await game.back();
      await game.step(0.8);
      assert.deepEqual([await game.visible("QuitPopup"), await game.tappable("DisconnectPopup/Ok")], [true, true]);
    }
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
  });
}
