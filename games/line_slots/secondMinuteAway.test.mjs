// A second minute away: the template's check runs anew on each stay away and tells of the time-out each time, with
// its line and the disconnection popup opened again with its click; the return looks at nothing.
import { launch, test } from "../../tests/support/game.mjs";
import { secondMinuteAway } from "../../kit/session/scenarios.mjs";

const line = "[SOCKET] Background timeout — closing connection";
const byHost = (game) => (hidden) => game.member("UIManager", "OnFocusChanged", hidden ? "0" : "1");
const byWindow = (game) => (hidden) => game.focus(!hidden);
const RULES = {
  SL_ZIJO: { away: byHost },
  SL_ZIPA: { away: byHost },
  SL_NAVO: { away: byHost },
  SL_HOTU: { away: byHost },
  SL_KANU: { away: byHost },
  SL_NIRA: { away: byWindow },
  SL_DOXU: { away: byWindow },
};

for (const [code, { away }] of Object.entries(RULES)) {
  test(`${code}: a second minute away closes the link again, told and shown with its click`, async (t) => {
    const game = await launch(t, code);
    await secondMinuteAway(game, { away: away(game), line });
  });
}
