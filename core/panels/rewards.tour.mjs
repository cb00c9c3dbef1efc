// The reward panels, each tab in turn.
export default async function tour(client, shot) {
  const { server } = client;

  async function visit(name, button, view, tabs = []) {
    await client.untilTappable(button);
    await client.tap(button);
    await client.step(0.8);
    await shot(name);
    for (const tab of tabs) {
      await client.tap(`${view}/${tab}`);
      await client.step(0.5);
      await shot(`${name}-${tab.replace(/Tab$/, "").toLowerCase()}`);
    }
    if (await client.visible(`${view}/Popups`)) await client.tap(`${view}/Cancel`);
    await client.tap(`${view}/Close`);
    await client.untilHidden(view);
  }

  server.arrange("own rank", 7);
  await visit("jackpot", "JackpotButton", "JackpotView", ["RewardInfoTab", "PastRecordsTab"]);
  await visit("leaderboard", "LeaderboardButton", "LeaderboardView", ["RewardInfoTab", "RecordsTab"]);
  server.arrange("reward states");
  server.arrange("task states");
  await visit("level", "LevelUpButton", "LevelUpView", ["RewardsTab", "DailyTaskTab"]);
  await visit("cashback", "CashbackButton", "CashbackView", ["RulesTab"]);
  await visit("broadcasts", "BroadcastButton", "BroadcastView");
  await visit("share", "ShareButton", "ShareView");
  server.arrange("power hour resting");
  await visit("power-hour-resting", "PowerHourButton", "PowerHourView");
  server.arrange("power hour running");
  await client.step(5);
  await visit("power-hour", "PowerHourButton", "PowerHourView", ["RulesTab", "ActionTab", "OptIn"]);

  await client.send("showView", { name: "WhatsNewView" });
  await client.step(1);
  await shot("whats-new");
  await client.tap("WhatsNewView/Close");
  await client.untilHidden("WhatsNewView");
}
