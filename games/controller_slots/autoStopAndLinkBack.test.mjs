// What the auto-stop button does as it is pressed, and what a connect after a lost link closes, game by game.
import { open } from "../../kit/slot_controller/scenarios.mjs";
import { assert, test } from "../../tests/support/game.mjs";

// Whether the press puts the auto-stop button away at once (otherwise it stays, off, until the spin under way ends).
const AUTO = {
  SL_YOTR: { start: ["Auto", "AutoSpinPopup/Preset15", "AutoSpinPopup/Start"], goesAtOnce: true },
  SL_KOZU: { start: ["Auto", "AutoSpinPopup/Preset15"], goesAtOnce: true },
  SL_JOQE: { start: ["Auto", "AutoSpinPopup/Preset15"], goesAtOnce: true },
  SL_QAZU: { start: ["Auto"], goesAtOnce: false },
};

for (const [code, { start, goesAtOnce }] of Object.entries(AUTO))
  test(`${code}: auto spin's stop ${goesAtOnce ? "goes at once" : "stays, off, until the spin ends"}`, async (t) => {
    const game = await open(t, code);
    for (let round = 0; round < 16; round++) game.server.force("loss");
    await game.tapThrough(...start);
    await game.until(() => game.server.requests.length === 1, { within: 10, every: 0 });
    await game.step(0.2);
    await game.tap("AutoStop");
    await game.frames(1);
    assert.equal(await game.visible("AutoStop"), !goesAtOnce);
    assert.equal(await game.tappable("AutoStop"), false);
    await game.rest();
    assert.equal(await game.visible("AutoStop"), false);
    assert.equal(game.server.requests.length, 1);
  });

// Whether a connect after an earlier one closes the disconnection popup as well as the reconnecting one.
const LINK = {
  SL_YOTR: true,
  SL_KOZU: true,
  SL_JOQE: true,
  SL_QAZU: true,
  SL_FOXI: false,
  SL_GAVO: false,
  SL_PEXU: false,
};

for (const [code, closes] of Object.entries(LINK))
  test(`${code}: a new hand-off after a lost link ${closes ? "closes" : "leaves"} the disconnection popup`, async (t) => {
    const game = await open(t, code);
    game.server.disconnect();
    await game.untilVisible("DisconnectPopup", { within: 5 });
    await game.handOffAgain();
    await game.until(() => game.server.received("connect /playground").length === 2, { within: 5 });
    await game.frames(3);
    assert.equal(await game.visible("DisconnectPopup"), !closes);
  });
