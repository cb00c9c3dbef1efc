// A second minute away, in the families whose sessions are not the line slots' or the slot controller's: where the
// check runs anew on each stay away and tells of the time-out each time, the second minute's check tells of it again,
// with its line, and the return looks at nothing; where the close finds the link already gone, the second minute tells
// nothing more; and, in any family, where focus back after the limit closes the link again, each return tells of it too.
import { assert, launch, test } from "../tests/support/game.mjs";
import { secondMinuteAway } from "../kit/session/scenarios.mjs";

const dash = "[SOCKET] Background timeout — closing connection";
const hyphen = "[SOCKET] Background timeout - closing connection";
const byHost =
  (name = "UIManager") =>
  (game) =>
  (hidden) =>
    game.member(name, "OnFocusChanged", hidden ? "0" : "1");
const byWindow = () => (game) => (hidden) => game.focus(!hidden);

// Each later check tells of the time-out again.
const EVERY_CHECK = {
  OT_ZYFO: { away: byHost(), line: dash },
  OT_ZYQE: { away: byHost(), line: dash },
  OT_SOVIK: { away: byHost(), line: dash },
  KN_QUOB: { away: byHost(), line: dash },
  KN_ZOTU: { away: byHost(), line: dash },
  KN_SOBE: { away: byHost(), line: dash },
  OT_DRUMY: { away: byHost(), line: dash },
  OT_NUVEX: { away: byHost(), line: dash },
  OT_WUMO: { away: byHost(), line: dash },
  OT_MIRAJ: { away: byHost(), line: dash },
  OT_ZENTI: { away: byHost(), line: dash },
  // Its line is a debug line, off unless its debug lines are shown.
  ML_JEVO: { away: byHost(), line: null },
  ML_PIRO: { away: byWindow(), line: dash, cue: "UiButton" },
  ML_KUV: { away: byHost(), line: dash, cue: "click" },
  ML_KUVX: { away: byHost("UiManager"), line: dash, cue: "click" },
  SL_QERN: { away: byHost(), line: dash },
  SL_DAKU: { away: byHost(), line: dash },
  SL_RG: { away: byHost(), line: dash, cue: "open" },
  SL_LOFA: { away: byHost(), line: dash, cue: "open" },
  SL_DUKI: { away: byHost(), line: dash, cue: "open" },
  SL_TOVU: { away: byHost("GameManager"), line: dash },
  // Their popups open silently.
  SL_JOZA: { away: byHost(), line: dash },
  SL_ZOWI: { away: byHost(), line: dash },
  SL_TOKRA: { away: byHost(), line: dash, cue: "popup" },
};

// The close finds no link left to close, and tells nothing.
const ONCE = {
  SL_MIXO: { line: "[SocketIO] Background timeout - closing connection" },
  SL_NOXA: { line: hyphen },
  SL_TIKO: { line: hyphen },
  SL_QOVI: { line: null },
  // Its popup opens once at most.
  SL_FUVI: { line: null },
  SL_JAVU: { line: "[SocketIO] Background timeout - closing connection" },
  SL_SV: { line: "[SocketIO] Background timeout - closing connection" },
  SL_ZUNO: { line: "[SL-ZUNO] Background timeout — closing connection" },
  SL_VOZU: { line: hyphen },
  SL_WERN: { line: hyphen },
  SL_KOJY: { line: hyphen },
  // The disconnection popup closed the link as it opened, and the game counts as leaving: no check starts again.
  SL_DUMO: { line: dash, away: byHost() },
};

for (const [code, { away, line, cue = null }] of Object.entries(EVERY_CHECK)) {
  test(`${code}: a second minute away tells of the time-out again, and the return nothing`, async (t) => {
    const game = await launch(t, code);
    await secondMinuteAway(game, { away: away(game), line, cue });
  });
}

for (const [code, { line, away = byWindow() }] of Object.entries(ONCE)) {
  test(`${code}: a second minute away, on a link already closed, tells nothing more`, async (t) => {
    const game = await launch(t, code);
    await secondMinuteAway(game, { away: away(game), line, again: false, cue: null });
  });
}

// Focus back after the limit closes the link once more, although the check already has, and tells of it each time:
// once as the check fires, once more as focus comes back, and so again for a second minute away.
const TOLD_ON_RETURN = {
  SL_BUVI: "[SL-BUVI] Background timeout: closing connection.",
  SL_KOMZ: "[SL-KOMZ] Background timeout: closing connection.",
  SL_ZEKU: "[SL-ZEKU] Background timeout: closing connection.",
  SL_ROMIX: "[SL-ROMIX] Background timeout: closing connection.",
  SL_QOWE: "[Socket] Background timeout - closing connection",
  SL_ROJA: "[Socket] Background timeout - closing connection",
  SL_VUXO: "[Socket] Background timeout - closing connection",
  SL_ZEXA: "[Socket] Background timeout - closing connection",
};

for (const [code, line] of Object.entries(TOLD_ON_RETURN)) {
  test(`${code}: focus back after a minute away tells of the time-out again, each time`, async (t) => {
    const game = await launch(t, code);
    await game.step(1);
    const told = () => game.log.filter(({ text }) => text.includes(line)).length;
    const counts = [];
    for (let stay = 0; stay < 2; stay += 1) {
      await game.focus(false);
      await game.step(61);
      counts.push(told());
      await game.focus(true);
      await game.step(1);
      counts.push(told());
    }
    assert.deepEqual(counts, [1, 2, 3, 4]);
    assert.equal(await game.visible("DisconnectPopup"), true);
  });
}
