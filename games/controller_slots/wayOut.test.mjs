// The way out of the slot-controller slots without a game manager: once the player has said yes to leaving, neither
// the back key nor a link lost on the way closes the quit popup or opens the disconnection popup; and the sound that
// the player switched off is on again at the next visit, as nothing of it is kept.
import { open, spin } from "../../kit/slot_controller/scenarios.mjs";
import { assert, test } from "../../tests/support/game.mjs";

const CODES = ["SL_CK2", "SL_CK", "SL_DUVA"];

/** Past the intro, which holds the controls, to a yes to leaving. */
async function leave(game) {
  await game.step(6);
  await game.tap("Exit");
  await game.untilVisible("QuitPopup");
  await game.tap("QuitPopup/Yes");
  await game.frames(1);
}

for (const code of CODES) {
  test(`${code}: after yes, the back key and a lost link change nothing until the game has gone`, async (t) => {
    const game = await open(t, code);
    await leave(game);
    await game.back();
    await game.frames(1);
    game.server.drop();
    await game.frames(3);
    assert.deepEqual([await game.visible("QuitPopup"), await game.visible("DisconnectPopup")], [true, false]);
    await game.untilLeft();
  });

  test(`${code}: the sound switched off is on again at the next visit`, async (t) => {
    const game = await open(t, code);
    await game.step(6);
    await game.tap("SoundOn");
    await game.frames(2);
    assert.equal(await game.visible("SoundOff"), true);
    await leave(game);
    await game.untilLeft();
    await game.enter();
    await game.step(6);
    assert.deepEqual([await game.visible("SoundOn"), await game.visible("SoundOff")], [true, false]);
    const mark = game.sounds.length;
    await spin(game, "loss");
    await game.rest();
    assert.ok(
      game.sounds.slice(mark).some(({ clip, volume }) => clip === "dot" && volume > 0),
      "the reels are heard",
    );
  });
}
