import { assert, inLobby, press, sentDuring, test } from "../shared/scenario.mjs";

const CLAIM = "POST /features/cashback/claim/:id";
const STATUS = "TextRow_Pooled_0/Status";

test("a pending cashback is claimed once, however often it is tapped", async (t) => {
  const client = await inLobby(t, undefined, { zone: "Europe/Berlin" });
  const { server } = client;
  await press(client, "CashbackButton");
  assert.equal(await client.text("TextRow_Pooled_0"), "01/14/26\n1:00am 2,480.00 24.80 CLAIM");

  server.fault(CLAIM, { delay: 1500 });
  const toggle = await client.aim(STATUS);
  const sent = await sentDuring(client, async () => {
    await client.tap(toggle);
    await client.tap(toggle);
    for (const target of ["RulesTab", "RecordsTab", toggle]) await press(client, target);
  });
  const id = server.account.cashback[0].feature_id;
  assert.deepEqual(sent.slice(0, 3), [
    `POST /features/cashback/claim/${id}`,
    "GET /features/cashback/rules",
    "GET /users/me",
  ]);
  assert.equal(await client.text("NativeToasts"), "Cashback claimed successfully");

  for (const button of ["CashbackView/Close", "CashbackButton"]) await press(client, button);
  assert.equal(await client.text(STATUS), "Claimed");
});

test("every show asks for the records again, and the list shows the last ones until they come", async (t) => {
  const client = await inLobby(t);
  const RECORDS = "GET /features/cashback/me";
  await press(client, "CashbackButton");
  const before = await client.text("TextRow_Pooled_0");
  for (const target of ["RulesTab", "RecordsTab", "CashbackView/Close"]) await press(client, target);
  assert.equal(client.server.received(RECORDS).length, 1);

  const today = { feature_id: "today", date: "2026-01-15T00:00:00Z", bets: 10, rewardValue: 0.1, status: "PENDING" };
  client.server.fault(RECORDS, { delay: 1000, times: 1, edit: (answer) => answer.data.unshift(today) });
  await press(client, "CashbackButton");
  assert.equal(await client.text("TextRow_Pooled_0"), before);
  assert.equal(await client.visible("CashbackView/LoadingImg"), false);
  await client.step(1);
  assert.match(await client.text("TextRow_Pooled_0"), /^01\/15\/26\n.* 10\.00 0\.10 CLAIM$/);
  assert.equal(await client.text("TextRow_Pooled_1"), before);
  assert.equal(client.server.received(RECORDS).length, 2);
});

test("only an explicit no is a refusal, and it leaves the cashback claimable", async (t) => {
  const client = await inLobby(t);
  await press(client, "CashbackButton");
  client.server.fault(CLAIM, { body: { success: true, data: { success: false, message: "Too late" } }, times: 1 });
  await press(client, STATUS);
  assert.equal(await client.text("NativeToasts"), "Too late");
  assert.equal(await client.text(STATUS), "CLAIM");
  client.server.fault(CLAIM, { body: { success: true, data: {} }, times: 1 });
  await press(client, STATUS);
  assert.equal(await client.text(STATUS), "Claimed");
});

test("the countdown to the next cashback goes on while the rules are asked for again, and after that fails", async (t) => {
  const client = await inLobby(t);
  const RULES = "GET /features/cashback/rules";
  const rules = { status: "active", nextCashbackAt: "2026-01-15T18:00:00Z", divisor: 1000, tiers: [] };
  client.server.fault(RULES, { body: { success: true, data: rules }, times: 1 });
  await press(client, "CashbackButton");
  await press(client, "RulesTab");
  const countdown = async () => (await client.texts("Countdown")).filter((text) => /^\d+$/.test(text));
  const seconds = async () => (await countdown()).reduce((total, digits) => total * 60 + Number(digits), 0);
  assert.deepEqual((await countdown()).slice(0, 2), ["29", "59"]);

  client.server.fault(RULES, { status: 500, times: 1 });
  await press(client, "RecordsTab");
  await press(client, "RulesTab");
  await press(client, "ErrorPopup/Confirm");
  const before = await seconds();
  await client.step(2);
  assert.equal(before - (await seconds()), 2);
});

test("a countdown that runs out asks for the next cashback time once, also when the server still tells the last", async (t) => {
  const client = await inLobby(t);
  const RULES = "GET /features/cashback/rules";
  let answers = 0;
  client.server.fault(RULES, {
    edit: (answer) => {
      answers++;
      const next = answers === 1 ? 2000 : answers === 2 ? -1000 : 3_600_000;
      answer.data.nextCashbackAt = new Date(client.server.clock.now() + next).toISOString();
    },
  });
  await press(client, "CashbackButton");
  await press(client, "RulesTab");
  const countdown = async () => (await client.texts("Countdown")).filter((text) => /^\d+$/.test(text));
  assert.deepEqual(await countdown(), ["00", "00", "01"]);
  const late = await sentDuring(client, () => client.step(5));
  assert.deepEqual(late.filter((name) => name === RULES).length, 1);
  assert.deepEqual(await countdown(), ["00", "00", "00"]);

  await press(client, "RecordsTab");
  await press(client, "RulesTab");
  assert.equal(answers, 3);
  assert.deepEqual((await countdown()).slice(0, 2), ["00", "59"]);
});
