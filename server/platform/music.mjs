import { Refusal } from "../base/Refusal.mjs";

const TRACKS = { "velvet-lounge": "Velvet Lounge", "comet-trail": "Comet Trail", "midnight-orbit": "Midnight Orbit" };

/** The lobby's music, and each player's choice. */
export function music(world) {
  const { rest } = world;

  rest.route("GET /features/bg-music", () =>
    Object.entries(TRACKS).map(([id, name]) => {
      const url = world.cdn(`music/${id}.ogg`);
      return { id, name, url, playerAudio: url };
    }),
  );

  rest.route("PATCH /users/me/preferred-music", ({ account, body }) => {
    if (!Object.keys(TRACKS).includes(body.preferredMusic)) throw new Refusal("There is no such track.", 404);
    account.preferredMusic = body.preferredMusic;
    return {};
  });
}
