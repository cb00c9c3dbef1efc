// The game-manager slots keep nothing of their sound between visits: a game left muted starts its next visit with the
// sound on, and its next spin is heard.
import { open, spin } from "../../kit/slot_controller/scenarios.mjs";
import { assert, test } from "../../tests/support/game.mjs";

// The button on show while the sound is on, which mutes it.
const GAMES = { SL_FOXI: "SoundOn", SL_PEXU: "SoundOff", SL_GAVO: "SoundOn" };

for (const [code, mute] of Object.entries(GAMES))
  test(`${code}: a game left muted starts its next visit with the sound on`, async (t) => {
    const game = await open(t, code);
    const heard = async () => {
      const mark = game.sounds.length;
      await spin(game, "loss");
      await game.rest();
      return game.sounds.slice(mark).some(({ loop, volume }) => !loop && volume > 0);
    };
    await game.step(2);
    await game.tap(mute);
    await game.frames(2);
    assert.equal(await heard(), false, "muted");
    await game.tap("Exit");
    await game.untilVisible("QuitPopup");
    await game.tap("QuitPopup/Yes");
    await game.untilLeft();
    await game.enter();
    await game.step(2);
    assert.equal(await game.visible(mute), true);
    assert.equal(await heard(), true);
  });
