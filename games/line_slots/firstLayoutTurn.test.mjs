// Entered in an upright window, the games whose orientation applies the first size at once, without its wait, still
// turn into it over their own turning time, from the stage as the scene stands.
import { checkFirstTurnIntoPortrait } from "../../kit/orientation/scenarios.mjs";
import { launch, test } from "../../tests/support/game.mjs";

for (const [code, seconds] of [
  ["SL_NIRA", 0.2],
  ["SL_QULA", 0.2],
  ["SL_DOXU", 0.5],
  ["SL_VUXO", 0.5],
])
  test(`${code}: entered in an upright window, the stage turns upright over ${seconds} s`, async (t) => {
    await checkFirstTurnIntoPortrait(await launch(t, code), [720, 1560], seconds);
  });
