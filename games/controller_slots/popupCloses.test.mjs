// How the acknowledged-link slots close their popups, where each game's own rule differs from the template's first
// games: a popup's own close on its own time names no popup, and takes whatever stands in its place; a close that names
// its popup clicks in the slot of character free-spin modes, the link's return included; and in the slot of cascades,
// whose popups stay open together, a close takes the backdrop from those still up, though not from under the
// disconnection popup.
import { near, open, played, spin } from "../../kit/slot_controller/scenarios.mjs";
import { assert, test } from "../../tests/support/game.mjs";

// An award of no spins at all, where its popup is otherwise closed by the first free spin at once: nothing then follows
// it to close what stands in its place. The character modes play their first free spin later.
const FREE_SPIN_POPUPS = {
  SL_YOTR: { outcome: "free spins", none: (free) => (free.freeSpinCount = 0), seconds: 1.5 },
  SL_KOZU: { outcome: "corvin spins", none: () => {}, seconds: 1.8 },
  SL_JOQE: { outcome: "free spins", none: (free) => (free.count = 0), seconds: 2 },
};

for (const [code, { outcome, none, seconds }] of Object.entries(FREE_SPIN_POPUPS)) {
  test(`${code}: the free-spin popup's own close takes the quit popup that the back key put in its place`, async (t) => {
    const game = await open(t, code);
    game.server.fault("SPIN", { times: 1, edit: (answer) => none(answer.features.freeSpin) });
    await spin(game, outcome);
    await game.untilVisible("FreeSpinPopup", { within: 20, every: 0 });
    const opened = game.time;
    await game.step(0.5);
    await game.back();
    await game.frames(1);
    assert.deepEqual([await game.visible("QuitPopup"), await game.visible("FreeSpinPopup")], [true, false]);
    await game.untilHidden("QuitPopup", { within: 5, every: 0 });
    near(game.time - opened, seconds, 0.05);
  });
}

test("SL_KOZU: the link's return closes the reconnecting popup with the button's click", async (t) => {
  const game = await open(t, "SL_KOZU");
  const lift = game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 20, every: 0 });
  await game.step(0.5);
  const clicks = played(game, "button").length;
  lift();
  await game.untilHidden("ReconnectPopup", { within: 10, every: 0 });
  await game.frames(1);
  assert.equal(played(game, "button").length, clicks + 1);
});

test("SL_QAZU: the quit popup closed over the paytable takes the backdrop with it, by the back key or by its NO", async (t) => {
  const game = await open(t, "SL_QAZU");
  for (const close of [() => game.back(), () => game.tap("QuitPopup/No")]) {
    await game.tap("Info");
    await game.step(0.5);
    await game.back();
    await game.frames(2);
    assert.deepEqual([await game.visible("QuitPopup"), await game.visible("Popups/Backdrop")], [true, true]);
    // The back key takes one press in 0.35 s.
    await game.step(0.5);
    await close();
    await game.frames(2);
    assert.deepEqual(
      [await game.visible("QuitPopup"), await game.visible("PaytablePopup"), await game.visible("Popups/Backdrop")],
      [false, true, false],
    );
    await game.tap("PaytablePopup/Close");
    await game.frames(2);
    assert.equal(await game.visible("PaytablePopup"), false);
  }
  // Under the disconnection popup the backdrop stays.
  game.server.drop();
  await game.untilVisible("DisconnectPopup", { within: 10 });
  await game.back();
  await game.frames(2);
  assert.ok(await game.visible("QuitPopup"));
  await game.step(0.5);
  await game.back();
  await game.frames(2);
  assert.deepEqual([await game.visible("QuitPopup"), await game.visible("Popups/Backdrop")], [false, true]);
});
