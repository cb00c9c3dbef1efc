import assert from "node:assert/strict";

const FRAMES_BETWEEN_LOOKS = 15;
/** A new height is shot on this many looks, so that the picture shows it once its opening is over. */
const LOOKS_AT_A_HEIGHT = 3;
/** A round that never shows more than this share of the window beyond its end is best seen at its end. */
const SLIGHT = 0.25;

export async function checkOverflows(client) {
  assert.deepEqual(await client.overflows(), [], "labels overflow their boxes");
}

/** A control that the window cuts off may be out of the player's reach. Shots are taken at rest, when this holds. */
export async function checkReach(client) {
  assert.deepEqual(await client.offscreen(), [], "controls reach past the window");
}

/**
 * The controls that the window cuts off and that have not moved since `earlier` (the last call's answer): a layout
 * that has not yet followed the window, rather than one on its way. A control still cut off at the end of the change
 * fails `checkReach` there.
 */
export async function checkReachWhileStill(client, earlier = new Map(), during = "while it changes") {
  const cut = new Map();
  for (const path of await client.offscreen()) cut.set(path, JSON.stringify((await client.node(path)).box));
  const still = [...cut].filter(([path, box]) => earlier.get(path) === box).map(([path]) => path);
  assert.deepEqual(still, [], `controls stay cut off by the window ${during}`);
  return cut;
}

/** Looks at a client four times a second, whoever steps it: for labels that overflow, and for a round's height. */
export class Watcher {
  #client;
  #album;
  #round;

  constructor(client, album) {
    this.#client = client;
    this.#album = album;
    const { runFrames } = client;
    let untilLook = FRAMES_BETWEEN_LOOKS;
    client.runFrames = async (frames) => {
      while (frames > 0) {
        const stride = Math.min(frames, untilLook);
        await runFrames(stride);
        frames -= stride;
        untilLook -= stride;
        if (untilLook > 0) continue;
        untilLook = FRAMES_BETWEEN_LOOKS;
        await this.#look();
      }
    };
  }

  /**
   * Runs `play` and keeps a shot of its height: when most of the window shows things that were not there before, or
   * the moment that the player marks with `game.atHeight()`, for a round that shows its outcome in few new pictures.
   * A player with `pictureAtRest` has its rounds pictured as they end, when their outcome lies on the table.
   */
  async follow(name, play) {
    if (!this.#album.isKept) return play();
    const client = this.#client;
    const before = new Set((await client.send("graphics")).map(({ path }) => path));
    const round = (this.#round = { name, before, height: 0, looks: LOOKS_AT_A_HEIGHT, marked: false });
    const { atHeight } = client;
    client.atHeight = async () => {
      round.marked = true;
      await this.#album.shoot(client, name);
    };
    try {
      await play();
    } finally {
      this.#round = undefined;
      client.atHeight = atHeight;
    }
    if (round.marked) return;
    const atRest = client.player?.pictureAtRest || (await this.#novelty(before)) + SLIGHT >= round.height;
    if (atRest) await this.#album.shoot(client, name);
  }

  async #novelty(before) {
    const fresh = (await this.#client.send("graphics")).filter(({ path }) => !before.has(path));
    return fresh.reduce((total, { share }) => total + share, 0);
  }

  async #look() {
    await checkOverflows(this.#client);
    const round = this.#round;
    if (!round || round.marked) return;
    const novelty = await this.#novelty(round.before);
    if (novelty > round.height * 1.1 + 0.03) Object.assign(round, { height: novelty, looks: 0 });
    if (novelty < round.height * 0.97 || round.looks++ >= LOOKS_AT_A_HEIGHT) return;
    await this.#album.shoot(this.#client, round.name);
  }
}
