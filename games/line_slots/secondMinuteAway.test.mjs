// A second minute away: the template's check runs anew on each stay away and tells of the time-out each time, with
// its line and the disconnection popup opened again with its click; the return looks at nothing.
import { launch, test } from "../../tests/support/game.mjs";
import { secondMinuteAway } from "../../kit/session/scenarios.mjs";

const timeoutLine = "[SOCKET] Background timeout — closing connection";
const byHost = (game) => (hidden) => game.member("UIManager", "OnFocusChanged", hidden ? "0" : "1");
const byWindow = (game) => (hidden) => game.focus(!hidden);
const bySlot = (game) => (hidden) => game.member("SlotBehaviour", "HandleFocus", !hidden);
const RULES = {
  SL_ZIJO: { away: byHost },
  SL_ZIPA: { away: byHost },
  SL_NAVO: { away: byHost },
  SL_HOTU: { away: byHost },
  SL_KANU: { away: byHost },
  SL_NIRA: { away: byWindow },
  SL_DOXU: { away: byWindow },
  SL_BIRQ: { away: byWindow },
  SL_JOVU: { away: byHost },
  SL_WIXO: { away: byHost },
  SL_PINWE: { away: byWindow },
  SL_QOZU: { away: byHost },
  SL_JEZU: { away: byHost },
  SL_TRUV: { away: byWindow },
  SL_PAVU: { away: byHost },
  SL_JOXU: { away: byWindow },
  SL_BUXA: { away: byHost },
  SL_ZUQI: { away: byHost },
  SL_QOJE: { away: byWindow, line: "[Socket] Background timeout - closing connection" },
  SL_OKRU: { away: byWindow },
  SL_ZOXI: { away: byHost },
  SL_KAPI: { away: byHost },
  SL_QUZA: { away: bySlot, cue: null },
  SL_KOTI: { away: byWindow, line: null, cue: null },
  SL_ZOKY: { away: byWindow },
  SL_GOKI: { away: byHost },
  SL_TRAX: { away: byHost },
  SL_ZOKE: { away: byHost, line: "⚠️ Backgrounded for 60s — force-closing socket.", clicks: 0 },
  SL_MIVA: { away: byWindow, line: null, again: false },
  SL_FIRO: { away: byWindow, line: "[SocketIO] Background timeout - closing connection", again: false },
  SL_QULA: { away: byWindow, line: "[SocketIO] Background timeout - closing connection", again: false },
  SL_XOJU: { away: byWindow, line: "[SOCKET] Background timeout - closing connection", again: false },
  // Their close finds the link gone, and they log none of it.
  SL_MIRU: { away: byWindow, line: null, again: false },
  SL_DUWA: { away: byWindow, line: null, again: false },
  SL_VUKO: { away: byWindow, line: null, again: false },
  // Their close runs again, on the return and at the second minute, and opens the popup over itself in silence.
  SL_VUQI: { away: byWindow, line: null, again: false },
  SL_WUPE: { away: byWindow, line: null, again: false },
};

for (const [code, { away, line = timeoutLine, cue = "click", again = true, clicks = 1 }] of Object.entries(RULES)) {
  const what = !again
    ? "tells nothing more"
    : cue && clicks
      ? "closes the link again, told and shown with its click"
      : "closes the link again, told in silence";
  test(`${code}: a second minute away ${what}`, async (t) => {
    const game = await launch(t, code);
    await secondMinuteAway(game, { away: away(game), line, cue, again, clicks });
  });
}
