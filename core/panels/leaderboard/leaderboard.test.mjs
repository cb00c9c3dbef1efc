import { assert, HOUR, inLobby, press, sentDuring, test } from "../shared/scenario.mjs";

const RANK = "GET /features/leaderboardRank/:userId";
const players = (count) =>
  Array.from({ length: count }, (_, index) => ({ value: `p${index + 1}`, score: 100 - index }));

async function openBoard(t, data) {
  const client = await inLobby(t);
  client.server.fault(RANK, { edit: (answer) => Object.assign(answer.data, data(client.server)) });
  await press(client, "LeaderboardButton");
  return client;
}

const rows = async (client) =>
  Promise.all((await client.nodes("Ranking/List/Plate")).map(({ path }) => client.text(path.replace(/\/Plate$/, ""))));

for (const [userRank, count, own, place, shown] of [
  [7, 15, "7 p7 94", 3, 7],
  [25, 11, "25 p11 90", 7, 8],
  [0, 5, "- demo 0", 2, 3],
  [2, 15, undefined, -1, 7],
]) {
  test(`the own row of rank ${userRank} among ${count}`, async (t) => {
    const client = await openBoard(t, () => ({ userRank, ranking: players(count) }));
    assert.equal(await client.visible("OwnRow"), own !== undefined);
    if (own) assert.equal(await client.text("OwnRow"), own);
    const listed = await rows(client);
    assert.deepEqual([listed.indexOf(own), listed.length], [place, shown]);
  });
}

test("rewards are sorted under their countdown, and a failed request is made again at the next visit", async (t) => {
  const client = await openBoard(t, (server) => ({
    ranking: [{ value: "<b>Max", score: 12.3456 }],
    rewards: { x: "9", 7: "500", "01": "2000" },
    nextLeaderboardResult: new Date(server.clock.now() + 30 * HOUR + 1400).toISOString(),
  }));
  assert.equal(await client.text("Rank1"), "1 12.346 <b>Max");
  assert.equal(await client.text("Rank3"), "3 0 -");
  await client.tap("RewardInfoTab");
  assert.equal(await client.text("Rewards/Timer"), "30 : 00 : 00");
  assert.equal(await client.text("Rewards/List"), "1 Tier 1 Reward + 2000 COINS 7 Tier 7 Reward + 500 COINS");
  await client.step(1.1);
  assert.equal(await client.text("Rewards/Timer"), "29 : 59 : 59");

  client.server.fault("GET /features/leaderboard/history", { status: 500, times: 1 });
  await press(client, "RecordsTab");
  await press(client, "ErrorPopup/Confirm");
  assert.ok(await client.visible("NoRecordYet"));
  const sent = await sentDuring(client, async () => {
    for (const tab of ["LeaderboardTab", "RecordsTab", "RecordsTab"]) await press(client, tab);
  });
  assert.deepEqual(sent, ["GET /features/leaderboard/history"]);
  assert.equal(await client.text("LeaderboardRecordRow_Spawned_1"), "Coins 500 2026-01-13 00:00");
});

test("each visit asks for the board again, and shows the last one until it comes", async (t) => {
  let score = 100;
  const client = await openBoard(t, () => ({ userRank: 0, ranking: [{ value: "Ann", score }] }));
  assert.equal(await client.text("Rank1"), "1 100 Ann");
  await press(client, "RecordsTab");
  await press(client, "LeaderboardView/Close");

  score = 180;
  client.server.fault(RANK, {
    delay: 1000,
    times: 1,
    edit: (answer) => (answer.data.ranking = [{ value: "Ann", score }]),
  });
  const sent = await sentDuring(client, () => press(client, "LeaderboardButton"));
  assert.deepEqual(
    sent.map((name) => name.replace(/[^/]+$/, "")),
    ["GET /features/leaderboardRank/"],
  );
  assert.equal(await client.text("Rank1"), "1 100 Ann");
  assert.equal(await client.visible("LeaderboardView/LoadingImg"), false);
  await client.step(1);
  assert.equal(await client.text("Rank1"), "1 180 Ann");

  const again = await sentDuring(client, async () => {
    for (const tab of ["RewardInfoTab", "LeaderboardTab", "RecordsTab", "LeaderboardTab"]) await press(client, tab);
  });
  assert.deepEqual(
    again.map((name) => name.replace(/[^/]+$/, "")),
    ["GET /features/leaderboard/"],
  );
});

test("a countdown that runs out asks for the next distribution once, also when the server still tells the last", async (t) => {
  let answers = 0;
  const client = await openBoard(t, (server) => {
    answers++;
    const next = answers === 1 || answers === 3 ? 2000 : answers === 2 ? -1000 : 24 * HOUR;
    return { nextLeaderboardResult: new Date(server.clock.now() + next).toISOString() };
  });
  await press(client, "RewardInfoTab");
  assert.equal(await client.text("Rewards/Timer"), "00 : 00 : 01");
  // The second answer lies behind: the timer rests at zero, and nothing more is asked.
  const late = await sentDuring(client, () => client.step(5));
  assert.deepEqual(late.filter((name) => name.includes("leaderboardRank")).length, 1);
  assert.equal(await client.text("Rewards/Timer"), "00 : 00 : 00");

  await press(client, "LeaderboardTab");
  await press(client, "LeaderboardView/Close");
  await press(client, "LeaderboardButton");
  await press(client, "RewardInfoTab");
  await client.step(3);
  assert.equal(answers, 4);
  assert.match(await client.text("Rewards/Timer"), /^23 : 59 : 5\d$/);
});

test("the hour of the rewards reads on the player's clock, also from a time that names no zone", async (t) => {
  const text = (time) => `rewards are distributed daily at ${time}. rankings are based on total winnings.`;
  // The stand-in's next result is midnight UTC, half past five in Kolkata; the second is Kolkata's own midnight.
  for (const [written, hour, shift] of [
    [undefined, "05:30 AM", 0],
    ["T00:00:00", "12:00 AM", -5.5 * HOUR],
  ]) {
    let next;
    const client = await inLobby(
      t,
      (server) => {
        next = new Date(server.clock.now() + 24 * HOUR).setUTCHours(0, 0, 0, 0) + shift;
        const nextLeaderboardResult = new Date(next + 5.5 * HOUR).toISOString().slice(0, 10) + written;
        if (written) server.fault(RANK, { edit: (answer) => Object.assign(answer.data, { nextLeaderboardResult }) });
      },
      { zone: "Asia/Kolkata" },
    );
    await press(client, "LeaderboardButton");
    await press(client, "RewardInfoTab");
    const seconds = Math.round((next - client.server.clock.now()) / 1000);
    const left = [seconds / 3600, (seconds / 60) % 60, seconds % 60].map((part) =>
      String(Math.floor(part)).padStart(2, "0"),
    );
    assert.deepEqual(
      [await client.text("Rewards/Timer"), await client.text("Rewards/Distribution")],
      [left.join(" : "), text(hour)],
    );
  }
});
