// Out of the window's focus every sound is silenced, and a slider moved meanwhile is heard at once: its mute, set by
// the level at nothing or above it, is also the one that the sound comes back to.
import { assert, test } from "../../tests/support/game.mjs";
import { open, spin } from "../../kit/slot_manager/scenarios.mjs";
import { musicVolume } from "../../kit/slot_client/player.mjs";

for (const code of ["SL_BUVI", "SL_KOJY"]) {
  test(`${code}: a lost focus silences the game, and a slider moved while away is heard at once and kept`, async (t) => {
    const game = await open(t, code);
    assert.equal(await musicVolume(game), 0.5);
    await game.focus(false);
    await game.step(0.5);
    assert.equal(await musicVolume(game), 0, "the window's focus alone silences the music");
    await game.focus(true);
    await game.step(0.5);
    assert.equal(await musicVolume(game), 0.5);

    // Turned down to nothing, then away: raised meanwhile, it is heard before focus comes back.
    await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
    await game.step(0.5);
    await game.drag("SoundPanel/Music", { x: -400 });
    await game.focus(false);
    await game.step(0.5);
    assert.equal(await musicVolume(game), 0);
    await game.drag("SoundPanel/Music", { x: 400 });
    await game.step(0.2);
    assert.equal(await musicVolume(game), 1, "a slider raised while away is heard at once");
    await game.focus(true);
    await game.step(0.5);
    assert.equal(await musicVolume(game), 1);

    // Turned down to nothing while away, it stays silent once focus is back.
    await game.focus(false);
    await game.step(0.5);
    await game.drag("SoundPanel/Music", { x: -400 });
    await game.focus(true);
    await game.step(0.5);
    assert.equal(await musicVolume(game), 0);
  });
}

for (const code of ["SL_BUVI", "SL_KOJY"]) {
  test(`${code}: a paused window is silent whatever the sliders do, and its resume is heard as they stand`, async (t) => {
    const game = await open(t, code);
    await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
    await game.step(0.5);
    await game.drag("SoundPanel/Music", { x: -400 });
    await game.step(0.2);
    assert.equal(await musicVolume(game), 0);

    // Raised while paused, the music is still unheard; the resume brings it in at the level.
    await game.minimize(true);
    await game.step(0.5);
    await game.drag("SoundPanel/Music", { x: 400 });
    await game.step(0.2);
    assert.equal(await musicVolume(game), 0, "nothing is heard while the window is paused");
    await game.minimize(false);
    await game.step(0.5);
    assert.equal(await musicVolume(game), 1);

    // Paused and out of focus: focus coming back leaves the paused window silent, the resume is heard.
    await game.focus(false);
    await game.minimize(true);
    await game.step(0.5);
    await game.focus(true);
    await game.step(0.5);
    assert.equal(await musicVolume(game), 0, "focus back leaves a paused window silent");
    await game.minimize(false);
    await game.step(0.5);
    assert.equal(await musicVolume(game), 1);

    // Turned down to nothing while paused, it stays silent after the resume.
    await game.minimize(true);
    await game.step(0.5);
    await game.drag("SoundPanel/Music", { x: -400 });
    await game.minimize(false);
    await game.step(0.5);
    assert.equal(await musicVolume(game), 0);
  });
}

for (const code of ["SL_BUVI", "SL_KOJY"]) {
  test(`${code}: paused mid-spin, the reels' loop runs on unheard and is heard at the resume, focus allowing`, async (t) => {
    const game = await open(t, code);
    const heard = async () => Object.fromEntries((await game.playing()).map(({ clip, volume }) => [clip, volume]));
    await spin(game, "loss");
    await game.step(0.3);
    await game.minimize(true);
    await game.step(0.2);
    assert.deepEqual([(await heard()).reelSpinning, await musicVolume(game)], [0, 0]);
    await game.minimize(false);
    await game.step(0.1);
    assert.deepEqual(
      [(await heard()).reelSpinning, await musicVolume(game)],
      [1, 0.5],
      "the loop plays on at the resume",
    );
    await game.rest();

    // Resumed with focus still away, it stays silent until focus is back.
    await game.minimize(true);
    await game.step(0.3);
    await game.focus(false);
    await game.minimize(false);
    await game.step(0.3);
    assert.equal(await musicVolume(game), 0, "a resume without focus");
    await game.focus(true);
    await game.step(0.3);
    assert.equal(await musicVolume(game), 0.5);
  });
}
