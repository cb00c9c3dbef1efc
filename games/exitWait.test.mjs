// The way out of every game but the line slots (games/line_slots/exitWait.test.mjs): from the moment its link is
// closed, the half second before the lobby on the real clock or the game's own, or no wait at all. The machine sleeps
// as the link closes, behind whatever the exit did before: the real clock's half second is spent meanwhile and the game
// leaves as it wakes, while the game's own clock still has it all to come.
import { assert, launch, test } from "../tests/support/game.mjs";

const REAL = "real";
const GAME = "game";
const NONE = "none";

const EXIT_WAITS = {
  // Slot-client template and its copies
  SL_QADO: REAL,
  SL_VOZU: NONE,
  SL_KIRO: REAL,
  SL_TIKO: NONE,
  SL_RG: REAL,
  SL_ZUNO: NONE,
  SL_NOXA: NONE,
  SL_DUKI: NONE,
  SL_WUXA: REAL,
  SL_YEBU: REAL,
  SL_TOVU: GAME,
  // Buffer rows
  SL_KOMZ: NONE,
  SL_MIXO: REAL,
  SL_ZEKU: NONE,
  SL_LOFA: REAL,
  // Bet history, features, wheels, hybrids
  SL_QOVI: REAL,
  SL_QOWE: NONE,
  SL_ROJA: NONE,
  SL_YUXI: REAL,
  SL_VUNO: REAL,
  SL_JAVU: REAL,
  SL_TOKRA: REAL,
  // Presenter style
  SL_JOZA: REAL,
  SL_ZOWI: REAL,
  SL_SV: REAL,
  // Slot manager
  SL_QERN: GAME,
  SL_FUVI: REAL,
  SL_BUVI: REAL,
  SL_KOJY: REAL,
  SL_DUMO: GAME,
  SL_WERN: REAL,
  SL_ZEXA: REAL,
  SL_QEJU: REAL,
  SL_DAKU: GAME,
  // Game manager and slot controller
  SL_FOXI: REAL,
  SL_PEXU: GAME,
  SL_GAVO: REAL,
  SL_YOTR: REAL,
  SL_KOZU: GAME,
  SL_QAZU: GAME,
  SL_JOQE: GAME,
  SL_CK2: REAL,
  SL_CK: REAL,
  SL_DUVA: REAL,
  // Tables, live rooms, keno and mines, instant games
  OT_ZYFO: GAME,
  OT_ZYQE: GAME,
  OT_SOVIK: GAME,
  ML_KUV: GAME,
  ML_KUVX: GAME,
  ML_JEVO: GAME,
  ML_PIRO: GAME,
  KN_MUVO: GAME,
  KN_QUOB: GAME,
  KN_ZOTU: GAME,
  KN_SOBE: GAME,
  OT_DRUMY: GAME,
  OT_WUMO: GAME,
  OT_ZENTI: GAME,
  OT_NUVEX: GAME,
  OT_MIRAJ: GAME,
};

/** The player's way out up to its last tap, without waiting for the lobby. */
async function pressToLeave(game) {
  const { leave, quit } = game.player;
  if (leave) return leave(game);
  for (let presses = 0; presses < 4 && !(await game.tappable(quit)); presses++) {
    await game.back();
    await game.step(0.8);
  }
  await game.tap(quit);
}

const linkOpen = (game) => game.server.world.host.sessions.size > 0;

/** Leaves, the machine asleep for `asleep` seconds as the link closes; the seconds from then until the game is gone. */
async function leaveTimed(game, asleep) {
  assert.ok(linkOpen(game), "the game has a link to close");
  await pressToLeave(game);
  await game.until(() => !linkOpen(game), { every: 0, within: 10 });
  if (asleep) await game.suspend(asleep);
  // The lobby's own hand-back takes a little after the game's wait.
  const left = await game.timeUntil(async () => !(await game.isInGame()), { every: 0, within: 5 });
  await game.road.back(game);
  return left;
}

const WORDS = {
  [REAL]: "waits its half second on the real clock",
  [GAME]: "waits its half second on the game's clock",
  [NONE]: "leaves as its link closes",
};

for (const [code, wait] of Object.entries(EXIT_WAITS)) {
  test(`${code}: the way out ${WORDS[wait]}`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    if (wait === NONE) {
      const left = await leaveTimed(game, 0);
      assert.ok(left < 0.45, `left ${left.toFixed(3)} s after the link closed`);
      return;
    }
    const woken = await leaveTimed(game, 5);
    const holds = wait === REAL ? woken < 0.45 : woken > 0.49;
    assert.ok(holds, `left ${woken.toFixed(3)} s after the link closed and the machine woke`);
    // Awake, the half second is there on either clock.
    await game.enter();
    const awake = await leaveTimed(game, 0);
    assert.ok(awake > 0.75, `left ${awake.toFixed(3)} s after the link closed, with no wait of half a second`);
  });
}

// The live card table's quit question plays its answer out for two seconds before it closes the link, on the game's
// clock: a machine asleep at the press wakes to all but a step of them still to come.
for (const code of ["ML_KUV", "ML_KUVX"]) {
  test(`${code}: the quit question's two seconds before the link closes are the game's`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    await pressToLeave(game);
    await game.suspend(5);
    const closed = await game.timeUntil(() => !linkOpen(game), { every: 0, within: 5 });
    assert.ok(closed > 1.5, `closed ${closed.toFixed(3)} s after waking`);
    await game.untilLeft();
  });
}
