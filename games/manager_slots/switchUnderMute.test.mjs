// The music switch turned while the host's word keeps the game silent: Skyrocket Gates and Lunar Howl give the sound
// back as it stood when the silence began, so that the turn is lost though the switch shows it; Copper Cyclone keeps
// the turn.
import { open } from "../../kit/slot_manager/scenarios.mjs";
import { assert, test } from "../../tests/support/game.mjs";

for (const [code, heardAfter] of [
  ["SL_QEJU", true],
  ["SL_ZEXA", true],
  ["SL_WERN", false],
]) {
  test(`${code}: the music switched off while the host keeps the game away is ${heardAfter ? "heard again" : "kept off"} once it is back`, async (t) => {
    const game = await open(t, code);
    const heard = async () => (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0);
    await game.tap("SettingsOpen");
    await game.step(0.5);
    await game.member("UIManager", "OnFocusChanged", "0");
    await game.step(0.5);
    await game.tap("SettingsPanel/Music");
    await game.step(0.2);
    const during = await heard();
    await game.member("UIManager", "OnFocusChanged", "1");
    await game.step(0.5);
    assert.deepEqual([during, await heard(), (await game.node("SettingsPanel/Music")).on], [false, heardAfter, false]);
  });
}
