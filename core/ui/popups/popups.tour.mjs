export default async (client, shot) => {
  const visit = async (name, open) => {
    await open();
    await client.step(0.5);
    await shot(name);
    await client.back();
    await client.step(0.5);
  };
  const show = (name, text) => () => client.send("showView", { name, text });
  const lost = ["Connection Lost", "Lost connection to the platform server. Please check your internet connection."];
  await visit("confirm", () => client.back());
  await visit("error", () => client.send("showView", { name: "ErrorPopupView", texts: [...lost, null, "Reconnect"] }));
  await visit("sportsbook", () => client.tap("SportbookButton"));
  await visit("play-on-mobile", show("PlayOnMobileView"));
  await visit("toast", show("ToastView", "Copied to the clipboard."));
  for (const name of ["Legacy", "Glassy", "Neon"]) {
    await client.send("setTheme", { name });
    await client.step(0.5);
    await shot(`theme-${name.toLowerCase()}`);
  }
};
