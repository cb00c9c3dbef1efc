// An empty size from the platform is a size like any other until it is read: it takes the place of one still on its
// way, and once its wait is over it is warned of and changes nothing. (The nova slot ignores it as it comes.)
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const [code, wait] of [
  ["SL_NIRA", 0.2],
  ["SL_DOXU", 1],
  ["SL_VUXO", 1],
])
  test(`${code}: an empty size cancels the one on its way, and is warned of ${wait} s after it came`, async (t) => {
    const game = await launch(t, code);
    await game.rest();
    const warnings = () =>
      game.log.filter(({ level, text }) => level === "warning" && text === "Invalid format received in SwitchDisplay")
        .length;
    const turned = async () => Math.round(Math.abs((await game.node("OC/Stage")).rotation));
    await game.member("OrientationChange", "SwitchDisplay", "1080,2400");
    await game.step(wait / 2);
    await game.member("OrientationChange", "SwitchDisplay", "");
    await game.step(wait - 0.05);
    assert.deepEqual([warnings(), await turned()], [0, 0], "before the empty size's wait is over");
    await game.step(0.1);
    assert.equal(warnings(), 1);
    await game.step(1);
    assert.equal(await turned(), 0, "the size before it was never applied");
  });
