// The signed-in session as the player meets it: losing the link, losing the session, and what the log gives away.
import { enterLobby } from "./games/SL_ABC/fixture.mjs";
import { signIn, submitLogin, untilInLobby } from "./support/player.mjs";
import { assert, test } from "./support/scenario.mjs";

const popupTitle = async (client) => (await client.text("ErrorPopup/Title")).toUpperCase();
const lastIntent = (client) => client.server.received("connect /features").at(-1).auth.intent;

test("a failed profile call shows API Error", async (t) => {
  const client = await signIn(t);
  client.server.fault("GET /users/me", { status: 500, body: "", times: 1 });
  client.server.syncBalance(50);
  await client.untilTappable("ErrorPopup/Confirm");
  assert.equal(await popupTitle(client), "API ERROR");
  assert.equal(await client.text("ErrorPopup/Message"), "Empty response from server.");
  assert.equal(await client.text("ErrorPopup/Confirm"), "OK");
});

test("a dropped link comes back by itself; a silent one waits for Reconnect", async (t) => {
  const client = await signIn(t);
  client.server.drop("features");
  await client.untilVisible("ErrorPopup/Title");
  assert.equal(await popupTitle(client), "CONNECTION LOST");
  await client.untilHidden("ErrorPopup/Title");
  assert.equal(client.server.received("connect /features").length, 2);

  const lift = client.server.fault("features:ping", { silence: true });
  await client.untilVisible("ErrorPopup/Title", { within: 14, every: 0.5 });
  lift();
  await client.step(6);
  assert.equal(client.server.received("connect /features").length, 2);
  assert.equal((await client.text("ErrorPopup/Confirm")).toUpperCase(), "RECONNECT");
  await client.tap("ErrorPopup/Confirm");
  await client.step(0.5);
  assert.equal(lastIntent(client), "resume");
});

test("a balance that changed while the link was lost is the server's once it is back", async (t) => {
  const client = await signIn(t);
  const { server } = client;
  const shows = async (amount) => (await client.texts("MainLobbyNew")).includes(amount);
  // Dropped, the link comes back by itself; silent, it waits for Reconnect.
  for (const [lose, balance, shown, reconnects] of [
    [() => server.drop("features"), 7250.5, "7,250.50", false],
    [() => server.fault("features:ping", { silence: true }), 615, "615.00", true],
  ]) {
    lose();
    await client.untilVisible("ErrorPopup/Title", { within: 14, every: 0.5 });
    server.balance = balance;
    server.clearFaults();
    if (reconnects) await client.tap("ErrorPopup/Confirm");
    await client.untilHidden("ErrorPopup/Title");
    await client.until(() => shows(shown), { within: 10, every: 0.5 });
  }
});

test("the back key over the notice of another device in a game asks to leave, and the game keeps its own popup shut", async (t) => {
  const client = await enterLobby(t);
  await client.launch();
  await client.untilPlaying();
  client.server.anotherDevice("features");
  await client.untilTappable("ErrorPopup/Confirm");
  await client.back();
  await client.untilTappable("ConfirmationCanvas/Confirm");
  assert.equal(await client.visible("QuitPopup"), false);
  assert.ok(await client.visible("ErrorPopup/Confirm"));
  await client.tap("ConfirmationCanvas/Confirm");
  await client.until(() => client.hasQuit, { every: 0.1 });
});

test("another device logs the player out to a login screen that waits for them", async (t) => {
  const client = await signIn(t);
  client.server.anotherDevice("features");
  await client.untilTappable("ErrorPopup/Confirm");
  assert.equal(await popupTitle(client), "LOGGED OUT");
  assert.equal(await client.visible("ErrorPopup/Close"), false);
  await client.back();
  await client.untilTappable("ConfirmationCanvas/Cancel");
  assert.ok(await client.visible("ErrorPopup/Confirm"), "the notice stays under the question");
  await client.tap("ConfirmationCanvas/Cancel");
  await client.untilHidden("ConfirmationCanvas");
  assert.equal(client.server.received("POST /auth/logout").length, 0);
  await client.tap("ErrorPopup/Confirm");

  await client.untilVisible("LoadingCanvas/Title");
  assert.equal((await client.text("LoadingCanvas/Title")).toUpperCase(), "GOODBYE");
  await client.untilHidden("LoadingCanvas/Title");
  assert.ok(await client.tappable("LoginButton"), "the overlay stayed up until the login screen was there");
  await client.step(2);
  assert.equal(client.server.received("POST /auth/refresh-token").length, 0);

  await submitLogin(client);
  await untilInLobby(client);
  assert.equal(lastIntent(client), "login");
});

test("no password or token reaches the log", async (t) => {
  const server = await t.startServer();
  const secrets = [server.demo.password];
  const keepTokens = ({ data }) => void secrets.push(data.accessToken, data.refreshToken);
  server.arrange("token lifetime", 10);
  server.fault("POST /auth/refresh-token", { edit: keepTokens });
  server.fault("POST /auth/login", { edit: keepTokens });
  server.fault("POST /auth/login", { body: '{"data": {"accessToken": "cut-off-token", "us', times: 1 });

  const client = await t.startClient({ server });
  await submitLogin(client);
  await client.untilTappable("ErrorPopup/Confirm");
  await client.tap("ErrorPopup/Confirm");
  await submitLogin(client);
  await untilInLobby(client);

  const log = client.log.map(({ text }) => text).join("\n");
  assert.match(log, /"accessToken": "\*\*\*"/);
  assert.ok(secrets.length >= 5, "a sign-in and a refresh were answered");
  for (const secret of [...secrets, "cut-off-token"]) assert.ok(!log.includes(secret), `${secret} was logged`);
});

test("a token that comes as a list or an object stays out of the log when its answer cannot be read", async (t) => {
  const server = await t.startServer();
  const body = '{"data":{"accessToken":["list-secret"],"refreshToken":{"value":"object-secret"},"username":"demo"}}';
  server.fault("POST /auth/login", { body, times: 1 });
  const client = await t.startClient({ server });
  await submitLogin(client);
  await client.untilTappable("ErrorPopup/Confirm");
  const log = client.log.map(({ text }) => text).join("\n");
  assert.match(log, /"refreshToken":"\*\*\*"/);
  for (const secret of ["list-secret", "object-secret"]) assert.ok(!log.includes(secret), `${secret} was logged`);
});
