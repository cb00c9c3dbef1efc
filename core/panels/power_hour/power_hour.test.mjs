import { submitLogin, untilInLobby } from "../../../tests/support/player.mjs";
import { assert, inLobby, press, sentDuring, test } from "../shared/scenario.mjs";

const CURRENT = "GET /power-hour/current";
const running = (server) => server.arrange("power hour running");

async function optIn(client) {
  await press(client, "PowerHourView/OptIn");
  await press(client, "OptInPopup/Confirm");
}

test("a running hour is joined and left, and its rules read on the device's clock", async (t) => {
  const prepare = (server) => {
    running(server);
    const dubai = { startTime: "20:00", timezone: "Asia/Dubai", daysOfWeek: [1, 3] };
    server.fault(CURRENT, { edit: ({ data }) => Object.assign(data.schedules[0], dubai) });
  };
  const client = await inLobby(t, prepare, { zone: "Asia/Kolkata" });
  await press(client, "PowerHourButton");
  assert.equal(client.server.received(CURRENT).length, 1, "it was fetched ahead");
  assert.equal(await client.text("Running/Bonus"), "50%");

  const sent = await sentDuring(client, () => optIn(client));
  assert.deepEqual(
    sent.filter((name) => name.includes("power-hour")),
    ["POST /power-hour/optin", CURRENT],
  );
  assert.ok(await client.visible("BoostOn"));
  assert.equal(
    await client.text("Running/Stats"),
    "You current bonus hour deposit: $100.00, Get bonus: $50.00, You can ticket out at: $450.00,still need $0.00 in powerhour",
  );
  await press(client, "PowerHourView/OptOut");
  await press(client, "OptOutPopup/Confirm");
  assert.ok(!(await client.visible("BoostOn")));

  await press(client, "PowerHourView/RulesTab");
  assert.equal(await client.text("CashOutRule"), "CASH OUT RULES: You must reach 3X of your total credit.");
  assert.match(await client.text("CashOutExample"), /^EX: With a \$15.00 total credit .* reach \$45.00 \(3X\).$/);
  assert.equal(await client.text("Schedule/Days"), "Monday 9:30 pm - 10:30 pm Wednesday 9:30 pm - 10:30 pm");
  assert.match(await client.text("Schedule/Clock"), /^Current Time \(IST\) : 17:30:\d\d Wednesday$/);
});

test("the end of a countdown asks once, also when the server is behind", async (t) => {
  const client = await inLobby(t);
  const { server } = client;
  await client.step(5);
  server.arrange("power hour resting", 2000);
  await press(client, "PowerHourButton");
  assert.deepEqual(await client.texts("Resting/Digits"), ["00", "00", "01"]);

  const windowEnd = new Date(server.clock.now() + 5000).toISOString();
  server.fault(CURRENT, { edit: ({ data }) => Object.assign(data.active, { windowEnd }) });
  const sent = await sentDuring(client, () => client.step(10));
  assert.deepEqual(sent, [CURRENT, CURRENT]);
  assert.deepEqual(await client.texts("Running/Digits"), ["00", "00", "00"]);
});

test("the next player sees nothing of the last one's hour", async (t) => {
  const client = await inLobby(t, running);
  const { server } = client;
  await press(client, "PowerHourButton");
  await optIn(client);
  await client.send("askToLogOut");
  await client.step(0.5);
  await client.tap("ConfirmationCanvas/Confirm");
  server.fault(CURRENT, { silence: true });
  await submitLogin(client, { ...server.demo, username: "guest" });
  await untilInLobby(client);
  await client.untilTappable("PowerHourButton");
  await press(client, "PowerHourButton");
  assert.ok(await client.visible("PowerHourView/LoadingImg"));
  assert.ok(!(await client.visible("PowerHourView/Running")));
});

test("a refused opt-in says why, and leaves the hour to be joined", async (t) => {
  const client = await inLobby(t, running);
  client.server.fault("POST /power-hour/optin", { refuse: "Deposits are paused", times: 1 });
  await press(client, "PowerHourButton");
  const sent = await sentDuring(client, () => optIn(client));
  assert.deepEqual(
    sent.filter((name) => name.includes("power-hour")),
    ["POST /power-hour/optin"],
  );
  assert.equal((await client.texts("NativeToasts")).at(-1), "Deposits are paused");
  assert.ok(await client.visible("PowerHourView/OptIn"));
  assert.ok(!(await client.visible("BoostOn")));
});
