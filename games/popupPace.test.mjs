// The animated system popups, game by game: what is heard as one opens and as it closes, and how long its close takes.
// The reconnection popup shows it with no button pressed: it opens at the second unanswered ping and closes on the
// next answer, growing from nothing over 0.3 s (0.25 s in SL_TOKRA, which never shows it), swelling and shrinking away.
import { assert, launch, test } from "../tests/support/game.mjs";

const [both, neither] = [
  ["open", "open"],
  [null, null],
];
const GAMES = [
  ["SL_QADO", both],
  ["SL_VOZU", both],
  ["SL_TIKO", both],
  ["SL_KIRO", both],
  ["SL_RG", both],
  ["SL_ZUNO", both],
  ["SL_KOMZ", both],
  ["SL_MIXO", both],
  ["SL_ZEKU", both],
  ["SL_LOFA", both],
  ["SL_DUKI", both],
  ["SL_NOXA", both],
  ["SL_WUXA", both],
  ["SL_YEBU", both],
  ["SL_YUXI", both],
  // Its popups sound as they open; the buttons on them click as buttons.
  ["SL_QOVI", ["open", null]],
  ["SL_QOWE", neither],
  ["SL_ROJA", neither],
  ["SL_DUMO", neither],
  // Only the close sounds.
  ["SL_JOZA", [null, "click"]],
  ["SL_ZOWI", [null, "click"]],
  ["SL_SV", [null, "click"]],
  // Only the opening sounds; the close swells to 1.05 over 0.08 s before its 0.2 s.
  ["SL_JAVU", ["open", null], 0.28],
];

/** The clips heard from `from` on, by name. */
const heardSince = (game, from) => game.sounds.slice(from).map(({ clip }) => clip);

for (const [code, [opening, closing], closeSeconds = 0.3] of GAMES)
  test(`${code}: a system popup opens ${opening ? `with "${opening}"` : "silently"} and closes ${closing ? `with "${closing}"` : "silently"} in ${closeSeconds} s`, async (t) => {
    const game = await launch(t, code);
    await game.step(1);
    const before = game.sounds.length;
    const answer = game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 12, every: 0 });
    await game.step(0.5);
    assert.equal((await game.node("ReconnectPopup")).scale.x, 1, "grown to its rest");
    assert.deepEqual(heardSince(game, before), opening ? [opening] : [], "as it opens");
    const shown = game.sounds.length;
    answer();
    await game.until(async () => (await game.node("ReconnectPopup")).scale.x !== 1, { within: 6, every: 0 });
    const gone = await game.timeUntil(async () => !(await game.visible("ReconnectPopup")), { every: 0 });
    assert.ok(Math.abs(gone - closeSeconds) < 0.04, `gone ${gone} s after its close began`);
    assert.deepEqual(heardSince(game, shown), closing ? [closing] : [], "as it closes");
  });

// What the exit question's No sounds like, pressed and by the back key, where it differs from the popups' close.
const ANSWERS = [
  ["SL_QADO", { pressed: ["open"], back: ["open"] }],
  // The popup's button clicks as a button, and the back key answers as No does.
  ["SL_QOVI", { pressed: ["click"], back: ["click"] }],
  // The popup's button clicks as a button; the back key's close is silent.
  ["SL_JAVU", { pressed: ["click"], back: [] }],
  ["SL_TOKRA", { pressed: ["click", "popup"], back: ["popup"] }],
];

for (const [code, { pressed, back }] of ANSWERS)
  test(`${code}: the exit question's No sounds ${JSON.stringify(pressed)}, the back key's ${JSON.stringify(back)}`, async (t) => {
    const game = await launch(t, code);
    await game.step(1);
    const answered = async (answer) => {
      await game.back();
      await game.untilTappable("QuitPopup/No");
      await game.step(0.5);
      const from = game.sounds.length;
      await answer();
      await game.untilHidden("QuitPopup");
      await game.step(0.5);
      return heardSince(game, from);
    };
    assert.deepEqual(await answered(() => game.tap("QuitPopup/No")), pressed, "No pressed");
    assert.deepEqual(await answered(() => game.back()), back, "the back key");
  });
