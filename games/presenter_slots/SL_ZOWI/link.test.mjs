import { awayByHost } from "../../../kit/line_slot/player.mjs";
import { linkScenarios, lostInFreeGames } from "../../../kit/presenter_slot/scenarios.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";

linkScenarios("SL_ZOWI");

test("a link lost in the free spins keeps the balance readout as they held it behind the disconnection popup", (t) =>
  lostInFreeGames(t, "SL_ZOWI", { start: "FreeSpinsPopup/Card/Start" }));

test("a roll of the board bonus without a link is told by the bonus's own error", async (t) => {
  const game = await launch(t, "SL_ZOWI", { before: (server) => (server.balance = 100) });
  game.server.force("board bonus");
  await game.tap("Spin");
  await game.untilTappable("BoardBonus/Table/Roll", { within: 30 });
  // The platform closes the link by name, which the session is not told of.
  await game.member("SessionLink", "Close");
  const from = game.log.length;
  await game.tap("BoardBonus/Table/Roll");
  await game.step(0.5);
  const lines = game.log.slice(from).map(({ level, text }) => `${level}: ${text}`);
  assert.ok(lines.includes("info: [SocketIO] Bonus request: betIndex=0"), lines.join("\n"));
  assert.ok(
    lines.includes("error: [SocketIO] Cannot send bonus request: socket is disconnected or null"),
    lines.join("\n"),
  );
  assert.ok(!lines.some((line) => line.includes("Socket is not connected.")), lines.join("\n"));
});

test("a link lost in the board bonus shows the balance of its last answer behind the disconnection popup", async (t) => {
  // The link drops right after a roll's answer, and after a roll whose answer never comes.
  for (const lose of ["after the answer", "with the roll out"]) {
    const game = await launch(t, "SL_ZOWI", { before: (server) => (server.balance = 100) });
    const { server } = game;
    server.force("board bonus");
    await game.tap("Spin");
    await game.untilTappable("BoardBonus/Table/Roll", { within: 30 });
    const before = server.balance;
    if (lose === "with the roll out") {
      // One roll plays through first, so that the board holds a balance the reels do not show.
      await game.tap("BoardBonus/Table/Roll");
      await game.untilTappable("BoardBonus/Table/Roll", { within: 30 });
      server.fault("BONUS", { drop: true, times: 1 });
      await game.tap("BoardBonus/Table/Roll");
    } else {
      const sent = server.requests.length;
      await game.tap("BoardBonus/Table/Roll");
      await game.until(() => server.requests.length > sent);
      await game.frames(2);
      server.drop();
    }
    await game.untilVisible("DisconnectPopup", { within: 10 });
    assert.ok(server.balance > before, `${lose}: the roll won nothing`);
    for (const when of ["as the popup opens", "once the board has stopped"]) {
      const shown = await game.shownBalance();
      assert.ok(
        Math.abs(shown - server.balance) < 0.005,
        `${lose}, ${when}: ${shown}, the server has ${server.balance}`,
      );
      await game.step(6);
    }
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
  }
});

test("a return of focus ends the count of the minute away: each stay away counts from its own start", async (t) => {
  const game = await launch(t, "SL_ZOWI");
  const away = awayByHost(game);
  await away(true);
  await game.step(50);
  await away(false);
  await game.step(0.5);
  await away(true);
  await game.step(59);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.step(1.5);
  assert.equal(await game.visible("DisconnectPopup"), true);
});
