// The host's word of lost focus silences a game whose window keeps its focus. A pause and a resume of the window then
// join the window's own focus and pause: in a game where the host's word leaves the window's focus alone ("leaves"),
// the game is back in front and heard; where the word stands for the window's focus ("sets"), it stays silent.
import { heardNow } from "../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

const music = async (game) => (await heardNow(game)).music ?? 0;
// The pinball slot's base game has no music: its bet button's click is listened to.
const betClick = async (game) => {
  const from = game.sounds.length;
  await game.tap("BetPlus");
  await game.step(0.5);
  return Math.max(0, ...game.sounds.slice(from).map(({ volume }) => volume));
};
const GAMES = [
  { code: "SL_ROMIX", rule: "leaves", heard: betClick },
  { code: "SL_QULA", rule: "leaves" },
  { code: "SL_VUXO", rule: "leaves" },
  // Each report of the window stands by its own value here: the resume alone brings the game back.
  { code: "SL_NIRA", rule: "leaves" },
  { code: "SL_DOXU", rule: "leaves" },
  { code: "SL_MUFR", rule: "sets" },
  { code: "SL_WUPE", rule: "sets" },
  { code: "SL_QOXE", rule: "sets" },
  { code: "SL_VUQI", rule: "sets" },
];

for (const { code, rule, heard = music } of GAMES) {
  const what = rule === "leaves" ? "brings the game back to the front" : "leaves it silent";
  test(`${code}: after the host's word of lost focus, a pause and resume of the focused window ${what}`, async (t) => {
    const game = await launch(t, code);
    await game.step(0.5);
    assert.ok((await heard(game)) > 0, "heard at the start");
    await game.member("UIManager", "OnFocusChanged", "0");
    await game.step(0.5);
    assert.equal(await heard(game), 0, "heard after the host's word");
    await game.minimize(true);
    await game.step(0.5);
    await game.minimize(false);
    await game.step(0.5);
    if (rule === "leaves") assert.ok((await heard(game)) > 0, "heard after the resume");
    else assert.equal(await heard(game), 0, "heard after the resume");
  });
}
