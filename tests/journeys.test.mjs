// Where the lobby and a real game meet.
import { assert, launch, PORTRAIT, test } from "./support/game.mjs";
import { submitLogin, untilInLobby } from "./support/player.mjs";

const start = (t) => launch(t, "SL_QADO", { road: "lobby" });

test("a sign-in elsewhere in mid-spin ends the game, and the next sign-in plays it again", async (t) => {
  const game = await start(t);
  await game.tap("Spin");
  await game.step(1);
  game.server.anotherDevice("features");
  await game.tapThrough("ErrorPopup/Confirm");
  await game.untilTappable("LoginButton");
  assert.equal(await game.isInGame(), false);
  assert.equal(game.server.world.host.sessions.size, 0);

  await submitLogin(game);
  await untilInLobby(game);
  await game.enter();
  await game.play();
  await game.checkBalance();
});

test("after a game the lobby shows its winnings, and a portrait jackpot panel is gone", async (t) => {
  const game = await start(t);
  await game.play("big win");
  await game.resize(...PORTRAIT);
  await game.step(1);
  await game.back();
  await game.tapThrough(game.player.quit);
  game.server.push("jackpot:open", { tier: "minor" });
  await game.untilVisible("JackpotViewPortrait");
  await game.untilLeft();
  await game.step(2);

  assert.equal(await game.visible("JackpotViewPortrait"), false);
  const balance = game.server.balance.toLocaleString("en-US", { minimumFractionDigits: 2 });
  assert.ok((await game.texts("MainLobbyNew")).includes(balance));
});

test("a stand-in that goes away in mid-game and comes back leaves the lobby with the server's balance", async (t) => {
  const dataDir = t.temporaryFolder();
  const game = await launch(t, "SL_QADO", { road: "lobby", server: await t.startServer({ dataDir }) });
  const port = Number(new URL(game.server.url).port);
  await game.play();
  await game.server.close();
  await game.untilVisible("ErrorPopup/Title");
  assert.equal((await game.text("ErrorPopup/Title")).toUpperCase(), "CONNECTION LOST");
  await game.back();
  await game.tapThrough("DisconnectPopup/Ok");
  await game.until(async () => !(await game.isInGame()), { every: 0.25 });
  await untilInLobby(game);
  // The profile asked for on the way out found nobody.
  await game.tapThrough("ErrorPopup/Confirm");

  game.server = await t.startServer({ port, dataDir });
  const shown = game.server.balance.toLocaleString("en-US", { minimumFractionDigits: 2 });
  assert.notEqual(shown, "10,000.00");
  await game.until(async () => (await game.texts("MainLobbyNew")).includes(shown), { within: 20, every: 0.5 });
});
