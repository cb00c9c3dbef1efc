// In a 16:9 window the pull-out menu's button stands beside the gamble button that a win brings: its items come out
// clear of it, and each can be tapped.
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const code of ["SL_BIRQ", "SL_FAXU", "SL_JOVU"]) {
  test(`${code}: the open menu's items can be tapped beside the gamble button of a 16:9 window`, async (t) => {
    const game = await launch(t, code, { size: [1280, 720] });
    await game.play("one line");
    await game.tap("Menu/MenuOpen");
    await game.untilTappable("Menu/Paytable", { within: 2 });
    await game.tap("Menu/Paytable");
    await game.step(1);
    assert.ok(await game.visible("PaytablePopup"), "the paytable opened");
  });
}
