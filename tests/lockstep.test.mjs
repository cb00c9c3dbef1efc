import { scrypt, scryptSync } from "node:crypto";
import { readFile } from "node:fs/promises";
import { setImmediate } from "node:timers/promises";
import { promisify } from "node:util";
import { assert, FRAME, test } from "./support/scenario.mjs";

const BIG = Buffer.alloc(30_000_000);

/** Gives the stand-in a counter that shows the order in which it was reached, by any client and on any channel. */
async function startServer(t, options) {
  const server = await t.startServer(options);
  const { rest } = server.world;
  let count = 0;
  rest.serve("GET /count", (_, response) => rest.send(response, String(++count)));
  rest.serve("GET /file", (_, response) => rest.send(response, BIG.subarray(0, 1000)));
  rest.serve("GET /big", (_, response) => rest.send(response, BIG));
  rest.serve("GET /moved", (_, response) => response.redirect("/count"));
  rest.serve("PUT /sink", async (request, response) => {
    let size = 0;
    for await (const chunk of request) size += chunk.length;
    rest.send(response, String(size));
  });
  rest.serve("GET /toil", async (_, response) => {
    scryptSync("a", "b", 8, { N: 2 });
    await promisify(scrypt)("a", "b", 8);
    for (let i = 0; i < 20; i++) await setImmediate();
    await readFile(new URL(import.meta.url));
    rest.send(response, "done");
  });
  const probes = server.io.of("/probe").on("connection", (socket) => {
    socket.on("draw", (acknowledge) => {
      socket.broadcast.emit("news", `${socket.handshake.auth.name} took ${++count}`);
      acknowledge(count);
    });
  });
  return Object.assign(server, { probes });
}

/** A client whose `seen()` takes what its probes have logged, each line led by its frame since the last call. */
async function startProbe(t, server) {
  const client = await t.startClient({ program: "gallery", server });
  let since = client.time;
  return Object.assign(client, {
    request: (name, path, more) => client.send("probe.request", { name, url: server.url + path, ...more }),
    connect: (name, more) => client.send("probe.connect", { name, url: server.url, ...more }),
    drop: (name) => client.send("probe.drop", { name }),
    seen() {
      const lines = client.log.filter(({ level, time }) => level === "info" && time > since);
      const start = since;
      since = client.time;
      return lines.map(({ time, text }) => `${Math.round((time - start) / FRAME)} ${text}`);
    },
  });
}

test("an answer takes one frame, however long the machine works on it, and arrives in the order of asking", async (t) => {
  const client = await startProbe(t, await startServer(t));
  await client.request("toil", "/toil");
  await client.request("big", "/big");
  await client.request("first", "/count");
  await client.request("upload", "/sink", { method: "PUT", size: 20_000_000 });
  await client.request("second", "/moved");
  await client.request("refused", "", { url: "http://127.0.0.1:1/" });
  await client.request("abroad", "", { url: "https://example.com/" });
  await client.frames(1);
  assert.deepEqual(client.seen(), [
    "1 toil 200 done",
    "1 big 200 30000000 bytes",
    "1 first 200 1",
    "1 upload 200 20000000",
    "1 second 200 2",
    "1 refused 0 ",
    "1 abroad 0 ",
  ]);
});

test("answers that are held back, trickled or never given follow the stepped clock", async (t) => {
  const server = await startServer(t);
  const client = await startProbe(t, server);
  const cases = [
    ["/count", { delay: 500 }, ["31 it 200 1"]],
    ["/count", { delay: 500, drop: true }, ["31 it 0 "]],
    ["/count", { silence: true }, ["90 it 0 "]],
    ["/sink", { silence: true }, ["90 it 0 "], { method: "PUT", size: 20_000_000 }],
    ["/big", { cut: true }, ["1 it 0 "]],
    ["/file", { slow: 600 }, ["15 it at 0.3", "30 it at 0.8", "37 it 200 1000 bytes"]],
  ];
  for (const [path, fault, expected, more] of cases) {
    server.fault(`* ${path}`, { ...fault, times: 1 });
    await client.request("it", path, { timeout: 1.49, ...more });
    await client.step(2);
    assert.deepEqual(client.seen(), expected, JSON.stringify(fault));
    await client.drop("it");
  }
});

test("an abandoned request, a closed link and an ended client are noticed by the server at once", async (t) => {
  const server = await startServer(t);
  const [client, other] = [await startProbe(t, server), await startProbe(t, server)];
  server.fault("GET /count", { silence: true });
  await client.request("request", "/count");
  await client.connect("link");
  await other.connect("link");
  await client.frames(2);
  assert.deepEqual([server.heldResponses.size, server.probes.sockets.size], [1, 2]);

  server.probes.emit("news", "x".repeat(5_000_000));
  await client.frames(1);
  assert.deepEqual(other.seen(), ["2 link connected", `3 link heard ${"x".repeat(40)}`]);

  await client.drop("request");
  await client.drop("link");
  await other.close();
  await client.frames(1);
  assert.deepEqual([server.heldResponses.size, server.probes.sockets.size, server.io.engine.clientsCount], [0, 0, 0]);
});

/** Forty seconds of requests, acknowledgements, broadcasts, a dropped link and a restart, in steps of `stride` frames. */
async function eventfulGame(t, clientCount, stride) {
  let server = await startServer(t);
  const clients = [];
  while (clients.length < clientCount) clients.push(await startProbe(t, server));
  const play = async (seconds) => {
    for (let left = seconds * 60; left > 0; left -= stride) await clients[0].frames(Math.min(stride, left));
  };

  server.clock.every(730, () => server.probes.emit("news", `time ${server.clock.now()}`));
  server.fault("GET /count", { delay: 1500 });
  for (const [index, client] of clients.entries()) {
    await client.connect(`a${index}`, { drawsEvery: 0.5 });
    await client.connect(`b${index}`, { drawsEvery: 0.75 });
    for (const name of ["x", "y"]) await client.request(name, "/count");
  }
  await play(10);
  [...server.probes.sockets.values()][0].conn.transport.socket.terminate();
  await play(10);
  await server.close();
  await play(5);
  server = await startServer(t, { port: Number(new URL(server.url).port) });
  await play(15);

  const transcripts = clients.map((client) => client.seen());
  for (const client of clients) await client.close();
  return transcripts;
}

for (const clientCount of [1, 2]) {
  test(`a game of ${clientCount} is the same on every run, whatever the size of the steps`, async (t) => {
    const first = await eventfulGame(t, clientCount, 600);
    const story = /a0 connected.*x 200.*a0 lost.*a0 connected.*b0 lost.*b0 failed.*b0 connected.*b0 drew.*/s;
    assert.match(first[0].join("\n"), story);
    for (const stride of [1, 7]) assert.deepEqual(await eventfulGame(t, clientCount, stride), first);
  });
}

test("a suspension is one long frame: the server lives through it, real time counts all of it, game time a step", async (t) => {
  const server = await startServer(t);
  const client = await startProbe(t, server);
  const fired = [];
  server.clock.after(60_000, () => fired.push(server.clock.now()));
  const { gameTime } = await client.send("net.run", { frames: 0 });
  const [time, serverTime] = [client.time, server.clock.now()];
  server.fault("* /count", { delay: 500, times: 1 });
  await client.request("held", "/count");
  await client.suspend(120);
  assert.deepEqual(client.seen(), ["7200 held 200 1"], "what the server answered meanwhile arrives on waking");
  assert.ok(Math.abs(client.time - time - 120) < 1e-6, `real time moved by ${client.time - time} s`);
  assert.equal(server.clock.now() - serverTime, 120_000);
  assert.deepEqual(fired, [serverTime + 60_000]);
  const { gameTime: woken } = await client.send("net.run", { frames: 0 });
  assert.ok(Math.abs(woken - gameTime - 1 / 3) < 1e-6, `game time moved by ${woken - gameTime} s`);
  await client.request("after", "/count");
  await client.frames(1);
  assert.deepEqual(client.seen(), ["1 after 200 2"], "the lockstep goes on as before");
});
