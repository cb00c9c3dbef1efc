import { submitLogin, untilInLobby } from "../../../tests/support/player.mjs";

export default async (client, shot) => {
  client.server.anotherDevice("features");
  await client.untilTappable("ErrorPopup/Confirm");
  await client.tap("ErrorPopup/Confirm");
  await client.step(3);
  await shot("goodbye");
  await client.untilHidden("LoadingCanvas");
  await shot("login");

  await client.tap("GoToSignUpButton");
  await client.step(0.4);
  await shot("sign-up");
  await client.tap("BackToLoginButton");
  await submitLogin(client);
  await client.step(1.5);
  await shot("loading");
  await untilInLobby(client);
};
