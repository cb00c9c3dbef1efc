import { submitLogin, untilInLobby } from "../../../tests/support/player.mjs";
import { assert, test } from "../../../tests/support/scenario.mjs";

const near = (actual, expected) => assert.ok(Math.abs(actual - expected) < 0.06, `${actual} is not near ${expected}`);
const posted = (client, route) => client.server.received(`POST /auth/${route}`);

async function buttonsAreOn(client) {
  const buttons = await Promise.all(["LoginButton", "GoToSignUpButton"].map((name) => client.node(name)));
  assert.equal(buttons[0].interactable, buttons[1].interactable);
  return buttons[0].interactable;
}

/** A second start of a client that signed in, remembered, at its first. */
async function restartSignedIn(t) {
  const first = await t.startClient();
  await first.tap("RememberMeToggle");
  await submitLogin(first);
  await first.untilVisible("LoadingCanvas/Title");
  await first.close();
  first.server.record.length = 0;
  return t.startClient({ server: first.server, dataDir: first.dataDir });
}

test("every refusal is explained, and leaves the page usable", async (t) => {
  const client = await t.startClient();
  // Pasted names bring blanks of every kind.
  for (const username of ["   ", "\u3000\u00a0\t"]) {
    await submitLogin(client, { username, password: "secret" });
    assert.equal(await client.text("ErrorText"), "*Enter both username and password.");
  }
  assert.equal(posted(client, "login").length, 0);

  await submitLogin(client, { username: " demo\u00a0", password: " " });
  await client.untilTappable("ErrorPopup/Confirm");
  assert.deepEqual(posted(client, "login")[0].body, { username: "demo", password: " " });
  const [title, message] = [await client.text("ErrorPopup/Title"), await client.text("ErrorPopup/Message")];
  assert.equal(title.toUpperCase(), "API ERROR");
  assert.equal(await client.text("ErrorText"), `*${message}`);

  for (const [fault, line] of [
    [{ status: 400 }, /^\*Incorrect username or password\.$/],
    [{ status: 503 }, /^\*Login failed \(503\)\. Please try again\.$/],
    [{ body: { success: true, data: { accessToken: "token" } } }, /^\*./],
  ]) {
    await client.tap("ErrorPopup/Confirm");
    client.server.fault("POST /auth/login", { ...fault, times: 1 });
    await client.untilHidden("ErrorPopup/Frame");
    await client.tap("LoginButton");
    await client.step(0.5);
    assert.match(await client.text("ErrorText"), line);
    assert.ok(await buttonsAreOn(client));
  }
});

test("back on the page asks to leave, once for two quick presses; leaving signed out quits at once", async (t) => {
  const client = await t.startClient();
  await client.untilTappable("LoginButton");
  await client.step(0.4);
  await client.back();
  await client.step(0.2);
  await client.back();
  await client.untilTappable("ConfirmationCanvas/Confirm", { within: 0.6 });
  await client.tap("ConfirmationCanvas/Confirm");
  near(await client.timeUntil(() => client.hasQuit), 0);
  assert.equal(client.server.received("POST /auth/logout").length, 0);
});

test("a sign-in from the keyboard fades the page into the overlay, and that gives way to the lobby", async (t) => {
  const client = await t.startClient();
  await client.press("Tab");
  await client.type("demo");
  await client.press("Enter");
  await client.type(client.server.demo.password);
  assert.doesNotMatch(await client.text("PasswordField"), /comet/);
  await client.tap("PasswordToggle");
  assert.equal(await client.text("PasswordField"), client.server.demo.password);
  await client.press("Enter");
  assert.equal(await buttonsAreOn(client), false);
  await client.frames();

  near(await client.timeUntil(() => client.visible("LoadingCanvas/LoginVideo")), 0.1);
  const untilLoad = await client.timeUntil(async () => (await client.text("LoadingCanvas/Message")) === "15%");
  near(untilLoad, 0.6);
  assert.equal((await client.text("LoadingCanvas/Title")).toUpperCase(), "LOADING");
  assert.equal((await client.node("LoginView/Card")).alpha, 0);
  assert.equal((await client.node("LoginView/Video")).alpha, 1);

  await client.back();
  assert.equal(await client.visible("ConfirmationCanvas"), false);
  await untilInLobby(client);
  assert.deepEqual(await client.scenes(), ["Persistent", "LobbyScene"]);
  assert.equal(posted(client, "login").length, 1);
});

test("a saved session signs in silently, with the remembered fields filled", async (t) => {
  const client = await restartSignedIn(t);
  assert.equal(await buttonsAreOn(client), false);
  assert.equal(await client.text("UsernameField"), "demo");
  await client.tap("PasswordToggle");
  assert.equal(await client.text("PasswordField"), client.server.demo.password);

  await client.until(() => posted(client, "refresh-token").length, { every: 0 });
  near(client.time, 1.5);
  await untilInLobby(client);
  const calls = client.server.record.map(({ name }) => name).filter((name) => /auth|users/.test(name));
  assert.deepEqual(calls.slice(0, 2), ["POST /auth/refresh-token", "GET /users/me"]);
});

test("without a network the silent sign-in says so, and the player can go on by hand", async (t) => {
  const client = await restartSignedIn(t);
  client.server.fault("POST /auth/refresh-token", { drop: true });
  await client.step(2.2);
  assert.equal(await client.text("ErrorText"), "*Network unavailable. Please try again.");
  await client.tap("RememberMeToggle");
  await client.tap("LoginButton");
  await client.untilVisible("LoadingCanvas/Title");
  await client.close();

  const next = await t.startClient({ server: client.server, dataDir: client.dataDir });
  assert.equal(await next.text("UsernameField"), "Username");
});

test("a profile that is refused ends the saved session", async (t) => {
  const client = await restartSignedIn(t);
  client.server.fault("GET /users/me", { status: 403 });
  await client.step(2.2);
  assert.equal(await client.text("ErrorText"), "");
  assert.ok(await buttonsAreOn(client));
  await client.close();
  assert.ok(await buttonsAreOn(await t.startClient({ server: client.server, dataDir: client.dataDir })));
});

test("a cancelled sign-in ignores its answer", async (t) => {
  const client = await t.startClient();
  client.server.fault("POST /auth/login", { delay: 500 });
  await submitLogin(client);
  await client.member("LoginController", "CancelLogin");
  await client.step(2);
  assert.ok(await client.tappable("LoginButton"));
  assert.ok(client.log.some(({ text }) => text.includes("Ignored OnLoginSuccess")));
});
