import { arrangeGames } from "../lobby/testing/sampleGames.mjs";
import { signIn, submitLogin, untilInLobby } from "../../tests/support/player.mjs";
import { assert, test } from "../../tests/support/scenario.mjs";

const CATALOGUE = "GET /games/platform-games";
const PLAY = "GET /games/slug/:slug/play";
const IMPRESSION = "POST /features/broadcasts/impression";
const GUEST = (server) => ({ ...server.demo, username: "guest" });

async function signOut(client) {
  await client.send("askToLogOut");
  await client.step(0.4);
  await client.tap("ConfirmationCanvas/Confirm");
}

async function press(client, selector) {
  await client.tap(selector);
  await client.step(0.5);
}

const hearts = async (client) =>
  (await client.nodes("Favorite")).filter(({ visible, on }) => visible && on).map(({ path }) => path.split("/").at(-2));

/**
 * What the first player leaves in the lobby, and what the second is to be shown of it while their own answers are
 * held back or fail: `leave(client)` runs before the sign-out, `hold(server)` before the second sign-in, and `look`
 * in the second player's lobby.
 */
const cases = [
  {
    name: "the hearts of the games they kept, when the next catalogue fails",
    leave: async (client) => {
      await press(client, "Tile_G1/Favorite");
      assert.deepEqual(await hearts(client), ["Tile_G1"]);
    },
    hold: (server) => server.fault(CATALOGUE, { status: 500, times: 1 }),
    look: async (client) => {
      assert.deepEqual(await hearts(client), []);
      assert.equal(await client.visible("Tile_G1"), false);
    },
  },
  {
    name: "the announcements with their read marks, before the next player's list has come",
    leave: async (client) => {
      client.server.arrange("broadcasts");
      await client.step(0.5);
      await press(client, "BroadcastButton");
      assert.ok(await client.visible("BroadcastView/Slide_1"));
      await press(client, "BroadcastView/Close");
    },
    hold: (server) => server.fault("connect /features", { delay: 60000 }),
    look: async (client) => {
      await press(client, "BroadcastButton");
      assert.equal(await client.visible("BroadcastView/Slide_1"), false);
      assert.ok(await client.visible("BroadcastView/Empty"));
    },
  },
  {
    name: "the announcements that they have seen, which the next player has not",
    leave: async (client) => {
      client.server.arrange("broadcasts");
      await client.step(0.5);
      await press(client, "BroadcastButton");
      await press(client, "BroadcastView/Close");
    },
    hold: () => {},
    look: async (client) => {
      const { server } = client;
      const seenOverRest = () => server.received(IMPRESSION).filter(({ body }) => body.action === "seen").length;
      const before = seenOverRest();
      await press(client, "BroadcastButton");
      assert.ok(await client.visible("BroadcastView/Slide_1"));
      assert.equal(server.account.username, "guest");
      assert.ok(seenOverRest() > before, "the first sight of each is told for this player too");
    },
  },
  {
    name: "the download they started, and the game that it would open",
    leave: async (client) => {
      const { server } = client;
      server.fault(PLAY, { delay: 9000, times: 1 });
      await client.tap("Tile_G1");
      await client.until(() => server.received(PLAY).length > 0, { every: 0.1 });
      await client.tap("Tile_G2");
      await client.step(0.2);
    },
    hold: () => {},
    look: async (client) => {
      await client.step(8);
      assert.equal(await client.visible("ErrorPopup"), false);
      assert.deepEqual(await client.texts("NativeToasts"), []);
      assert.equal(client.server.received(PLAY).length, 1);
    },
  },
];

for (const { name, leave, hold, look } of cases) {
  test(`the next player to sign in is shown nothing of the last one's: ${name}`, async (t) => {
    const server = await t.startServer();
    await arrangeGames(server, [{}, {}, {}]);
    const client = await signIn(t, { server });
    await client.step(2.5);
    await leave(client);
    if (!(await client.visible("LoginView"))) await signOut(client);
    await client.untilTappable("LoginButton");

    hold(server);
    await submitLogin(client, GUEST(server));
    await untilInLobby(client);
    await client.step(0.5);
    client.takeFaults();
    await look(client);
  });
}
