import path from "node:path";
import { Refusal } from "../base/Refusal.mjs";
import { whole } from "../base/Rest.mjs";
import { subfolders } from "../host/GameLibrary.mjs";
import { Random } from "../rules/Random.mjs";
import { requireOwnId } from "./accounts.mjs";

const FAVOURITE_KEYS = ["favourite", "isFavorite", "isFavourite", "is_favorite"];
const TYPE_RANK = { SPECIAL: 3, VIP: 2, HOT: 1 };
const FEATURED_GAMES = 5;
const SECTION_ROOM = { HOT: 4, VIP: 4, SPECIAL: 5, LOTTERY: 4 };
const RUNS_BETWEEN_SECTIONS = 4;

/**
 * The games that get a large tile, chosen so that the lobby's first page has no half-empty column: its sections take
 * the first games of their kind, and the others stand in runs of three, which one large tile and a pair fill.
 */
function largeTiles(games) {
  const ofKind = (kind) => games.filter((game) => [game.type, game.category].some((it) => it?.toUpperCase() === kind));
  const inSections = Object.entries(SECTION_ROOM).flatMap(([kind, room]) => ofKind(kind).slice(0, room));
  const others = games.filter((game) => !inSections.includes(game));
  const rest = others.splice(3 * RUNS_BETWEEN_SECTIONS);
  return [...others.filter((game, index) => index % 3 === 0), ...rest.filter((game, index) => index % 7 === 0)];
}

/** The games on offer, the player's favourites, and the launch answer. A built game's slug is its code. */
export function catalogue(world) {
  const { rest, content, options } = world;
  const unbundled = [];
  const launchForms = new Map();
  let games;

  function entry({ code, title, description = "", category = "Other", type = "", tag = "", pictures }) {
    const folder = pictures ?? `games/${code}`;
    return {
      id: `game-${code}`,
      _id: `game-${code}`,
      name: title,
      description,
      slug: code,
      thumbnail: world.cdn(`${folder}/thumbnail.png`),
      expandedThumbnail: world.cdn(`${folder}/thumbnail-expanded.png`),
      type,
      category,
      tag,
      status: "active",
      enabled: true,
      activeParsheetName: "default",
    };
  }

  /** The best-ranked games lead; the rest are mixed, the same way at every start, so that families do not clump. */
  function builtGames() {
    const codes = subfolders(path.join(options.contentDir, "games"));
    const built = codes.map((code) => content.readJson("games", `${code}/game.json`)).filter(Boolean);
    const place = new Map(built.map((game) => [game, new Random(game.code).next()]));
    const mixed = built.sort((a, b) => place.get(a) - place.get(b));
    const rank = (game) => TYPE_RANK[game.type?.toUpperCase()] ?? 0;
    const featured = [...mixed].sort((a, b) => rank(b) - rank(a)).slice(0, FEATURED_GAMES);
    const all = [...new Set([...featured, ...mixed]), ...unbundled];
    const large = largeTiles(all);
    return all.map((game, index) => ({
      ...entry(game),
      order: all.length - index,
      expand: large.includes(game),
    }));
  }

  const list = () => (games ??= builtGames());
  const find = (slug) => list().find((game) => game.slug === slug);
  const favourites = (account) => (account.favourites ??= []);

  rest.route("GET /games/platform-games", ({ account }) => {
    const data = list().map((game, index) => {
      const key = FAVOURITE_KEYS[index % FAVOURITE_KEYS.length];
      return { [key]: favourites(account).includes(game.id), ...game };
    });
    return whole({ success: true, data, meta: { total: data.length, category: "all" } });
  });

  rest.route("PATCH /users/:userId/favourite-games", ({ account, params, body }) => {
    requireOwnId({ account, params });
    if (!list().some((game) => (game.id || game._id) === body.game)) throw new Refusal("Game not found.", 404);
    if (!["add", "remove"].includes(body.action)) throw new Refusal('The action is "add" or "remove".');
    account.favourites = favourites(account).filter((id) => id !== body.game);
    if (body.action === "add") account.favourites.push(body.game);
    return { favouriteGames: account.favourites };
  });

  const LAUNCH_FORMS = {
    "version file": (token, folder) => ({ token, androidUrl: `${world.url}${folder}/version.json` }),
    direct: (token, folder) => ({ token, androidUrl: `${world.url}${folder}/game.bundle` }),
    relative: (token, folder) => ({ token, androidUrl: `${folder}/version.json` }),
    "ios only": (token, folder) => ({ token, androidUrl: "", iosUrl: `${world.url}${folder}/version.json` }),
    "address only": (token) => ({ token }),
    page: (token, folder, account) => ({ token: "", iframeUrl: world.webGame.pageAddress(account) }),
    unusable: () => ({ token: `${world.url}/play` }),
  };

  rest.route("GET /games/slug/:slug/play", async ({ account, params: { slug } }) => {
    if (!find(slug)) throw new Refusal("Game not found.", 404);
    const query = new URLSearchParams({ url: `${world.url}/`, token: await world.host.launchToken(account, slug) });
    const form = launchForms.get(slug) ?? "version file";
    return LAUNCH_FORMS[form](`${world.url}/play?${query}`, `/cdn/games/${slug}`, account);
  });

  world.arrangement("launch form", (account, slug, form) => {
    if (!LAUNCH_FORMS[form]) throw new Error(`No "${form}" among: ${Object.keys(LAUNCH_FORMS).join(", ")}`);
    launchForms.set(slug, form);
  });

  // Each is a slug or the fields that differ from a plain entry; the first of the list comes first in the lobby.
  world.arrangement("catalogue", (account, wanted) => {
    const built = builtGames();
    games = wanted.map((given, index) => {
      const fields = typeof given === "string" ? { slug: given } : given;
      const code = fields.slug ?? `GAME_${index + 1}`;
      const base = built.find((game) => game.slug === code) ?? entry({ code, title: code, pictures: "web" });
      return { ...base, order: wanted.length - index, expand: false, ...fields };
    });
  });

  return {
    titleOf: (code) => find(code)?.name ?? code,

    /** Lists a game that has no bundle: its game server names a page. */
    addWebGame(game) {
      unbundled.push(game);
      launchForms.set(game.code, "address only");
    },
  };
}
