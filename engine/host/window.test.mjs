// The client in a real window, on a screen of the test's own with the machine's graphics driver: what the screen shows
// after the window changes size, goes full screen and back, moves, and comes back from being minimized.
import { execFileSync, spawn } from "node:child_process";
import { once } from "node:events";
import { after } from "node:test";
import { assert, test } from "../../tests/support/scenario.mjs";

const SCREEN = [1600, 900];
const OPENED = [1560, 720];

const screen = spawn("Xvfb", ["-displayfd", "1", "-nolisten", "tcp", "-screen", "0", `${SCREEN.join("x")}x24`], {
  stdio: ["ignore", "pipe", "ignore"],
});
const display = `:${String((await once(screen.stdout, "data"))[0]).trim()}`;
after(() => screen.kill());

const run = (program, ...words) =>
  execFileSync(program, words.map(String), { env: { ...process.env, DISPLAY: display }, maxBuffer: 64 << 20 });
const xdotool = (...words) =>
  run("xdotool", ...words)
    .toString()
    .trim();

function geometry(window) {
  const fields = Object.fromEntries(
    xdotool("getwindowgeometry", "--shell", window)
      .split("\n")
      .map((line) => line.split("=")),
  );
  return { x: Number(fields.X), y: Number(fields.Y), width: Number(fields.WIDTH), height: Number(fields.HEIGHT) };
}

/** A picture file's pixels, 4 bytes each. */
const pixelsOf = (file) => run("ffmpeg", "-loglevel", "error", "-i", file, "-f", "rawvideo", "-pix_fmt", "rgba", "-");

/** What the X server shows of the window, into a picture file. */
function grab(window, file) {
  const { x, y, width, height } = geometry(window);
  run(
    "ffmpeg",
    ...["-loglevel", "error", "-y", "-f", "x11grab", "-draw_mouse", "0", "-video_size", `${width}x${height}`],
    ...["-i", `${display}+${x},${y}`, "-frames:v", "1", file],
  );
}

/** A pixel counts as wrong when a channel is this far from the frame that the client drew. */
const OFF = 48;

/**
 * Of the window's pixels, the share that the screen shows otherwise than the client's own picture of the frame that it
 * showed last: a region left from before, one never drawn, or a frame drawn at another size or place.
 */
async function wrongShare(t, client, window, name) {
  const shown = t.shot(`${name}-window.png`);
  const drawn = t.shot(`${name}-drawn.png`);
  grab(window, shown);
  await client.screenshot(drawn);
  const [a, b] = [pixelsOf(shown), pixelsOf(drawn)];
  assert.equal(a.length, b.length, `${name}: the window and the frame differ in size`);
  let wrong = 0;
  for (let at = 0; at < a.length; at += 4) {
    const off = Math.max(Math.abs(a[at] - b[at]), Math.abs(a[at + 1] - b[at + 1]), Math.abs(a[at + 2] - b[at + 2]));
    if (off > OFF) wrong++;
  }
  return wrong / (a.length / 4);
}

/** Runs the client on the real clock for that long, with the server living through it. */
async function rest(client, seconds) {
  const spell = await client.send("rest", { seconds });
  client.server.clock.advance(Math.round(spell.clockSeconds * 1000));
  await client.frames(1);
  return spell;
}

/** Runs one frame at a time on the real clock until the client draws at the window's size: the first such frame. */
async function untilDrawnAtWindowSize(client, window, name) {
  for (let frames = 0; frames < 60; frames++) {
    const { width, height } = geometry(window);
    await client.send("rest", { seconds: 0.001 });
    const drawn = await client.send("window");
    if (drawn.width === width && drawn.height === height) return { width, height };
  }
  assert.fail(`${name}: the client never drew at the window's size`);
}

const changes = [
  { name: "taller", act: (window) => xdotool("windowsize", "--sync", window, 1560, 800) },
  { name: "shorter", act: (window) => xdotool("windowsize", "--sync", window, 1200, 700) },
  { name: "narrow and tall", act: (window) => xdotool("windowsize", "--sync", window, 500, 880) },
  { name: "full screen", act: (window) => xdotool("key", "--window", window, "F11"), size: SCREEN, at: [0, 0] },
  {
    name: "out of full screen",
    act: (window) => xdotool("key", "--window", window, "F11"),
    size: [500, 880],
    at: [0, 0],
  },
  {
    name: "minimized and restored",
    act: async (window, client) => {
      xdotool("windowunmap", "--sync", window);
      await rest(client, 0.2);
      xdotool("windowmap", "--sync", window);
    },
  },
  {
    name: "moved mostly beyond the screen's edge and back",
    act: async (window, client) => {
      const { x, y } = geometry(window);
      xdotool("windowmove", "--sync", window, SCREEN[0] - 100, y);
      await rest(client, 0.2);
      xdotool("windowmove", "--sync", window, x, y);
    },
  },
  { name: "back to the size it opened at", act: (window) => xdotool("windowsize", "--sync", window, ...OPENED) },
];

test("the window shows every frame whole after it changes size, goes full screen and back, moves or is minimized", async (t) => {
  const client = await t.startClient({ size: OPENED, args: ["--on-screen"], env: { DISPLAY: display } });
  await client.untilTappable("LoginButton");
  await rest(client, 0.3);
  const window = xdotool("search", "--pid", client.pid).split("\n")[0];
  // In a corner, where every size below fits on the screen.
  xdotool("windowmove", "--sync", window, 0, 0);
  for (const { name, act, size, at } of changes) {
    await act(window, client);
    const drawn = await untilDrawnAtWindowSize(client, window, name);
    if (size) assert.deepEqual([drawn.width, drawn.height], size, name);
    const { x, y } = geometry(window);
    if (at) assert.deepEqual([x, y], at, name);
    const first = await wrongShare(t, client, window, `${name}-first`);
    // The frames that follow draw only what changes in them, over what the first left.
    const { shown, windowsDrawn } = await rest(client, 0.4);
    const later = await wrongShare(t, client, window, `${name}-later`);
    assert.ok(first < 0.01 && later < 0.01, `${name}: ${first} of the first frame and ${later} later are wrong`);
    assert.ok(shown > 0 && windowsDrawn / shown < 0.9, `${name}: the frames that followed were drawn whole`);
  }
});
