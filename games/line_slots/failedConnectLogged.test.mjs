// A first connect that is refused, or that gets no answer within its 3 s, is told by its error line alone: no
// popup opens, nothing is tried again, and the platform's own wait for the game's entry ends it.
import { near } from "../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

const socketError = ({ text }) => text.startsWith("[ERROR] Socket error: ");

for (const code of ["SL_BIRQ", "SL_JOVU", "SL_WIXO", "SL_PINWE"]) {
  for (const fault of [{ silence: true }, { refuse: "no entry" }]) {
    const how = fault.silence ? "times out at 3 s" : "is refused";
    test(`${code}: a first connect that ${how} is only logged: no popup and no second try`, async (t) => {
      const game = await launch(t, code, {
        ready: false,
        before: (server) => server.fault("connect /playground", { ...fault, times: 1 }),
      });
      await game.until(() => game.log.some(socketError), { within: 10 });
      const error = game.log.find(socketError);
      const asked = game.log.find(({ text }) => text === "Setup socket manager");
      if (fault.silence) near(error.time - asked.time, 3, 0.1);
      await game.step(2);
      assert.equal(await game.visible("DisconnectPopup"), false);
      assert.equal(await game.visible("ReconnectPopup"), false);
      assert.equal(game.server.received("connect /playground").length, 1);
      assert.ok(!game.log.some(({ text }) => text.startsWith("⚠️ Disconnected")));
    });
  }
}
