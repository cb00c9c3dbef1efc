// A music switch turned while the window is away: some games give the switches back as they stood when the window
// went, others keep the player's last choice.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { openSettings } from "../../kit/arcade/testing.mjs";

// The road-crossing game keeps its settings in a slide-out menu.
const fromMenu = async (game) => {
  await game.tap("OpenMenu");
  await game.step(0.3);
  await game.tap("SettingsButton");
};

for (const { code, givenBack, open = openSettings } of [
  { code: "OT_MIRAJ", givenBack: true },
  { code: "OT_NUVEX", givenBack: true },
  { code: "OT_WUMO", givenBack: true, open: fromMenu },
  { code: "OT_ZENTI", givenBack: false },
]) {
  const rule = givenBack ? "undone when it comes back" : "kept when it comes back";
  test(`${code}: a music switch turned while the window is away is ${rule}`, async (t) => {
    const game = await launch(t, code);
    const music = async () => (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0);
    await game.step(1);
    assert.equal(await music(), true);
    await open(game);
    await game.focus(false);
    await game.step(0.5);
    await game.tap("Settings/Music");
    await game.step(0.5);
    assert.equal(await music(), false);
    await game.focus(true);
    await game.step(0.5);
    assert.equal(await music(), givenBack);
  });
}

// A music switch turned on while the window is away lets the music through at once; the games that give the switches
// back then take it away again with the focus.
for (const { code, givenBack, open = openSettings } of [
  { code: "OT_MIRAJ", givenBack: true },
  { code: "OT_NUVEX", givenBack: true },
  { code: "OT_WUMO", givenBack: true, open: fromMenu },
  { code: "OT_ZENTI", givenBack: false },
]) {
  test(`${code}: a music switch turned on while the window is away is heard at once`, async (t) => {
    const game = await launch(t, code);
    const music = async () => (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0);
    await game.step(1);
    await open(game);
    await game.tap("Settings/Music");
    await game.step(0.5);
    assert.equal(await music(), false, "switched off");
    await game.focus(false);
    await game.step(0.5);
    await game.tap("Settings/Music");
    await game.step(0.5);
    assert.equal(await music(), true, "switched on while away");
    await game.focus(true);
    await game.step(0.5);
    assert.equal(await music(), !givenBack, "focus back");
  });
}

// Each report of focus or pause, the window's own and the host's message alike, sets the mute by its own word: a
// resume lifts it while the focus is still away, a word of being away again changes nothing, and the host's message
// counts "1" alone as focus.
for (const { code, open = openSettings } of [
  { code: "OT_MIRAJ" },
  { code: "OT_NUVEX" },
  { code: "OT_WUMO", open: fromMenu },
  { code: "OT_ZENTI" },
]) {
  test(`${code}: each word of focus or pause sets the mute by itself`, async (t) => {
    const game = await launch(t, code);
    const music = async () => (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0);
    const host = (text) => game.member("UIManager", "OnFocusChanged", text);
    const after = async (action, heard, what) => {
      await action();
      await game.step(0.5);
      assert.equal(await music(), heard, what);
    };
    await game.step(1);
    await after(() => game.focus(false), false, "focus lost");
    await after(() => game.minimize(true), false, "paused");
    await after(() => game.minimize(false), true, "resumed while the focus is still away");
    await after(() => game.focus(true), true, "focus back");
    await after(() => host("true"), false, "the host's word other than 1");
    await after(() => host("1"), true, "the host's 1");
    await after(() => game.focus(false), false, "focus lost again");
    await after(() => host("1"), true, "the host's 1 while the window has no focus");
    await after(() => game.focus(true), true, "focus back again");

    await open(game);
    await game.step(0.5);
    await game.focus(false);
    await game.step(0.5);
    await game.tapThrough("Settings/Music", "Settings/Music");
    await after(() => game.step(0), true, "switched off and on again while away");
    await after(() => host("0"), true, "a second word of being away");
    await after(() => game.focus(true), true, "focus back at last");
  });
}
