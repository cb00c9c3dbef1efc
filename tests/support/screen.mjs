// A screen of a test's own (Xvfb, with the machine's graphics driver), and a client's real window on it as the X server
// shows it: moved, resized, switched to full screen and back as a player would, and looked at pixel by pixel.
import { execFileSync, spawn } from "node:child_process";
import { once } from "node:events";

export class Screen {
  #server;

  /** Ends with the process unless closed before. */
  static async start([width, height]) {
    const server = spawn("Xvfb", ["-displayfd", "1", "-nolisten", "tcp", "-screen", "0", `${width}x${height}x24`], {
      stdio: ["ignore", "pipe", "ignore"],
    });
    const [number] = await once(server.stdout, "data");
    return new Screen(server, `:${String(number).trim()}`, [width, height]);
  }

  constructor(server, display, size) {
    this.#server = server;
    this.display = display;
    this.size = size;
    /** For a client on this screen: `{ args: ["--on-screen"], env: screen.env }`. */
    this.env = { DISPLAY: display };
  }

  close() {
    this.#server.kill();
  }

  run(program, ...words) {
    const env = { ...process.env, ...this.env };
    return execFileSync(program, words.map(String), { env, maxBuffer: 64 << 20 });
  }

  xdotool(...words) {
    return this.run("xdotool", ...words)
      .toString()
      .trim();
  }

  /** The window of a client that runs `--on-screen`. */
  windowOf(client) {
    return new ClientWindow(this, this.xdotool("search", "--pid", client.pid).split("\n")[0], client);
  }
}

/** A picture file's pixels, 4 bytes each. */
const pixelsOf = (screen, file) =>
  screen.run("ffmpeg", "-loglevel", "error", "-i", file, "-f", "rawvideo", "-pix_fmt", "rgba", "-");

/** A pixel counts as wrong when a channel is this far from the frame that the client drew. */
const OFF = 48;

export class ClientWindow {
  constructor(screen, id, client) {
    this.screen = screen;
    this.id = id;
    this.client = client;
  }

  /** Where it stands on the screen, and its size, as the X server has them now. */
  geometry() {
    const fields = Object.fromEntries(
      this.screen
        .xdotool("getwindowgeometry", "--shell", this.id)
        .split("\n")
        .map((line) => line.split("=")),
    );
    return { x: Number(fields.X), y: Number(fields.Y), width: Number(fields.WIDTH), height: Number(fields.HEIGHT) };
  }

  resize(width, height) {
    this.screen.xdotool("windowsize", "--sync", this.id, width, height);
  }

  move(x, y) {
    this.screen.xdotool("windowmove", "--sync", this.id, x, y);
  }

  /** The key that switches full screen, as the player presses it. */
  switchFullscreen() {
    this.screen.xdotool("key", "--window", this.id, "F11");
  }

  /** As a window manager minimizes a window and restores it, around a wait of the caller's. */
  async minimizeWhile(wait) {
    this.screen.xdotool("windowunmap", "--sync", this.id);
    await wait();
    this.screen.xdotool("windowmap", "--sync", this.id);
  }

  /**
   * Runs one frame at a time on the real clock until the client has drawn one at the window's size, and returns that
   * size: the window then shows the first frame after a change.
   */
  async untilDrawnAtItsSize() {
    for (let frames = 0; frames < 60; frames++) {
      const { width, height } = this.geometry();
      await this.client.send("rest", { seconds: 0.001 });
      const drawn = await this.client.send("window");
      if (drawn.width === width && drawn.height === height) return [width, height];
    }
    throw new Error("the client never drew at its window's size");
  }

  /**
   * Of the window's pixels, the share that the screen shows otherwise than the client's own picture of the frame that
   * it showed last: a region left from before, one never drawn, or a frame drawn at another size or place. Both are
   * kept in the files named, as `NAME-window.png` and `NAME-drawn.png`.
   */
  async wrongShare(name) {
    const shown = `${name}-window.png`;
    const drawn = `${name}-drawn.png`;
    const { x, y, width, height } = this.geometry();
    this.screen.run(
      "ffmpeg",
      ...["-loglevel", "error", "-y", "-f", "x11grab", "-draw_mouse", "0", "-video_size", `${width}x${height}`],
      ...["-i", `${this.screen.display}+${x},${y}`, "-frames:v", "1", shown],
    );
    await this.client.screenshot(drawn);
    const [a, b] = [pixelsOf(this.screen, shown), pixelsOf(this.screen, drawn)];
    if (a.length !== b.length) return 1;
    let wrong = 0;
    for (let at = 0; at < a.length; at += 4) {
      const off = Math.max(Math.abs(a[at] - b[at]), Math.abs(a[at + 1] - b[at + 1]), Math.abs(a[at + 2] - b[at + 2]));
      if (off > OFF) wrong++;
    }
    return wrong / (a.length / 4);
  }
}
