// A sound switch kept in the preferences is read as the game's own sound player reads it: for most slots on the slot
// client it is on only at 1, so that a value that no switch of theirs writes leaves the effects off; one slot takes
// any value but 0 as on.
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { musicVolume } from "../kit/slot_client/player.mjs";
import { assert, launch, test } from "../tests/support/game.mjs";

for (const { code, key, onlyAtOne = true, outcome } of [
  { code: "SL_VUNO", key: "audio_sfx_enabled", outcome: "one line" },
  { code: "SL_YUXI", key: "audio_sfx_enabled", outcome: "ways win" },
  { code: "SL_QADO", key: "audio_sfx_enabled", outcome: "line win" },
  { code: "SL_ZUNO", key: "SL_ZUNO.audio_sfx_enabled", outcome: "winning" },
  { code: "SL_KOMZ", key: "audio_sfx_enabled", outcome: "ways" },
  { code: "SL_DUKI", key: "audio_sfx_enabled", outcome: "two ways" },
  { code: "SL_JAVU", key: "Snowcrest.SfxEnabled", onlyAtOne: false, outcome: "lines" },
]) {
  test(`${code}: a kept effects switch of 2 is ${onlyAtOne ? "off" : "on"}`, async (t) => {
    const dataDir = t.temporaryFolder();
    writeFileSync(path.join(dataDir, "preferences.json"), JSON.stringify({ [key]: 2 }));
    const game = await launch(t, code, { dataDir, before: (server) => (server.balance = 100) });
    const mark = game.sounds.length;
    await game.play(outcome);
    const effects = game.sounds.slice(mark).filter(({ clip, volume }) => !clip.includes("music") && volume > 0);
    if (onlyAtOne) assert.deepEqual(effects, []);
    else assert.ok(effects.length > 0, "the round is heard");
  });
}

// A slot whose sound panel has sliders and no switches reads the music and effects switches that another slot keeps
// only as it starts: its sliders show and move the kept levels alone, and a switch kept off stays off and silent.
const slideLevels = async (game, x) => {
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  const shown = [(await game.node("SoundPanel/Music")).value, (await game.node("SoundPanel/Effects")).value];
  const opened = storedIn(game);
  await game.drag("SoundPanel/Music", { x });
  await game.drag("SoundPanel/Effects", { x });
  await game.tap("SoundPanel/Close");
  await game.untilHidden("SoundPanel", { within: 2 });
  if (await game.tappable("SettingsClose")) await game.tap("SettingsClose");
  await game.step(0.5);
  // The menu's button, pressed again, is heard or not as the effects are.
  const effects = await effectsHeard(game, () => game.tap("SettingsOpen"));
  return { shown, opened, stored: storedIn(game), effects };
};

const storedIn = (game) => JSON.parse(readFileSync(path.join(game.dataDir, "preferences.json"), "utf8"));

// The effects that an action starts and that are heard: at their start, or while they play for a game whose effects
// rise from silence.
async function effectsHeard(game, action) {
  const mark = game.sounds.length;
  await action();
  const heard = [];
  for (let frame = 0; frame < 15; frame++) {
    await game.step(1 / 30);
    heard.push(...(await game.playing()).filter(({ clip, volume }) => !clip.includes("music") && volume > 0));
  }
  const started = game.sounds.slice(mark).filter(({ clip }) => !clip.includes("music"));
  return [
    ...started.filter(({ volume }) => volume > 0),
    ...heard.filter(({ clip }) => started.some((s) => s.clip === clip)),
  ];
}

// What the sliders of one that turns its switches off leave in the preferences.
const silenced = { audio_music_enabled: 0, audio_sfx_enabled: 0, audio_music_volume: 0, audio_sfx_volume: 0 };

test("SL_VUNO: its sliders at nothing keep both switches off", async (t) => {
  const game = await launch(t, "SL_VUNO");
  const { stored } = await slideLevels(game, -400);
  for (const [key, value] of Object.entries(silenced)) assert.equal(stored[key], value, key);
});

// The slots whose sound panel has sliders and no switches only read the music and effects switches as they start: under
// switches that another slot kept off, the sliders show the kept levels and move them alone, and the game stays silent.
const sliderOnly = [
  "SL_YUXI",
  "SL_KIRO",
  "SL_VOZU",
  "SL_DUKI",
  "SL_MIXO",
  "SL_NOXA",
  "SL_WUXA",
  "SL_YEBU",
  "SL_JOZA",
  "SL_SV",
  "SL_ZOWI",
  "SL_QADO",
  "SL_TIKO",
  "SL_RG",
  "SL_KOMZ",
  "SL_LOFA",
  // Its keys are its own, under its prefix.
  { code: "SL_ZUNO", prefix: "SL_ZUNO." },
].map((entry) => (typeof entry === "string" ? { code: entry, prefix: "" } : entry));

for (const { code, prefix } of sliderOnly) {
  test(`${code}: its sliders move the kept levels alone under switches that another slot kept off`, async (t) => {
    const dataDir = t.temporaryFolder();
    const switchedOff = {
      [`${prefix}audio_music_enabled`]: 0,
      [`${prefix}audio_sfx_enabled`]: 0,
      [`${prefix}audio_music_volume`]: 0.5,
      [`${prefix}audio_sfx_volume`]: 0.25,
    };
    writeFileSync(path.join(dataDir, "preferences.json"), JSON.stringify(switchedOff));
    const game = await launch(t, code, { dataDir });
    await game.step(1);
    assert.ok(!((await musicVolume(game)) > 0), "the music starts silent");

    const { shown, opened, stored, effects } = await slideLevels(game, 400);
    assert.deepEqual(shown, [0.5, 0.25], "the sliders show the kept levels");
    for (const [key, value] of Object.entries(switchedOff)) assert.equal(opened[key], value, `shown, ${key} stays`);
    assert.deepEqual(
      Object.keys(switchedOff).map((key) => stored[key]),
      [0, 0, 1, 1],
      "the levels move and the switches stay as they were",
    );
    assert.ok(!((await musicVolume(game)) > 0), "the music stays silent");
    assert.deepEqual(effects, [], "the menu's button stays silent");
  });
}

// SL_ZEKU only reads the switches as it starts: a slider raised while another slot keeps its music off moves the
// level, shown and kept, and the music stays silent; that slot's switch still shows off.
test("SL_ZEKU: its music slider raised under a switch that another slot turned off moves the level alone", async (t) => {
  const dataDir = t.temporaryFolder();
  const preferences = path.join(dataDir, "preferences.json");
  writeFileSync(preferences, JSON.stringify({}));
  const withSwitches = await launch(t, "SL_ROJA", { dataDir });
  await withSwitches.tap("SettingsOpen");
  await withSwitches.step(0.5);
  await withSwitches.tap("SettingsPanel/Music");
  await withSwitches.step(0.2);
  await withSwitches.close();
  assert.equal(JSON.parse(readFileSync(preferences, "utf8")).audio_music_enabled, 0);

  const game = await launch(t, "SL_ZEKU", { dataDir });
  await game.step(1);
  assert.equal(await musicVolume(game), 0, "the music starts silent");
  const { shown, stored, effects } = await slideLevels(game, 400);
  assert.deepEqual(shown, [0.5, 1], "the sliders show the levels");
  assert.deepEqual([stored.audio_music_enabled, stored.audio_music_volume], [0, 1], "the switch is left as it was");
  assert.equal(await musicVolume(game), 0, "the music stays silent");
  assert.ok(effects.length > 0, "the effects are heard");
  await game.close();

  const again = await launch(t, "SL_ROJA", { dataDir });
  await again.tap("SettingsOpen");
  await again.step(0.5);
  assert.equal((await again.node("SettingsPanel/Music")).on, false, "the other slot's switch still shows off");
});

// A slot that keeps its levels alone reads no switch that another slot left off.
test("SL_DUMO: switches that another slot kept off leave its music and effects heard", async (t) => {
  const dataDir = t.temporaryFolder();
  writeFileSync(path.join(dataDir, "preferences.json"), JSON.stringify(silenced));
  const game = await launch(t, "SL_DUMO", { dataDir });
  await game.step(1);
  const music = (await game.playing()).filter(({ clip, volume }) => clip.includes("music") && volume > 0);
  assert.ok(music.length > 0, "the music is heard");
  const mark = game.sounds.length;
  await game.tap("Settings");
  await game.step(0.5);
  const effects = game.sounds.slice(mark).filter(({ clip, volume }) => !clip.includes("music") && volume > 0);
  assert.ok(effects.length > 0, "the settings button is heard");
});

// The jackpot slots with sliders keep their two levels alone: switches that a slot with switches kept off, beside
// levels at full, leave them heard.
for (const code of ["SL_BUVI", "SL_QERN"]) {
  test(`${code}: switches that another slot kept off leave its music and effects heard`, async (t) => {
    const dataDir = t.temporaryFolder();
    const switchedOff = { audio_music_enabled: 0, audio_sfx_enabled: 0, audio_music_volume: 1, audio_sfx_volume: 1 };
    writeFileSync(path.join(dataDir, "preferences.json"), JSON.stringify(switchedOff));
    const game = await launch(t, code, { dataDir });
    await game.step(1);
    const music = (await game.playing()).filter(({ clip, volume }) => clip.includes("music") && volume > 0);
    assert.ok(music.length > 0, "the music is heard");
    const mark = game.sounds.length;
    await game.tap("SettingsOpen");
    await game.step(0.5);
    const effects = game.sounds.slice(mark).filter(({ clip, volume }) => !clip.includes("music") && volume > 0);
    assert.ok(effects.length > 0, "the settings button is heard");
  });
}

// The slots whose settings have switches and no sliders keep the switches alone and play at levels of their own: the
// levels that a slot with sliders left at nothing leave a switch that shows on heard, and stay as that slot left them.
for (const { code, button, music } of [
  { code: "SL_ROJA", button: "SettingsOpen", music: 0.5 },
  { code: "SL_QOVI", button: "SettingsOpen" },
  { code: "SL_MIRU", button: "BetPlus", music: 1 },
  { code: "SL_ZUQI", button: "BetPlus", music: 1 },
  { code: "SL_ROMIX", button: "BetPlus" },
]) {
  test(`${code}: levels that another slot left at nothing leave its switches heard`, async (t) => {
    const dataDir = t.temporaryFolder();
    const levelsOff = { audio_music_enabled: 1, audio_sfx_enabled: 1, audio_music_volume: 0, audio_sfx_volume: 0 };
    writeFileSync(path.join(dataDir, "preferences.json"), JSON.stringify(levelsOff));
    const game = await launch(t, code, { dataDir });
    await game.step(1);
    if (music) assert.equal(await musicVolume(game), music, "the music is heard at the game's own level");
    const effects = await effectsHeard(game, () => game.tap(button));
    assert.ok(effects.length > 0, "the button is heard");
    assert.ok(
      effects.every(({ volume }) => volume === 1),
      "at the game's own level",
    );
    const kept = JSON.parse(readFileSync(path.join(dataDir, "preferences.json"), "utf8"));
    assert.deepEqual([kept.audio_music_volume, kept.audio_sfx_volume], [0, 0], "the other slot's levels stay");
  });
}
