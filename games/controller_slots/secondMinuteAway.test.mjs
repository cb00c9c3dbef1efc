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
