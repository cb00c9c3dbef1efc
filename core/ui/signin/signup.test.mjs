import { untilInLobby } from "../../../tests/support/player.mjs";
import { assert, test } from "../../../tests/support/scenario.mjs";

async function openSignUp(t) {
  const client = await t.startClient();
  await client.tap("GoToSignUpButton");
  await client.step(0.4);
  return client;
}

async function register(client, name) {
  await client.fill("NameField", name);
  for (const text of ["secret", "secret", ` ${client.server.demo.referralCode} `]) {
    await client.press("Tab");
    await client.press("a", { control: true });
    await client.type(text);
  }
  await client.press("Enter");
}

test("the first broken rule is shown, and back returns to the login page", async (t) => {
  const client = await openSignUp(t);
  for (const [field, text, message] of [
    ["NameField", "  ", "Name is required."],
    ["NameField", "\u00a0\u3000", "Name is required."],
    ["NameField", "a b", "Name cannot contain spaces."],
    ["NameField", "\u2003nova\u00a0", "Password is required."],
    ["PasswordField", "ab cd", "Password must be at least 6 characters."],
    ["PasswordField", "abc\u00a0de", "Password cannot contain spaces."],
    ["PasswordField", "abcdef", "Please re-enter your password."],
    ["ConfirmPasswordField", "abcdeF", "Passwords do not match."],
    ["ConfirmPasswordField", "abcdef", "Referral code is required."],
    ["RefCodeField", "  ", "Referral code is required."],
  ]) {
    await client.fill(`SignUpView/${field}`, text);
    await client.tap("RegisterButton");
    assert.equal(await client.text("SignUpView/ErrorText"), `*${message}`);
  }
  assert.equal(client.server.received("POST /auth/signup").length, 0);

  await client.back();
  await client.step(0.4);
  await client.tap("GoToSignUpButton");
  await client.step(0.4);
  assert.equal(await client.text("SignUpView/ErrorText"), "");
  assert.equal((await client.text("NameField")).trim(), "nova");
});

test("a failed sign-up lowers the overlay; a good one keeps it up into the lobby", async (t) => {
  const client = await openSignUp(t);
  for (const [fault, line] of [
    [{ status: 500 }, /^\*Registration failed \(500\)\. Please try again\.$/],
    [{ body: { success: true } }, /^\*./],
  ]) {
    client.server.fault("POST /auth/signup", { ...fault, times: 1 });
    await register(client, "nova");
    await client.untilTappable("ErrorPopup/Confirm");
    await client.tap("ErrorPopup/Confirm");
    await client.step(0.5);
    assert.match(await client.text("SignUpView/ErrorText"), line);
    assert.ok(await client.tappable("RegisterButton"));
  }

  await register(client, " nova ");
  await client.frames(2);
  while ((await client.scenes()).includes("LoginScene")) {
    assert.equal((await client.node("LoadingCanvas/Content")).alpha, 1);
    await client.frames();
  }
  await untilInLobby(client);
  const { referralCode } = client.server.demo;
  const { body } = client.server.received("POST /auth/signup").at(-1);
  assert.deepEqual(body, { name: "nova", username: "nova", password: "secret", ref: referralCode });
  assert.ok(await client.visible("text=nova"));
});
