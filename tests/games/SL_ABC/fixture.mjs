// Puts the fixture game on a stand-in server, and gives the launcher's scenarios their words.
import { zipSync } from "fflate";
import { signIn } from "../../support/player.mjs";

export const CODE = "SL_ABC";
export const VERSION_FILE = "GET /cdn/games/:code/version.json";
export const PLAY = "GET /games/slug/:slug/play";

export const bundleRoute = (version = "1.4.2", code = CODE) => `GET /cdn/${bundlePath(version, code)}`;
const bundlePath = (version, code) => `games/${code}/${code.toLowerCase()}.v.${version}`;

export const bundleOf = (scene) =>
  zipSync({ "manifest.json": Buffer.from(JSON.stringify({ format: 1, scenes: [scene] })) });

export function publish(server, { code = CODE, version = "1.4.2", bytes = bundleOf(CODE) } = {}) {
  server.arrange("new version", code, version);
  server.arrange("file", bundlePath(version, code), bytes);
}

/** A client in a lobby that offers "Alpha", the fixture, and "Beta", which is only good for downloading. */
export async function enterLobby(t, options = {}) {
  const server = await t.startServer();
  server.world.host.library.add(CODE, { init: ({ player }) => ({ player }), requests: {} });
  server.arrange("catalogue", [
    { slug: CODE, name: "Alpha" },
    { slug: "SL_BETA", name: "Beta" },
  ]);
  publish(server);
  publish(server, { code: "SL_BETA" });
  return Object.assign(await signIn(t, { server, ...options }), calls);
}

const calls = {
  /** Skips the tile, which would download the game first. */
  launch(code = CODE) {
    return this.member("GameLauncherManager", "LaunchGameBySlug", code, "Alpha", "", "playground");
  },

  /** What the fixture has written down. */
  told() {
    return this.log.flatMap(({ text }) => /\[Fixture\] (.*)/.exec(text)?.[1] ?? []);
  },

  untilPlaying() {
    return this.untilTappable("FixtureGame/Play", { every: 0.1 });
  },

  untilInLobby() {
    return this.untilTappable(`Tile_${CODE}`, { every: 0.1 });
  },

  untilShown(text) {
    return this.until(async () => (await this.texts()).includes(text));
  },

  async leave() {
    await this.back();
    await this.tap("QuitPopup/Yes");
    await this.untilInLobby();
    await this.step(1.5);
  },

  /** The error popup's title and message. It is then closed, and the lobby must be there. */
  async takeError() {
    await this.untilTappable("ErrorPopup/Confirm");
    await this.step(2);
    const shown = await this.text("ErrorPopup");
    await this.tap("ErrorPopup/Confirm");
    await this.untilInLobby();
    return shown.replace(/ OK$/, "");
  },
};
