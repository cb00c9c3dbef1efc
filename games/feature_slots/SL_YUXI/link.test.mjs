import { launch, test } from "../../../tests/support/game.mjs";
import { checkLinkLog } from "../../../kit/line_slot/player.mjs";

test("the link logs its connect and the init, and neither the background limit nor the disconnect", async (t) => {
  const game = await launch(t, "SL_YUXI");
  await checkLinkLog(game, {
    told: ["[SocketIO] Connected", "[SocketIO] Init received: {init}"],
    untold: ["Background timeout", "[SocketIO] Disconnected"],
  });
});
