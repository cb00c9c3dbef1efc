// The interface of the coin-gamble slot and of the slot of character free-spin modes clicks its wake button once as it
// wakes, before the link is handed its address, and the click writes its line; the other two acknowledged-link slots
// have no such step.
import { open } from "../../kit/slot_controller/scenarios.mjs";
import { assert, test } from "../../tests/support/game.mjs";

const wakeLine = "Called The Game...";

for (const [code, clicks] of [
  ["SL_YOTR", true],
  ["SL_KOZU", true],
  ["SL_QAZU", false],
  ["SL_JOQE", false],
])
  test(`${code}: ${clicks ? "the wake button's click is logged once, as the interface wakes" : "no wake click is logged"}`, async (t) => {
    const game = await open(t, code);
    await game.step(1);
    const visit = (from) => game.log.slice(from).map(({ text }) => text);
    for (let from = 0, times = 0; times < 2; times++) {
      const lines = visit(from);
      const woke = lines.filter((text) => text === wakeLine).length;
      assert.equal(woke, clicks ? 1 : 0, `visit ${times + 1}:\n${lines.join("\n")}`);
      if (clicks) {
        const handOff = lines.findIndex((text) => text.includes("ReceiveAuthToken called"));
        assert.ok(handOff > lines.indexOf(wakeLine), "the click comes before the hand-off");
      }
      if (times === 1) break;
      from = game.log.length;
      await game.tap("Exit");
      await game.untilVisible("QuitPopup");
      await game.tap("QuitPopup/Yes");
      await game.untilLeft();
      await game.enter();
      await game.step(1);
    }
  });
