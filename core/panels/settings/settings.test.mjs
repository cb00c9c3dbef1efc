import { readFileSync } from "node:fs";
import path from "node:path";
import { signIn, submitLogin, tapThrough, untilInLobby } from "../../../tests/support/player.mjs";
import { assert, test } from "../../../tests/support/scenario.mjs";

async function submitPasswords(client, current, wanted) {
  await client.fill("CurrentPassword", current);
  await client.fill("NewPassword", wanted);
  await client.fill("ConfirmPassword", wanted);
  await client.tap("ResetPassword");
  await client.frames(3);
}

test("music, sound, theme and animations are chosen and kept", async (t) => {
  const client = await signIn(t);
  await tapThrough(client, "ProfileButton", "ProfileView/Settings", "Track2", "Track2");
  const choices = client.server.received("PATCH /users/me/preferred-music").map(({ body }) => body);
  assert.deepEqual(choices, [{ preferredMusic: "comet-trail" }]);
  assert.deepEqual([await client.visible("Track1/Tick"), await client.visible("Track2/Tick")], [false, true]);

  await tapThrough(client, "SettingView/Mute", "SettingView/Animation", "Samples/Legacy");
  assert.equal(await client.text("SettingView/Animation"), "Animation (Off)");
  assert.ok(await client.visible("Samples/Legacy/Tick"));
  const stored = readFileSync(path.join(client.dataDir, "preferences.json"), "utf8");
  assert.match(stored, /"AnimationsEnabled": ?0/);
  assert.match(stored, /"SelectedTheme": ?"Legacy"/);

  await tapThrough(client, "ChangePassword", "SettingView/Back");
  assert.ok(await client.visible("MainPage"));
  await tapThrough(client, "SettingView/Back");
  assert.ok(await client.tappable("ProfileView/Unmute"));
});

test("a changed password logs the player out a second later, for good", async (t) => {
  const client = await t.startClient();
  await client.untilTappable("RememberMeToggle");
  await client.tap("RememberMeToggle");
  await submitLogin(client);
  await untilInLobby(client);
  const { username, password } = client.server.demo;
  await tapThrough(client, "ProfileButton", "ProfileView/Settings", "ChangePassword");
  await submitPasswords(client, "wrong", "meteor77");
  assert.equal(await client.text("PasswordForm/ErrorText"), "Current password is incorrect.");

  await submitPasswords(client, password, "meteor77");
  assert.equal(await client.text("PasswordSuccess/Title"), "Password changed successfully\nRelogin with new password");
  await client.step(0.8);
  assert.ok(await client.visible("PasswordSuccess"));
  // It must not matter that the client ends before the logout could clear anything.
  await client.close();
  const again = await t.startClient({ server: client.server, dataDir: client.dataDir });
  await again.step(3);
  assert.equal(client.server.received("POST /auth/refresh-token").length, 0);
  assert.equal(await again.text("LoginView/UsernameField"), username);
  assert.ok(await again.visible("LoginView/PasswordField/Placeholder"));
  assert.ok(!client.log.some(({ text }) => text.includes("meteor77")));

  await submitLogin(again, { username, password: "meteor77" });
  await untilInLobby(again);
  await tapThrough(again, "ProfileButton", "ProfileView/Settings", "ChangePassword");
  await submitPasswords(again, "meteor77", "meteor88");
  const seconds = await again.timeUntil(() => client.server.received("POST /auth/logout").length > 0);
  assert.ok(seconds > 1 && seconds < 1.3, `after ${seconds} s`);
  await again.untilTappable("LoginButton");
});
