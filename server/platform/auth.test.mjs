import assert from "node:assert/strict";
import fs from "node:fs";
import test from "node:test";
import { startServer } from "../index.mjs";
import { Player, signedIn, temporaryFolder } from "../testing/Player.mjs";

test("access tokens expire, and a refresh token is good once", async (t) => {
  const { server, player } = await signedIn(t);
  const { refreshToken } = player;
  server.clock.advance(15 * 60_000);
  assert.deepEqual((await player.call("GET /users/me")).error, { status: 401, message: "jwt expired" });
  await assert.rejects(player.connect(), /jwt expired/);

  Object.assign(player, await player.data("POST /auth/refresh-token", { refreshToken }));
  assert.equal((await player.data("GET /users/me")).username, "demo");
  assert.equal((await player.call("POST /auth/refresh-token", { refreshToken })).code, 401);

  await player.data("POST /auth/logout", {});
  assert.equal((await player.call("GET /users/me")).code, 401);
  assert.equal((await player.call("POST /auth/refresh-token", { refreshToken: player.refreshToken })).code, 401);
});

test("what sign-in, sign-up and the account routes refuse", async (t) => {
  const { server, player } = await signedIn(t);
  const other = (await new Player(server).signIn("guest")).user._id;
  const passwords = { oldPassword: "wrong", newPassword: "secret1", confirmPassword: "secret1" };
  const cases = [
    ["POST /auth/login", { username: "demo", password: "wrong" }, 401],
    ["POST /auth/login", {}, 401],
    ["POST /auth/signup", { username: "DEMO", password: "secret1" }, 409],
    ["POST /auth/signup", { username: "new", password: "short" }, 400],
    ["POST /auth/signup", { username: "new", password: "secret1", ref: "NOPE" }, 400],
    [`POST /users/${player.user._id}/reset-password`, passwords, 400],
    [`PATCH /users/${other}/avatar`, { avatarId: 3 }, 403],
    [`POST /features/bonusSpin/${other}`, { type: "daily" }, 403],
    [`GET /support/conversations/chat-${other}`, undefined, 404],
  ];
  for (const [name, body, code] of cases) assert.equal((await player.call(name, body)).code, code, name);
});

test("an account, its referral bonus and its sign-in survive a restart", async (t) => {
  const dataDir = temporaryFolder(t);
  const first = await startServer({ stepped: true, dataDir });
  const signUp = { name: "Ann", username: "Ann", password: "secret1", ref: first.demo.referralCode };
  const { refreshToken } = await new Player(first).data("POST /auth/signup", signUp);
  await first.close();
  assert.doesNotMatch(fs.readFileSync(`${dataDir}/state.json`, "utf8"), /secret1/);

  const second = await startServer({ stepped: true, dataDir });
  t.after(() => second.close());
  const player = new Player(second);
  Object.assign(player, await player.data("POST /auth/refresh-token", { refreshToken }));
  const { username, balance, bonusBalance } = await player.data("GET /users/me");
  assert.deepEqual([username, balance, bonusBalance], ["Ann", 1000, 100]);
});

test("route faults hit their route, as often as asked, and every call is recorded", async (t) => {
  const { server, player } = await signedIn(t);
  server.fault("GET /features/bonusSpin/:id", { status: 503, times: 1 });
  server.fault("GET /users/me", { edit: (answer) => delete answer.data });
  const route = `GET /features/bonusSpin/${player.user._id}`;
  assert.deepEqual((await player.call(route)).error, { status: 503, message: "" });
  assert.equal((await player.call(route)).code, 200);
  assert.deepEqual(await player.call("GET /users/me"), { success: true, code: 200 });
  assert.equal(server.received("GET /features/*").length, 2);

  for (const effect of [{ drop: true }, { cut: true }, { malformed: true }, { body: "" }]) {
    server.fault("GET /changelog", effect);
    await assert.rejects(player.call("GET /changelog"));
  }
  server.fault("GET /changelog", { headers: { "Retry-After": "30", "Content-Type": "text/plain" }, times: 1 });
  const marked = await fetch(`${server.url}/api/changelog`, {
    headers: { Authorization: `Bearer ${player.accessToken}` },
  });
  assert.deepEqual([marked.headers.get("retry-after"), marked.headers.get("content-type")], ["30", "text/plain"]);
  assert.equal(JSON.parse(await marked.text()).success, true);

  server.fault("GET /changelog", { cut: 7, times: 1 });
  const cut = await fetch(`${server.url}/api/changelog`, {
    headers: { Authorization: `Bearer ${player.accessToken}` },
  });
  const pieces = [];
  await assert.rejects(async () => {
    for await (const piece of cut.body) pieces.push(piece);
  });
  assert.equal(Buffer.concat(pieces).toString(), '{"succe');
  assert.ok(Number(cut.headers.get("content-length")) > 7);

  server.fault("GET /changelog", { slow: 1000 });
  const headers = { Authorization: `Bearer ${player.accessToken}` };
  const slow = await fetch(`${server.url}/api/changelog?category=fixed`, { headers });
  assert.equal(server.heldResponses.size, 1);
  server.clock.advance(1000);
  assert.equal((await slow.json()).data.entries.length, 1);
});
