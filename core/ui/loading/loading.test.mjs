import { enterLobby } from "../../../tests/games/SL_ABC/fixture.mjs";
import { submitLogin, untilInLobby } from "../../../tests/support/player.mjs";
import { assert, test } from "../../../tests/support/scenario.mjs";

const untilSaid = (client, line) =>
  client.until(async () => (await client.texts("LoadingCanvas/Dialogue")).includes(line), { within: 4 });

test("the lobby look speaks the application's script, on the way in and on the way out", async (t) => {
  const client = await t.startClient();
  await submitLogin(client);
  await untilSaid(client, "Hold tight, I'm polishing the reels.");
  await untilInLobby(client);

  await client.send("askToLogOut");
  await client.step(0.4);
  await client.tap("ConfirmationCanvas/Confirm");
  const said = new Set();
  await client.until(
    async () => {
      for (const line of await client.texts("LoadingCanvas/Dialogue")) said.add(line);
      return said.has("Hold tight, I'm polishing the reels.") && (await client.tappable("LoginButton"));
    },
    { within: 10, every: 0.2 },
  );
  assert.deepEqual(
    [...said].filter((line) => /welcome/i.test(line)),
    [],
  );
});

test("the game look speaks the game script, and its card's close button cancels the launch", async (t) => {
  const client = await enterLobby(t);
  await client.launch();
  await untilSaid(client, "Good choice. I like this one!");
  await client.step(1.2);
  await client.tap("LoadingCanvas/GameCard/Close");
  await client.untilInLobby();
  await client.step(5);
  assert.deepEqual(await client.scenes(), ["Persistent", "LobbyScene"]);
});
