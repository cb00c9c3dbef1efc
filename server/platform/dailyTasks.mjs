import { iso } from "../base/clock.mjs";
import { Refusal } from "../base/Refusal.mjs";

const TASKS = [
  { id: "first-rounds", title: "Warm Up", description: "Play 10 rounds", type: "rounds", count: 10, coins: 20, xp: 40 },
  { id: "wins", title: "On a Roll", description: "Win 15 rounds", type: "wins", count: 15, coins: 40, xp: 60 },
  { id: "games", title: "Explorer", description: "Play 3 different games", type: "games", count: 3, coins: 50, xp: 80 },
  {
    id: "staked",
    title: "High Flyer",
    description: "Bet 500 in total",
    type: "staked",
    count: 500,
    coins: 75,
    xp: 100,
  },
  {
    id: "marathon",
    title: "Marathon",
    description: "Play 100 rounds",
    type: "rounds",
    count: 100,
    coins: 100,
    xp: 150,
  },
];

/** Tasks that are measured against the day's tally of play, and so start afresh with it. */
export function dailyTasks(world) {
  const { features, events, days, wallet, levels, notifications, clock } = world;
  const statuses = (account) => (days.today(account).tasks ??= {});

  function progress(account, task) {
    const tally = days.today(account);
    // Money staked counts to the cent (the tally keeps it so); rounds and wins are whole already.
    const reached = task.type === "games" ? tally.games.length : tally[task.type];
    const status = statuses(account)[task.id];
    if (status) return { status, value: task.count };
    return { status: reached > 0 ? "in_progress" : "not_started", value: Math.min(reached, task.count) };
  }

  function push(account) {
    const list = TASKS.map((task) => ({
      id: task.id,
      taskKey: task.id,
      title: task.title,
      description: task.description,
      xpReward: task.xp,
      rewardType: "coins",
      rewardValue: String(task.coins),
      condition: { type: task.type, count: task.count, amount: task.type === "staked" ? task.count : 0 },
      userProgress: progress(account, task),
    }));
    features.push(account, "daily-tasks-update", list);
  }

  function complete(account, task) {
    statuses(account)[task.id] = "completed";
    push(account);
    notifications.send(account, {
      type: "task-completed",
      title: `${task.title} completed`,
      message: `${task.description}: done! Claim ${task.coins} coins and ${task.xp} XP.`,
      taskId: task.id,
      xpReward: task.xp,
      completedAt: iso(clock.now()),
    });
  }

  events.on("played", (account) => {
    for (const task of TASKS) {
      const { status, value } = progress(account, task);
      if (status === "in_progress" && value >= task.count) complete(account, task);
    }
  });

  // Yesterday's rewards can no longer be claimed, so their notifications must stop asking for it.
  events.on("dayEnded", (account) => {
    notifications.markRead(account, (item) => item.taskId);
    push(account);
  });

  features.on("get-daily-tasks", ({ account }) => push(account));

  features.on("claim-daily-task", ({ account, payload }) => {
    const task = TASKS.find(({ id }) => id === payload.taskId);
    const status = task && statuses(account)[task.id];
    if (status === "claimed") throw new Refusal("Task already claimed");
    if (status !== "completed") throw new Refusal("Task is not completed");
    statuses(account)[task.id] = "claimed";
    levels.addXp(account, task.xp);
    wallet.award(account, "daily_task", task.coins);
    notifications.markRead(account, (item) => item.taskId === task.id);
    push(account);
    return { success: true, data: { taskId: task.id, amount: task.coins, xp: task.xp } };
  });

  world.arrangement("task completed", (account, index = 0) => {
    complete(account, TASKS[index]);
    return TASKS[index].id;
  });
  world.arrangement("task states", (account) => {
    Object.assign(days.today(account), { rounds: 40, tasks: { "first-rounds": "claimed", wins: "completed" } });
  });
}
