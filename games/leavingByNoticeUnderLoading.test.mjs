// A notice that ends the game leaves, by its button, as the exit question's yes does: the loading popup takes its
// place as it closes and stands until the game is gone.
import { assert, launch, test } from "../tests/support/game.mjs";

const notices = [
  ["the disconnection popup", (server) => server.drop(), "DisconnectPopup"],
  ["a sign-in elsewhere", (server) => server.anotherDevice(), "ErrorPopup"],
];

for (const code of ["SL_JOZA", "SL_ZOWI", "SL_TOKRA"]) {
  test(`${code}: the button of a notice that ends the game leaves under the loading popup`, async (t) => {
    for (const [name, fault, popup] of notices) {
      const game = await launch(t, code);
      await game.step(1);
      fault(game.server);
      await game.untilVisible(popup, { within: 3 });
      await game.step(0.5);
      await game.tap(`${popup}/Ok`);
      // The notice shrinks away, and the loading popup takes its place.
      await game.untilVisible("LoadingPopup", { within: 0.4, every: 0 });
      let frames = 0;
      while (await game.isInGame()) {
        assert.equal(await game.visible("LoadingPopup"), true, `${name}: ${frames} frames on`);
        await game.frames(1);
        frames++;
      }
      assert.ok(frames >= 30, `${name}: the game left ${frames} frames after the popup`);
      game.takeFaults();
    }
  });
}
