import { popupAgainOnReturn } from "../../../kit/session/scenarios.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { checkLinkLog } from "../../../kit/line_slot/player.mjs";
import { spinRequestLines } from "../../../kit/slot_client/player.mjs";

test("the link logs its connect, the init and a spin's request, and neither the background limit nor the disconnect", async (t) => {
  const game = await launch(t, "SL_YUXI");
  assert.deepEqual(await spinRequestLines(game), ["[SocketIO] Spin request: betIndex=0, isFreeSpin=False"]);
  await checkLinkLog(game, {
    told: ["[SocketIO] Connected", "[SocketIO] Init received: {init}"],
    untold: ["Background timeout", "[SocketIO] Disconnected"],
  });
});

test("focus back after the link was closed away opens the disconnection popup again", async (t) => {
  const game = await launch(t, "SL_YUXI");
  await popupAgainOnReturn(game);
});

test("a hand-over with other credentials connects again and enters again; the same one again is ignored", async (t) => {
  const game = await launch(t, "SL_YUXI");
  const connects = () => game.server.received("connect /").length + game.server.received("connect /playground").length;
  const [before, entered] = [connects(), game.entered.length];
  const handOff = await game.handOffAgain();
  await game.until(() => connects() === before + 1 && game.entered.length === entered + 1, { within: 5 });
  await game.step(2);
  await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify(handOff));
  await game.step(3);
  assert.deepEqual([connects(), game.entered.length], [before + 1, entered + 1]);
});
