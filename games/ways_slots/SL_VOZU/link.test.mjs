import { incidentPopups, pingsCountedToTheFifth } from "../../../kit/slot_client/scenarios.mjs";
import { launch, test } from "../../../tests/support/game.mjs";

const disconnected = "Game disconnected due to network error. Please relaunch the game.";

test("unanswered pings show from the second, are forgiven by a pong, and end the game at the fifth", async (t) => {
  const game = await launch(t, "SL_VOZU");
  await pingsCountedToTheFifth(game, disconnected);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("a lost link, an expired session, another device and a server's error each have their popup", async (t) => {
  const game = await launch(t, "SL_VOZU");
  await incidentPopups(game, disconnected);
});
