// A launch that the platform is slow to refuse: the overlay in its game look, then the error over the lobby.
const PLAY = "GET /games/slug/:slug/play";

export default async (client, shot) => {
  const launch = () => client.member("GameLauncherManager", "LaunchGameBySlug", "UNKNOWN", "", "", "playground");

  client.server.fault(PLAY, { delay: 4000, times: 1, refuse: "This game is closed for maintenance.", status: 403 });
  await launch();
  await client.step(2);
  await shot("launching");
  await client.untilTappable("ErrorPopup/Confirm");
  await client.step(2);
  await shot("launch-failed");
  await client.tap("ErrorPopup/Confirm");
  await client.step(1);
};
