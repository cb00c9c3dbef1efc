// A second minute away: each stay away runs the check anew, which tells of the time-out again with its line and opens
// the disconnection popup again, in silence as every popup opens here; the return looks at nothing.
import { launch, test } from "../../tests/support/game.mjs";
import { secondMinuteAway } from "../../kit/session/scenarios.mjs";

const line = "[SOCKET] Background timeout — closing connection";
const host = (to) => (game) => (hidden) => game.member(to, "OnFocusChanged", hidden ? "0" : "1");
const RULES = {
  SL_KOZU: { away: host("UIManager") },
  SL_QAZU: { away: host("UIManager") },
  SL_JOQE: { away: host("GameManager") },
  SL_PEXU: { away: host("UIManager") },
};

for (const [code, { away }] of Object.entries(RULES)) {
  test(`${code}: a second minute away closes the link again and tells of it`, async (t) => {
    const game = await launch(t, code);
    await secondMinuteAway(game, { away: away(game), line, cue: null });
  });
}

// The first minute's close marks the link as timed out, or finds it gone later: a second minute away tells nothing
// more, and the popup stays as it stood.
const byWindow = (game) => (hidden) => game.focus(!hidden);
for (const code of ["SL_CK", "SL_CK2", "SL_DUVA", "SL_FOXI", "SL_GAVO"]) {
  test(`${code}: a second minute away, on a link already closed, tells nothing more`, async (t) => {
    const game = await launch(t, code);
    await secondMinuteAway(game, { away: byWindow(game), line: null, again: false, cue: null });
  });
}
