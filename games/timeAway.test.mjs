// A minute out of focus, game by game: who hears of it (the window's own focus and pause, or only the host's focus
// message), and on which clock the time away is counted (the game's, which a machine's sleep barely moves, or the real
// one, which a sleep moves as much as a minute awake).
import { assert, launch, test } from "../tests/support/game.mjs";
import { playableGames } from "../tools/lib/repository.mjs";

const codes = playableGames();

// Their session hears only the host's focus message; the window's reports go to the sound alone, or nowhere.
const HOST_ONLY = new Set([
  "KN_QUOB",
  "KN_SOBE",
  "KN_ZOTU",
  "ML_JEVO",
  "ML_KUV",
  "ML_KUVX",
  "OT_DRUMY",
  "OT_MIRAJ",
  "OT_NUVEX",
  "OT_SOVIK",
  "OT_WUMO",
  "OT_ZENTI",
  "OT_ZYFO",
  "OT_ZYQE",
  "SL_BUXA",
  "SL_DAKU",
  "SL_DUKI",
  "SL_DUMO",
  "SL_GOKI",
  "SL_HOTU",
  "SL_JEZU",
  "SL_JOQE",
  "SL_JOVU",
  "SL_JOZA",
  "SL_KANU",
  "SL_KAPI",
  "SL_KOZU",
  "SL_LOFA",
  "SL_NAVO",
  "SL_PAVU",
  "SL_PEXU",
  "SL_QAZU",
  "SL_QERN",
  "SL_QOZU",
  "SL_QUZA",
  "SL_RG",
  "SL_TOKRA",
  "SL_TOVU",
  "SL_TRAX",
  "SL_WIXO",
  "SL_ZIJO",
  "SL_ZIPA",
  "SL_ZOKE",
  "SL_ZOWI",
  "SL_ZOXI",
  "SL_ZUQI",
]);

// Their time away is counted on the game's clock; every other game counts it on the real one.
const GAME_CLOCK = new Set([
  "KN_QUOB",
  "KN_SOBE",
  "KN_ZOTU",
  "ML_JEVO",
  "ML_KUV",
  "ML_KUVX",
  "ML_PIRO",
  "OT_MIRAJ",
  "OT_NUVEX",
  "OT_SOVIK",
  "OT_WUMO",
  "OT_ZENTI",
  "OT_ZYFO",
  "OT_ZYQE",
  "SL_BIRQ",
  "SL_BUXA",
  "SL_DAKU",
  "SL_DOXU",
  "SL_DUKI",
  "SL_DUMO",
  "SL_GOKI",
  "SL_HOTU",
  "SL_JEZU",
  "SL_JOQE",
  "SL_JOVU",
  "SL_JOXU",
  "SL_JOZA",
  "SL_KANU",
  "SL_KAPI",
  "SL_KOTI",
  "SL_KOZU",
  "SL_LOFA",
  "SL_NAVO",
  "SL_NIRA",
  "SL_OKRU",
  "SL_PAVU",
  "SL_PEXU",
  "SL_PINWE",
  "SL_QAZU",
  "SL_QERN",
  "SL_QOZU",
  "SL_QUZA",
  "SL_RG",
  "SL_TOKRA",
  "SL_TOVU",
  "SL_TRAX",
  "SL_TRUV",
  "SL_WIXO",
  "SL_ZIJO",
  "SL_ZIPA",
  "SL_ZOKE",
  "SL_ZOKY",
  "SL_ZOWI",
  "SL_ZOXI",
  "SL_ZUQI",
]);

// Where the host's message reaches each game.
const HOST = {
  ML_KUVX: ["UiManager", "OnFocusChanged"],
  SL_JOQE: ["GameManager", "OnFocusChanged"],
  SL_TOVU: ["GameManager", "OnFocusChanged"],
  SL_ZOKE: ["SocketIOManager", "OnFocusChanged"],
  SL_QUZA: ["SlotBehaviour", "HandleFocus", (hidden) => !hidden],
};
// The host's word, for a game that has a host entry; ML_PIRO hears only its window.
const byHost = (game, code, hidden) => {
  if (code === "ML_PIRO") return;
  const [name, method, value = (away) => (away ? "0" : "1")] = HOST[code] ?? ["UIManager", "OnFocusChanged"];
  return game.member(name, method, value(hidden));
};
const linked = (game) => game.server.world.host.sessions.size > 0;

test("every game is in the tables' reach", () => {
  assert.equal(codes.length, 104);
  for (const code of [...HOST_ONLY, ...GAME_CLOCK]) assert.ok(codes.includes(code), code);
});

for (const code of codes) {
  const hostOnly = HOST_ONLY.has(code);
  test(`${code}: a minute with the window out of focus ${hostOnly ? "keeps" : "ends"} the link`, async (t) => {
    const game = await launch(t, code);
    await game.step(1);
    await game.focus(false);
    await game.step(62);
    assert.equal(linked(game), hostOnly);
  });

  const gameClock = GAME_CLOCK.has(code);
  test(`${code}: a minute's sleep out of focus ${gameClock ? "keeps" : "ends"} the link`, async (t) => {
    const game = await launch(t, code);
    await game.step(1);
    await byHost(game, code, true);
    await game.focus(false);
    await game.suspend(60);
    await game.focus(true);
    await byHost(game, code, false);
    await game.step(1.5);
    assert.equal(linked(game), gameClock);
  });
}
