import { assert, inLobby, press, sentDuring, test } from "../shared/scenario.mjs";

test("progress follows pushes, and a claimed level is asked for again without moving the strip", async (t) => {
  const client = await inLobby(t, (server) => server.arrange("xp", 3000));
  const { server } = client;
  const asked = await sentDuring(client, () => press(client, "LevelUpButton"));
  assert.deepEqual(asked, ["get-level-up", "get-level-up", "get-levelUp-rewards", "get-daily-tasks"]);
  server.push("level-up", { level: 9, currentXp: 1250, xpToNextLevel: 750 });
  await client.frames(2);
  assert.deepEqual(await client.texts("LevelUpView/LevelBar"), ["1,250 XP", "+750 XP to next level", "2,000 XP"]);
  assert.equal((await client.node("LevelUpView/LevelBar/Fill")).fill, 0.625);

  await press(client, "RewardsTab");
  for (let presses = 0; presses < 3; presses++) await client.tap("RewardsObj/Right");
  await client.step(0.5);
  const strip = () => client.node("RewardsObj/Content");
  const { position, size } = await strip();
  const range = size.x - (await client.node("RewardsObj/Viewport")).size.x;
  assert.ok(Math.abs(-position.x / range - 0.45) < 0.001, "quick presses add up");

  const sent = await sentDuring(client, () => press(client, "Reward_6/Claim"));
  assert.deepEqual(server.received("claim-levelUp-reward")[0].payload, { rewardId: "level-7", level: 7 });
  assert.deepEqual(
    sent.filter((name) => name.includes("level")),
    ["claim-levelUp-reward", "get-levelUp-rewards", "get-level-up"],
  );
  assert.ok(await client.visible("Reward_6/Claimed"));
  assert.ok(Math.abs((await strip()).position.x - position.x) < 1);
});

test("daily tasks show their four states, and a refused claim can be made again", async (t) => {
  const client = await inLobby(t, (server) => server.arrange("task states"));
  const { server } = client;
  await press(client, "LevelUpButton");
  await press(client, "DailyTaskTab");
  server.fault("claim-daily-task", { refuse: "Not now", times: 1 });
  await press(client, "Task_2/Claim");
  await press(client, "Task_2/Claim");
  assert.ok(await client.visible("Task_2/Claimed"));
  assert.deepEqual(server.received("claim-daily-task")[1].payload, { taskId: "wins" });

  const task = (count, value, status, reward) => ({ condition: { count }, userProgress: { value, status }, ...reward });
  server.push("daily-tasks-update", [
    task(8, 5, "in_progress", { xpReward: 50 }),
    task(0, 1, "completed", { rewardValue: "20", xpReward: 50 }),
    task(8, 3, "CLAIMED"),
  ]);
  await client.frames(2);
  assert.deepEqual(await client.texts("DailyTaskObj"), [
    ...["Progress: 5/8", "62%", "50 XP", "In progress"],
    ...["Progress: 1/1", "100%", "20", "CLAIM"],
    ...["Progress: 3/8", "38%", "Not started"],
  ]);
});
