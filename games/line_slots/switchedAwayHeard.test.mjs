// The music switched off in the settings (its slider brought down to nothing, where it has one) while the game is away from the window and silenced, then a spin played
// there and one after the return: which sounds each rule lets through. The switch ends the silencing for every sound
// ("lifts"), or sets its own sounds alone, the others silent until the return, which then gives the switch back as it
// stood when the silence began ("own, lost") or leaves it as the player turned it ("own, kept").
import { heardNow, spin } from "../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

const RULES = {
  lifts: { away: { reels: "heard", music: "silent" }, back: { reels: "heard", music: "silent" } },
  "own, lost": { away: { reels: "silent", music: "silent" }, back: { reels: "heard", music: "heard" } },
  "own, kept": { away: { reels: "silent", music: "silent" }, back: { reels: "heard", music: "silent" } },
};
const menu = ["MenuOpen", "Menu/Settings"];
const switched = (settings) => async (game) =>
  game.tapThrough(...settings, "SettingsPopup/Music", "SettingsPopup/Close");
const slidDown = async (game) => {
  await game.tapThrough(...menu);
  await game.drag("MusicSlider", { x: -600 });
  assert.equal((await game.node("MusicSlider")).value, 0);
  await game.tap("SettingsPopup/Close");
};
const GAMES = [
  { code: "SL_TRAX", rule: "own, lost", settings: menu, reels: "spin" },
  { code: "SL_TRUV", rule: "own, lost", settings: menu, reels: "spin-loop" },
  { code: "SL_OKRU", rule: "own, lost", settings: ["Settings_Button"], reels: "reel-roll" },
  { code: "SL_FAXU", rule: "own, kept", settings: menu },
  { code: "SL_ZOXI", rule: "own, kept", settings: menu },
  { code: "SL_XOJU", rule: "own, kept", settings: menu },
  { code: "SL_KAPI", rule: "own, kept", turn: slidDown },
  { code: "SL_JOVU", rule: "own, kept", turn: slidDown },
  { code: "SL_KOTI", rule: "own, kept", turn: slidDown },
  { code: "SL_HOTU", rule: "lifts", settings: menu },
  { code: "SL_ROMIX", rule: "lifts", settings: menu },
  { code: "SL_VUXO", rule: "lifts", settings: ["Settings"] },
];

const loudness = (volume) => ((volume ?? 0) > 0 ? "heard" : "silent");

/** What is heard of the reels and the music 0.3 s into a spin that loses; the round is then played out. */
async function heardInASpin(game, reels) {
  await spin(game, "loss");
  await game.step(0.3);
  const heard = await heardNow(game);
  await game.rest();
  return { reels: loudness(heard[reels]), music: loudness(heard.music) };
}

for (const { code, rule, settings, turn = switched(settings), reels = "spin-loop" } of GAMES)
  test(`${code}: the music switched off while the game is away ${rule === "lifts" ? "ends the silence for every sound" : `sets the music alone (${rule})`}`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    await game.rest();
    await game.focus(false);
    await game.step(0.3);
    await turn(game);
    await game.step(0.3);
    const away = await heardInASpin(game, reels);
    await game.focus(true);
    await game.step(0.2);
    const back = await heardInASpin(game, reels);
    assert.deepEqual({ away, back }, RULES[rule]);
  });
