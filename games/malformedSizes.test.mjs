// A screen size from the platform that does not read is warned of in each game's own words, or in none, and changes
// nothing.
import { checkMalformedSizes } from "../kit/slot_client/player.mjs";
import { assert, launch, test } from "../tests/support/game.mjs";

/** As `checkMalformedSizes`, for a game that says nothing of them: an empty text drops a size still waiting too. */
async function checkSilentSizes(game, { wait }) {
  const rotation = async () => Math.abs((await game.node("OC/Stage")).rotation);
  const turned = await rotation();
  const from = game.log.length;
  for (const text of ["1920", "1920x1080", "1920;1080", ",1080", "abc,1080", "1920,1080,1", ""]) {
    await game.member("OrientationChange", "SwitchDisplay", text);
    await game.step(wait + 0.3);
    assert.equal(await rotation(), turned, text);
  }
  await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
  await game.step(wait / 2);
  await game.member("OrientationChange", "SwitchDisplay", "");
  await game.step(wait + 0.3);
  assert.equal(await rotation(), turned, "the size still waiting, with an empty text");
  const said = game.log
    .slice(from)
    .filter(({ level, text }) => level === "warning" || /SwitchDisplay|Invalid/.test(text));
  assert.deepEqual(said, []);
}

const bare = () => "Invalid format received in SwitchDisplay";
const withText = (text) => `[OrientationChange] Invalid dimensions: ${text}`;

for (const [code, options] of [
  ["SL_DOXU", { warning: bare, empty: "warned", wait: 1 }],
  ["SL_VUXO", { warning: bare, empty: "warned", wait: 1 }],
  ["SL_QULA", { warning: bare, empty: "ignored", wait: 0.2 }],
  ["SL_BUVI", { warning: bare, empty: "warned", wait: 0.2 }],
  ["SL_KOJY", { warning: bare, empty: "warned", wait: 0.2 }],
  ["SL_TIKO", { empty: "warned", wait: 0.2 }],
  ["SL_WERN", { empty: "warned", wait: 0.2 }],
  ["SL_QEJU", { warning: withText, empty: "warned" }],
  ["SL_ROJA", { warning: withText, empty: "warned" }],
  ["SL_VUNO", { warning: () => "Tovrin: Invalid format received in SwitchDisplay", empty: "warned" }],
  ["SL_ZUQI", { silent: true, wait: 0.2 }],
]) {
  const check = options.silent ? checkSilentSizes : checkMalformedSizes;
  const what = options.silent
    ? "says nothing of a size that does not read"
    : "warns of a size that does not read in its own words";
  test(`${code} ${what}`, async (t) =>
    check(await launch(t, code, { before: (server) => (server.balance = 1000) }), options));
}
