import { signIn, tapThrough } from "../../../tests/support/player.mjs";
import { assert, test } from "../../../tests/support/scenario.mjs";

const SESSIONS = "GET /reports/sessions/me";
const SPINS = "GET /reports/spins/me";

const open = (client) => tapThrough(client, "ProfileButton", "ProfileView/Records");
const pages = (client, route) => client.server.received(route).map(({ query }) => Number(query.page));

test("a long report is fetched page by page up to the fiftieth, once in each show", async (t) => {
  const client = await signIn(t);
  client.server.arrange("long reports");
  await open(client);
  assert.equal(await client.visible("ProfileView"), false);
  client.server.fault(SESSIONS, { status: 500, times: 1 });
  await client.step(6);
  assert.deepEqual(
    pages(client, SESSIONS),
    Array.from({ length: 50 }, (_, index) => index + 1),
  );
  assert.ok(client.server.received(SESSIONS).every(({ query }) => query.limit === "20"));
  await client.wheel("RecordView/List", -1000);
  await client.step(1);
  assert.deepEqual(
    [await client.visible("TextRow_Pooled_979"), await client.visible("TextRow_Pooled_980")],
    [true, false],
  );

  await tapThrough(client, "RecordView/Close");
  await open(client);
  assert.deepEqual(pages(client, SESSIONS).slice(49, 52), [50, 1, 2]);
});

test("the next show asks for the open tab again, and shows what it had until the answer", async (t) => {
  const client = await signIn(t);
  await open(client);
  const before = await client.texts("TextRow_Pooled_0");
  await tapThrough(client, "RecordView/Close");

  const newest = { gameName: "Newest", inBalance: "5", outBalance: "7", spinsCount: 3 };
  client.server.fault(SESSIONS, { delay: 1000, times: 1, body: { success: true, data: [newest] } });
  await open(client);
  assert.deepEqual(await client.texts("TextRow_Pooled_0"), before);
  assert.equal(await client.visible("RecordView/LoadingImg"), false);
  await client.step(1);
  assert.deepEqual(await client.texts("TextRow_Pooled_0"), ["Newest", "5", "7", "3"]);
  assert.equal(await client.visible("TextRow_Pooled_1"), false);

  await tapThrough(client, "SpinTab", "SessionTab");
  assert.equal(pages(client, SESSIONS).length, 2);
});

test("a late first page is dropped and asked for again, a failed one is not", async (t) => {
  const client = await signIn(t);
  client.server.arrange("long reports", 3);
  client.server.fault(SESSIONS, { delay: 1000, times: 1 });
  client.server.fault(SPINS, { status: 500 });
  await open(client);
  assert.ok(await client.visible("RecordView/LoadingImg"));
  await tapThrough(client, "SpinTab");
  await client.step(1);
  assert.ok(await client.visible("RecordView/Empty"));

  await tapThrough(client, "SessionTab", "SpinTab", "SessionTab");
  assert.deepEqual([pages(client, SESSIONS), pages(client, SPINS)], [[1, 1], [1]]);
  assert.equal((await client.nodes("RecordView/First")).length, 3);
});

test("cells read as they should, under their headers, with times on the player's clock", async (t) => {
  const client = await signIn(t, { zone: "Asia/Kolkata" });
  const answer = (route, item) => client.server.fault(route, { body: { success: true, data: [item] } });
  answer(SESSIONS, { betsCount: 7 });
  answer(SPINS, { gameName: "Cups", betAmount: "10", inBalance: "100", totalWin: "25" });
  answer("GET /transactions/user/me", { type: "bonus_credit", amount: 5, createdAt: "2026-01-02T03:04:05Z" });
  const expiresAt = "2026-01-02T23:50:00-05:00";
  answer("GET /transactions/user/me/bonus", { type: "DEPOSIT", originalAmount: "1.5", expiresAt });
  await open(client);

  const centre = async (name) => {
    const { box } = await client.node(name);
    return Math.round(box.x + box.width / 2);
  };
  for (const [tab, header, cells] of [
    ["SessionTab", "HeaderOutBalance", ["-", "0.00", "0.00", "7"]],
    ["SpinTab", "HeaderInBalance", ["Cups", "10", "100", "115.00", "25"]],
    ["TransactionsTab", "HeaderPowerHour", ["Bonus Credit", "5.00", "N/A", "2026-01-02 08:34"]],
    ["RecordView/BonusTab", "HeaderExpires", ["DEPOSIT", "1.50", "2026-01-03 10:20", "-"]],
  ]) {
    await tapThrough(client, tab);
    assert.deepEqual(await client.texts("TextRow_Pooled_0"), cells);
    assert.equal(await centre("TextRow_Pooled_0/Middle2"), await centre(header));
  }
});
