import { assert, launch, test } from "../../../tests/support/game.mjs";
import { linkScenarios, lostInFreeGames, spin } from "../../../kit/presenter_slot/scenarios.mjs";

linkScenarios("SL_JOZA");

test("a link lost in the free games keeps the balance readout as they held it behind the disconnection popup", (t) =>
  lostInFreeGames(t, "SL_JOZA", { start: "SpinControls/Start" }));

test("a link lost in the gift pick keeps the balance readout as the pick held it behind the disconnection popup", async (t) => {
  const game = await launch(t, "SL_JOZA", { before: (server) => (server.balance = 1000) });
  await spin(game, "gift pick");
  await game.untilTappable("GiftPick/Table/Start", { within: 30 });
  const before = await game.shownBalance();
  await game.tap("GiftPick/Table/Start");
  await game.untilTappable("Gift0");
  await game.tap("Gift0");
  await game.untilVisible("Prize0");
  assert.ok(game.server.balance > before, "the pick won nothing");
  game.server.drop();
  await game.untilVisible("DisconnectPopup", { within: 10 });
  for (let second = 0; second < 3; ++second, await game.step(1)) assert.equal(await game.shownBalance(), before);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});
