import { atLevelPage, linksAfterTextHandOff, tableScenarios } from "../../../kit/andar_bahar/scenarios.mjs";
import { assert, test } from "../../../tests/support/game.mjs";

tableScenarios("ML_KUV", "UIManager");

test("the cross and the back key close the quit popup with its answer no", async (t) => {
  const { game } = await atLevelPage(t, "ML_KUV");
  for (const close of [() => game.tap("QuitPopup/Close"), () => game.back()]) {
    await game.back();
    await game.step(1);
    await close();
    const seconds = await game.timeUntil(async () => !(await game.visible("QuitPopup")));
    assert.ok(Math.abs(seconds - 2) < 0.1, `closed after ${seconds} s`);
  }
});

test("a hand-off as one text leaves the earlier link open", async (t) => {
  assert.equal(await linksAfterTextHandOff(t, "ML_KUV"), 2);
});
