// A screen size from the platform that does not read is warned of in each game's own words, and changes nothing.
import { checkMalformedSizes } from "../kit/slot_client/player.mjs";
import { launch, test } from "../tests/support/game.mjs";

const bare = () => "Invalid format received in SwitchDisplay";
const withText = (text) => `[OrientationChange] Invalid dimensions: ${text}`;

for (const [code, options] of [
  ["SL_DOXU", { warning: bare, empty: "warned", wait: 1 }],
  ["SL_VUXO", { warning: bare, empty: "warned", wait: 1 }],
  ["SL_QULA", { warning: bare, empty: "ignored", wait: 0.2 }],
  ["SL_BUVI", { warning: bare, empty: "warned", wait: 0.2 }],
  ["SL_KOJY", { warning: bare, empty: "warned", wait: 0.2 }],
  ["SL_QEJU", { warning: withText, empty: "warned" }],
  ["SL_ROJA", { warning: withText, empty: "warned" }],
  ["SL_VUNO", { warning: () => "Tovrin: Invalid format received in SwitchDisplay", empty: "warned" }],
]) {
  test(`${code} warns of a size that does not read in its own words`, async (t) =>
    checkMalformedSizes(await launch(t, code, { before: (server) => (server.balance = 1000) }), options));
}
