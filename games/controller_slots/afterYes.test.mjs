// Once the player has said yes to leaving, the slot-controller slots without a game manager neither close the quit
// popup by the back key nor open the disconnection popup for a link lost on the way out.
import { open } from "../../kit/slot_controller/scenarios.mjs";
import { assert, test } from "../../tests/support/game.mjs";

for (const code of ["SL_CK2", "SL_CK", "SL_DUVA"])
  test(`${code}: after yes, the back key and a lost link change nothing until the game has gone`, async (t) => {
    const game = await open(t, code);
    // Past the intro, which holds the controls.
    await game.step(6);
    await game.tap("Exit");
    await game.untilVisible("QuitPopup");
    await game.tap("QuitPopup/Yes");
    await game.frames(1);
    await game.back();
    await game.frames(1);
    game.server.drop();
    await game.frames(3);
    assert.deepEqual([await game.visible("QuitPopup"), await game.visible("DisconnectPopup")], [true, false]);
    await game.untilLeft();
  });
