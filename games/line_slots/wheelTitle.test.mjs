// The contact wheel's screen has a title of its own at the top: the game's logo, dimmed behind the screen, would show
// around it and through its letters, so it steps aside while the wheel shows, and is back once the wheel has closed.
import { spin } from "../../kit/line_slot/player.mjs";
import { assert, launch, PORTRAIT, test } from "../../tests/support/game.mjs";
import { LANDSCAPE } from "../../tests/support/Client.mjs";

const overlaps = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;

for (const code of ["SL_HOTU", "SL_ZIJO", "SL_ZIPA"])
  test(`${code}: the wheel's title stands alone, clear of the game's logo, which is back after the wheel`, async (t) => {
    const game = await launch(t, code);
    for (const window of [LANDSCAPE, PORTRAIT]) {
      await game.resize(...window);
      // Past the slowest of the three turns: a second's wait for the platform's size, and half a second's turn.
      await game.step(1.6);
      await spin(game, "wheel");
      await game.untilVisible("BonusPanel", { within: 8 });
      const title = (await game.node("BonusPanel/Title")).box;
      if (await game.visible("Game/Title"))
        assert.ok(
          !overlaps((await game.node("Game/Title")).box, title),
          `the logo behind the wheel's title in ${window}`,
        );
      if (await game.tappable("WheelSpin")) await game.tap("WheelSpin");
      await game.untilHidden("BonusPanel", { within: 20 });
      await game.rest();
      assert.equal(await game.visible("Game/Title"), true, `the logo is back in ${window}`);
    }
  });
