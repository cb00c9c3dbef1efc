// The music switched in the settings while the game is away from the window and silenced: what is heard away, and
// after the return. Each game keeps its own rule: the restore brings back what was recorded at silencing (so that the
// switch is lost), or records the switch too, or the switch ends the silencing at once.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { heardNow } from "../../kit/line_slot/player.mjs";
import { musicSwitchedOffAway, musicSwitchedOnAway } from "../../kit/line_slot/scenarios.mjs";

const lost = {
  offAway: { music: "heard", switchOn: false },
  onAway: { away: "heard", back: "silent", switchOn: true },
};
const kept = {
  offAway: { music: "silent", switchOn: false },
  onAway: { away: "heard", back: "heard", switchOn: true },
};
// The switch is only recorded under the silencing, and takes effect on the return.
const held = {
  offAway: { music: "silent", switchOn: false },
  onAway: { away: "silent", back: "heard", switchOn: true },
};
const ownButton = { open: [], music: "Music_Button", isOn: (game) => game.visible("Music_Button/Icon") };
const RULES = [
  ["SL_ZIJO", lost],
  ["SL_ZIPA", lost],
  ["SL_KANU", kept],
  ["SL_NAVO", kept],
  ["SL_HOTU", kept],
  ["SL_NIRA", lost],
  ["SL_DOXU", lost],
  ["SL_DUWA", kept],
  ["SL_ZOKY", kept],
  ["SL_VUKO", kept],
  ["SL_ZOKE", kept],
  ["SL_ZUQI", kept],
  ["SL_FIRO", kept, { music: "SettingsPopup/Music" }],
  ["SL_QOXE", kept, { open: ["Settings_Button"] }],
  ["SL_PAVU", kept],
  ["SL_QOJE", lost, ownButton],
  ["SL_GOKI", held],
  ["SL_MUFR", kept, { open: ["SoundButton"] }],
];

const start = (t, code) => launch(t, code, { before: (server) => (server.balance = 1000) });
const loudness = (volume) => (volume > 0 ? "heard" : "silent");

for (const [code, { offAway, onAway }, switches] of RULES) {
  test(`${code}: the music switched off while the game is away is ${offAway.music} on its return`, async (t) => {
    const { music, switchOn } = await musicSwitchedOffAway(await start(t, code), switches);
    assert.deepEqual({ music: loudness(music), switchOn }, offAway);
  });

  test(`${code}: the music switched back on while the game is away is ${onAway.away} at once, ${onAway.back} on its return`, async (t) => {
    const { away, back, switchOn } = await musicSwitchedOnAway(await start(t, code), switches);
    assert.deepEqual({ away: loudness(away), back: loudness(back), switchOn }, onAway);
  });
}

// Games whose music switch is reached otherwise, and whose restore brings back what was recorded at silencing.
for (const { code, open, music: musicSwitch } of [
  { code: "SL_JOXU", open: ["Settings_Button"], music: "SettingsPopup/Music" },
  { code: "SL_MIVA", open: ["Settings_Button"], music: "SettingsPopup/Music" },
  { code: "SL_BUXA", open: ["MenuOpen", "Menu/Settings"], music: "Music_Button" },
]) {
  /** The music switched once while the game is away, from on or from off: as heard away, and once back. */
  const switchedAway = async (t, fromOn) => {
    const game = await start(t, code);
    const music = async () => (await heardNow(game)).music ?? 0;
    await game.tapThrough(...open);
    if (!fromOn) await game.tap(musicSwitch);
    await game.step(0.3);
    await game.focus(false);
    await game.step(0.3);
    await game.tap(musicSwitch);
    await game.step(0.3);
    const away = await music();
    await game.focus(true);
    await game.step(0.3);
    return { away: loudness(away), back: loudness(await music()) };
  };

  test(`${code}: a music switch turned while the game is away is heard at once, and lost on its return`, async (t) => {
    assert.deepEqual(await switchedAway(t, true), { away: "silent", back: "heard" }, "switched off");
    assert.deepEqual(await switchedAway(t, false), { away: "heard", back: "silent" }, "switched on");
  });
}
