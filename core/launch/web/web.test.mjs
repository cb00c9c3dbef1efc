// Real pages in the real browser engine, on a screen of the test's own.
import { execFileSync, spawn } from "node:child_process";
import { once } from "node:events";
import { createServer } from "node:http";
import { after } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { tapTile } from "../../../tests/support/lobby.mjs";
import { untilBackInLobby } from "../../../tests/support/miniGames.mjs";
import { signIn } from "../../../tests/support/player.mjs";
import { assert, test } from "../../../tests/support/scenario.mjs";

const screen = spawn("Xvfb", ["-displayfd", "1", "-screen", "0", "1600x900x24"], {
  stdio: ["ignore", "pipe", "ignore"],
});
const env = { DISPLAY: `:${String((await once(screen.stdout, "data"))[0]).trim()}`, GDK_BACKEND: "x11" };
const xdotool = (...words) => execFileSync("xdotool", words.map(String), { env: { ...process.env, ...env } });

// "/?script=..." is a dark page with a canvas, which runs the script once the client's bridge is there.
const pages = createServer((request, response) => {
  if (request.url.startsWith("/dead")) return request.destroy();
  const script = new URL(request.url, "http://localhost").searchParams.get("script") ?? "";
  response.setHeader("Content-Type", "text/html");
  response.end(`<body style="background: navy"><canvas></canvas><script>
    const say = (text) => ReactNativeWebView.postMessage(text);
    const lobbyButton = () => document.getElementById("__platform_back_to_lobby_btn");
    const wait = setInterval(() => { if (window.ReactNativeWebView) { clearInterval(wait); ${script} } }, 10);
  </script></body>`);
}).listen(0, "127.0.0.1");
await once(pages, "listening");
const page = (script) =>
  `http://127.0.0.1:${pages.address().port}/?session=SECRET&script=${encodeURIComponent(script)}`;

after(() => {
  screen.kill();
  pages.close();
});

const PLAY = "GET /games/slug/:slug/play";
/** Where each client's latest launch begins in its log: what a scenario waits for, it looks for from there. */
const launchedAt = new WeakMap();
const sinceLaunch = (client) => client.log.slice(launchedAt.get(client) ?? 0);
const logged = (client, text) => sinceLaunch(client).some((line) => line.text.includes(text));
/** Anywhere in the client's log, since it started. */
const everLogged = (client, text) => client.log.some((line) => line.text.includes(text));

/** How far the client's clock may run ahead of the real one while the browser works. */
const LEAD_MS = 2000;

/**
 * The browser lives in real time, so only that can tell that it is stuck; and meanwhile the client's clock keeps near
 * it, as it does for a player. Left to race, it would run through the launch's patience with the page, and through
 * hours of the server's day, in the moments that a busy machine gives the browser to load a page.
 */
async function untilLogged(client, text) {
  const started = performance.now();
  const clockAt = client.time;
  while (!logged(client, text)) {
    const elapsed = performance.now() - started;
    assert.ok(elapsed < 120_000, `never logged: ${text}`);
    const ahead = (client.time - clockAt) * 1000 - elapsed - LEAD_MS;
    if (ahead > 0) await sleep(ahead);
    await client.frames();
  }
}

async function enterLobby(t, options = { env }) {
  const server = await t.startServer();
  server.arrange("catalogue", ["WB_CUPS"]);
  return signIn(t, { server, ...options });
}

async function launch(client, { iframeUrl, url } = {}) {
  if (iframeUrl) client.server.fault(PLAY, { edit: ({ data }) => (data.iframeUrl = iframeUrl) });
  if (url) client.server.fault("game:init", { edit: ({ gameData }) => (gameData.url = url) });
  launchedAt.set(client, client.log.length);
  await tapTile(client, "WB_CUPS");
}

async function assertPopup(client, title, message) {
  await client.untilVisible(`text=${title}`, { every: 0.25 });
  assert.match(await client.text("ErrorPopup"), message);
  await client.untilHidden("LoadingCanvas", { every: 0.25 });
  await client.tap("ErrorPopup/text=OK");
  await client.untilHidden("ErrorPopup");
  await untilBackInLobby(client);
}

test("a server-opened page gets a Lobby button that comes back when removed, and that ends the session", async (t) => {
  const client = await enterLobby(t);
  await launch(client, {
    url: page(`lobbyButton().remove();
      onmousemove = () => say("pointer over " + document.elementFromPoint(40, 24).textContent);`),
  });
  await untilLogged(client, "Page message: ready");
  assert.deepEqual(Object.keys(client.server.received("connect /playground")[0].auth), ["token"]);
  await client.untilHidden("LoadingCanvas");
  // Only a pointer seen over the button from here on tells that a click now reaches it.
  const shown = client.log.length;
  const over = () => client.log.slice(shown).some(({ text }) => text.includes("pointer over \u2190 Lobby"));
  for (let nudge = 0; !over(); nudge++) {
    assert.ok(nudge < 2000, "the page never showed with its button");
    xdotool("mousemove", 40 + (nudge % 2), 24);
    await client.frames();
  }
  xdotool("click", 1);
  await untilLogged(client, "Closing web game");
  await untilBackInLobby(client);
  assert.deepEqual(client.server.requests, [{ type: "EXIT", payload: {} }]);
  assert.equal(everLogged(client, "SECRET"), false);
});

test("each form of exit message closes a page opened by address, and no other message does", async (t) => {
  const client = await enterLobby(t);
  for (const exit of [
    `say("GAME_EXIT")`,
    `postMessage({ type: "", action: " back_to_lobby " }, "*")`,
    `postMessage('{"event":"webgame:exit"}', "*")`,
  ]) {
    const script = `say("button " + lobbyButton()); postMessage("{ hello", "*"); postMessage(null, "*");
      setTimeout(() => { say("still here"); ${exit}; });`;
    await launch(client, { iframeUrl: page(script) });
    await untilLogged(client, "Closing web game");
    assert.ok(logged(client, "button null") && logged(client, "still here"), exit);
    await untilBackInLobby(client);
    // A page is never on the device, and there is nothing to fetch for it.
    assert.equal(await client.visible("Tile_WB_CUPS/NotDownloaded"), false);
  }
  assert.equal(everLogged(client, "SECRET"), false);
});

test("a page behind a skeleton is not ready until that is gone; back closes it", async (t) => {
  const client = await enterLobby(t);
  await launch(client, {
    url: page(`document.body.className = "appSkeleton";
      let polls = 0;
      setInterval(() => { if (++polls === 4) { say("unveiled"); document.body.className = ""; } }, 150);`),
  });
  await untilLogged(client, "Page message: ready");
  const order = sinceLaunch(client)
    .map(({ text }) => text.match(/Page message: (\w+)/)?.[1])
    .filter(Boolean);
  assert.deepEqual(order, ["unveiled", "ready"]);
  await client.back();
  await untilBackInLobby(client);
});

test("a page can open a window and hear from it, but cannot reach a local file", async (t) => {
  const client = await enterLobby(t);
  const script = `const popup = open("about:blank");
    popup.eval('opener.postMessage("hello", "*"); close()');
    onmessage = () => fetch("file:///etc/hostname").then(() => say("file read"), () => say("file refused"));`;
  await launch(client, { iframeUrl: page(script) });
  await untilLogged(client, "Page message: file");
  assert.ok(logged(client, "file refused"));
  assert.equal(logged(client, "Closing web game"), false);
});

test("a local file, a blocked port, a dead server and a missing screen each end in Load Failed", async (t) => {
  const client = await enterLobby(t);
  for (const [iframeUrl, code] of [
    ["file:///etc/hostname", /\(-1\)/],
    ["http://127.0.0.1:1/", /\(-1\)/],
    // A connection cut before any answer is told by the page's own code, or, when the engine gives up the page's
    // process over it, as the page that stopped working (-2): a load failed either way.
    [page("").replace("/?", "/dead?"), /\((\d+|-2)\)/],
  ]) {
    await launch(client, { iframeUrl });
    await untilLogged(client, "Page error");
    await assertPopup(client, "Load Failed", code);
  }

  const blind = await enterLobby(t, { env: { DISPLAY: "", GDK_BACKEND: "x11" } });
  await launch(blind);
  await untilLogged(blind, "Page error");
  await assertPopup(blind, "Load Failed", /Could not load game page \(-2\)\./);
});

test("a server that does not open the game ends in Launch Failed", async (t) => {
  const client = await enterLobby(t);
  for (const [target, effect, message] of [
    ["game:init", { silence: true }, /Timed out waiting for game initialization\./],
    ["game:init", { body: { gameData: { link: "http://a/?SECRET" } } }, /did not return a valid launch URL\./],
    ["game:init", { body: '{"gameData":{"url":"http://a/#SECRET' }, /Failed to parse game initialization payload\./],
    ["connect /playground", { refuse: "Game is closed" }, /Game is closed/],
  ]) {
    client.server.fault(target, { ...effect, times: 1 });
    await launch(client);
    await assertPopup(client, "Launch Failed", message);
    assert.equal(everLogged(client, "SECRET"), false);
  }
});

test("back cancels a launch that waits for the server or for the page, and the next one works", async (t) => {
  const client = await enterLobby(t);
  const { server } = client;
  const { sockets } = await client.statistics();
  async function cancel() {
    await client.back();
    await untilBackInLobby(client);
    await client.step(20);
    assert.equal(await client.visible("ErrorPopup"), false);
    assert.equal(await client.node("WebView").catch(() => null), null);
    assert.equal((await client.statistics()).sockets, sockets);
  }
  server.fault("game:init", { delay: 4000, times: 1 });
  await launch(client);
  await client.until(() => server.received("connect /playground").length > 0);
  await cancel();

  await launch(client, { url: page(`document.body.className = "appSkeleton"; say("veiled");`) });
  await untilLogged(client, "Page message: veiled");
  await cancel();

  await launch(client, { iframeUrl: page("") });
  await untilLogged(client, "Page message: ready");
});

test("a logout closes the web game and its session", async (t) => {
  const client = await enterLobby(t);
  await launch(client);
  await untilLogged(client, "Page message: ready");
  await client.untilHidden("LoadingCanvas");
  client.server.anotherDevice("features");
  await client.step(1);
  await client.tap("ErrorPopup/text=OK");
  await client.untilTappable("LoginButton", { every: 0.25 });
  assert.deepEqual(client.server.requests, [{ type: "EXIT", payload: {} }]);
  assert.equal((await client.statistics()).sockets, 0);
  assert.equal(await client.node("WebView").catch(() => null), null);
});
