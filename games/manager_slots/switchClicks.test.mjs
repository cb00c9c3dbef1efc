// What the menu's sound switches are heard to click: Lunar Howl and Copper Cyclone click each switch before its sound
// is muted, so that the music switch is heard at every flip and the effects switch only as it is turned on; the
// switches of Skyrocket Gates make no sound.
import { open } from "../../kit/slot_manager/scenarios.mjs";
import { assert, test } from "../../tests/support/game.mjs";

for (const [code, click] of [
  ["SL_ZEXA", "betButton"],
  ["SL_WERN", "uiButton"],
  ["SL_QEJU", undefined],
]) {
  test(`${code}: the switches are heard ${click ? "clicking, the effects only turned on" : "silent"}`, async (t) => {
    const game = await open(t, code);
    await game.tap("SettingsOpen");
    await game.step(0.5);
    const heard = [];
    for (const row of ["Effects", "Effects", "Music", "Music"]) {
      await game.tap(`SettingsPanel/${row}`);
      await game.frames(1);
      const clicks = (await game.playing()).filter(({ clip, volume }) => clip !== "music" && volume > 0);
      heard.push(clicks.map(({ clip }) => clip).join() || false);
      await game.step(0.5);
    }
    assert.deepEqual(heard, click ? [false, click, click, click] : [false, false, false, false]);
  });
}
