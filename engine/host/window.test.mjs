// The client in a real window, on a screen of the test's own with the machine's graphics driver: what the screen shows
// after the window changes size, goes full screen and back, moves, and comes back from being minimized.
import { readFileSync } from "node:fs";
import { after } from "node:test";
import { assert, launch, test } from "../../tests/support/game.mjs";
import { Screen } from "../../tests/support/screen.mjs";

const screen = await Screen.start([1600, 900]);
after(() => screen.close());
const OPENED = [1560, 720];

/** Runs the client on the real clock for that long, with the server living through it. */
async function rest(client, seconds) {
  const spell = await client.send("rest", { seconds });
  client.server.clock.advance(Math.round(spell.clockSeconds * 1000));
  await client.frames(1);
  return spell;
}

const changes = [
  { name: "taller", act: (window) => window.resize(1560, 800) },
  { name: "shorter", act: (window) => window.resize(1200, 700) },
  { name: "narrow and tall", act: (window) => window.resize(500, 880) },
  { name: "full screen", act: (window) => window.switchFullscreen(), size: screen.size, at: [0, 0] },
  { name: "out of full screen", act: (window) => window.switchFullscreen(), size: [500, 880], at: [0, 0] },
  { name: "minimized and restored", act: (window, client) => window.minimizeWhile(() => rest(client, 0.2)) },
  {
    name: "moved mostly beyond the screen's edge and back",
    act: async (window, client) => {
      const { x, y } = window.geometry();
      window.move(screen.size[0] - 100, y);
      await rest(client, 0.2);
      window.move(x, y);
    },
  },
  { name: "back to the size it opened at", act: (window) => window.resize(...OPENED) },
];

test("the window shows every frame whole after it changes size, goes full screen and back, moves or is minimized", async (t) => {
  const client = await t.startClient({ size: OPENED, args: ["--on-screen"], env: screen.env });
  await client.untilTappable("LoginButton");
  await rest(client, 0.3);
  const window = screen.windowOf(client);
  // In a corner, where every size below fits on the screen.
  window.move(0, 0);
  for (const { name, act, size, at } of changes) {
    await act(window, client);
    const drawn = await window.untilDrawnAtItsSize();
    if (size) assert.deepEqual(drawn, size, name);
    const { x, y } = window.geometry();
    if (at) assert.deepEqual([x, y], at, name);
    const first = await window.wrongShare(t.shot(`${name}-first`));
    // The frames that follow draw only what changes in them, over what the first left; a turn of the screen moves
    // all of it for a moment.
    await rest(client, 0.4);
    const later = await window.wrongShare(t.shot(`${name}-later`));
    assert.ok(first < 0.01 && later < 0.01, `${name}: ${first} of the first frame and ${later} later are wrong`);
    const { shown, windowsDrawn } = await rest(client, 0.4);
    assert.ok(shown > 0 && windowsDrawn / shown < 0.9, `${name}: the frames that followed were drawn whole`);
  }
});

/** The shared-memory segments that the process has attached: the window's back buffer, on a software driver. */
function sharedSegments(client) {
  return readFileSync(`/proc/${client.pid}/maps`, "utf8")
    .split("\n")
    .filter((line) => line.includes("/SYSV")).length;
}

// A game slides in drawn into a picture of the window's size, over the lobby, for its first second.
test("after a game has run, a resize frees the window's buffer of the size before", async (t) => {
  const game = await launch(t, "SL_JEZU", { road: "lobby", size: [1600, 900], args: ["--on-screen"], env: screen.env });
  await game.leave();
  await rest(game, 0.3);
  const before = sharedSegments(game);
  const window = screen.windowOf(game);
  for (const size of [
    [1280, 720],
    [1600, 900],
  ]) {
    window.resize(...size);
    await window.untilDrawnAtItsSize();
    await rest(game, 0.3);
    assert.equal(sharedSegments(game), before, `after the resize to ${size.join("x")}`);
  }
});
