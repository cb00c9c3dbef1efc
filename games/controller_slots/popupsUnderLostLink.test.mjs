// A popup that a round answered just before the link was lost, or whose answer comes over a link already given up, opens
// under the disconnection popup, never over its only button: for the slot-controller games whose win and free-spin
// popups open among the system popups, or on the layer of celebrations under them.
import { open, popupsUnderLostLink } from "../../kit/slot_controller/scenarios.mjs";
import { test } from "../../tests/support/game.mjs";

const GAMES = {
  SL_JOQE: [
    ["ways win", "WinPopup"],
    ["free spins", "FreeSpinPopup"],
  ],
  SL_KOZU: [
    ["corvin spins", "FreeSpinPopup"],
    ["thunder spins", "FreeSpinPopup"],
    ["big win", "WinPopup"],
  ],
  SL_YOTR: [
    ["free spins", "FreeSpinPopup"],
    ["big win", "WinPopup"],
  ],
  SL_QAZU: [
    ["big win", "WinPopup"],
    ["free spins", "FreeSpinPopup"],
  ],
};

// The cascades that win free plays take longer than 15 s to play out before their popup.
const SECONDS = { SL_QAZU: 40 };

for (const [code, outcomes] of Object.entries(GAMES)) {
  test(`${code}: a popup that opens after the link is lost stays under the disconnection popup`, async (t) => {
    const game = await open(t, code);
    await popupsUnderLostLink(game, outcomes, { seconds: SECONDS[code] });
  });

  test(`${code}: a popup of an answer that comes once the link is given up stays under the disconnection popup`, async (t) => {
    const game = await open(t, code);
    await popupsUnderLostLink(game, outcomes, { seconds: (SECONDS[code] ?? 15) + 10, late: true });
  });
}
