// A player's way into the lobby.

/** Types an account into the login screen and submits it. */
export async function submitLogin(client, { username, password } = client.server.demo) {
  await client.untilTappable("LoginButton");
  await client.fill("LoginView/UsernameField", username);
  await client.fill("LoginView/PasswordField", password);
  await client.tap("LoginButton");
}

/** Steps until the lobby has replaced the login screen and the loading overlay has left it. */
export function untilInLobby(client) {
  const arrived = async () => !(await client.visible("LoginView")) && !(await client.visible("LoadingCanvas"));
  return client.until(Object.assign(arrived, { about: "the lobby is uncovered" }), { every: 0.25 });
}

/**
 * A new client that has signed in and rests in the lobby. `account` is `{username, password}`, by default the demo
 * account; the other options are those of `startClient`.
 */
export async function signIn(t, { account, ...options } = {}) {
  const client = await t.startClient(options);
  await submitLogin(client, account);
  await untilInLobby(client);
  return client;
}

/** Taps each target in turn, and lets whatever it opens or closes finish moving. */
export async function tapThrough(client, ...targets) {
  for (const target of targets) {
    await client.tap(target);
    await client.step(0.4);
  }
}
