// A window that changes its shape reaches a game as the platform's size: the game's layout stands as it was through
// the game's own wait (the peg-drop game has none), then turns or refits over its own transition, and only then.
// Meanwhile only the scaler follows the window, at the match last applied.
import { assert, launch, LANDSCAPE, test } from "../tests/support/game.mjs";
import { stageTurn } from "../kit/orientation/scenarios.mjs";

const TALL = [1080, 1920];
const STEP = 0.05;

// `turns`: the one design turns a quarter in the tall window; otherwise the room refits upright to its portrait size.
const games = [
  ...["OT_NUVEX", "OT_WUMO", "OT_ZENTI", "OT_MIRAJ"].map((code) => [code, { wait: 0.2, transition: 0.2, turns: true }]),
  ...["OT_ZYFO", "OT_ZYQE", "OT_SOVIK"].map((code) => [code, { wait: 0.2, transition: 0.2, turns: true }]),
  ...["KN_MUVO", "KN_QUOB", "KN_ZOTU", "KN_SOBE"].map((code) => [code, { wait: 0.2, transition: 0.2, turns: true }]),
  ...["SL_ZIJO", "SL_KANU"].map((code) => [code, { wait: 1, transition: 0.5, turns: true }]),
  ["SL_HOTU", { wait: 0.2, transition: 0.2, turns: true }],
  ...["SL_FIRO", "SL_KAPI", "SL_OKRU", "SL_VUKO", "SL_TOVU", "SL_PAFO"].map((code) => [
    code,
    { wait: 1, transition: 0.5, turns: true },
  ]),
  ...["SL_TRUV", "SL_ROMIX", "SL_MIRU", "SL_ZUQI", "SL_TRAX", "SL_GOKI", "SL_VUQI", "SL_QOJE", "SL_ZOKE"].map(
    (code) => [code, { wait: 0.2, transition: 0.2, turns: true }],
  ),
  ...["ML_KUV", "ML_KUVX", "ML_PIRO"].map((code) => [code, { wait: 0.2, transition: 0.2, turns: false }]),
  // A portrait room already fits a window of its own shape by either side.
  ["ML_JEVO", { wait: 0.2, transition: 0.2, turns: false, tall: [1080, 2400] }],
];

/** Where the layout stands: the stage's turn, and whether the stage as scaled reaches past the window's sides. */
async function layout(game, [width]) {
  const { box } = await game.node("OC/Stage");
  return { turn: await stageTurn(game), wider: box.width > width + 1 };
}

for (const [code, { wait, transition, turns, tall = TALL }] of games) {
  test(`${code} turns to a tall window ${wait} s after it comes, over ${transition} s`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    await game.resize(...LANDSCAPE);
    await game.step(wait + transition + 0.5);
    assert.deepEqual(await layout(game, LANDSCAPE), { turn: 0, wider: false }, "the wide window's layout");
    await game.resize(...tall);
    const seen = [];
    for (let at = STEP; at < wait + transition + 0.3; at += STEP) {
      await game.step(STEP);
      seen.push({ at: Math.round(at * 100) / 100, ...(await layout(game, tall)) });
    }
    const early = seen.filter(({ at }) => at < wait - 0.02);
    const during = seen.filter(({ at }) => at > wait + 0.04 && at < wait + transition - 0.04);
    const late = seen.filter(({ at }) => at > wait + transition + 0.06);
    if (turns) {
      assert.deepEqual(
        early.filter(({ turn }) => turn !== 0),
        [],
        "turned before the game's wait was over",
      );
      assert.ok(
        during.some(({ turn }) => turn < 0 && turn > -90),
        `no turn under way: ${JSON.stringify(seen)}`,
      );
      assert.deepEqual(
        late.filter(({ turn }) => turn !== -90),
        [],
        "not turned once the transition was over",
      );
    } else {
      assert.deepEqual(
        early.filter(({ turn, wider }) => turn !== 0 || !wider),
        [],
        "refitted before the wait was over",
      );
      assert.deepEqual(
        late.filter(({ turn, wider }) => turn !== 0 || wider),
        [],
        "not refitted after the transition",
      );
    }
  });
}

test("OT_DRUMY begins its change of layout as the platform's size comes, with no wait", async (t) => {
  const game = await launch(t, "OT_DRUMY", { before: (server) => (server.balance = 100) });
  await game.resize(...LANDSCAPE);
  await game.step(2);
  const from = game.log.length;
  await game.resize(...TALL);
  await game.step(STEP);
  const lines = game.log.slice(from).map(({ text }) => text);
  for (const line of [
    "Applying orientation change to active game: 1080,1920",
    "[OrientationChange] ========== NEW ORIENTATION: 1080x1920 ==========",
  ])
    assert.ok(
      lines.some((text) => text.includes(line)),
      `${line}\n${lines.join("\n")}`,
    );
});
