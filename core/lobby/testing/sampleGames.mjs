// A catalogue of any length for the lobby's scenarios, with real thumbnails and no games behind them.
import { thumbnail } from "../../../content/draw/posters.mjs";
import { encodePicture } from "../../../content/pipeline/raster.mjs";
import { makeTheme } from "../../../content/theme.mjs";

const LOOKS = [
  ["Chilli Fiesta", "#c2261b", "hot-pepper", "taco", "maracas"],
  ["Jade Dragon", "#0f8a5f", "dragon-face", "red-paper-lantern", "coin"],
  ["Diamond Rush", "#1d4ed8", "gem-stone", "ring", "coin"],
  ["Royal Wheel", "#7c22ce", "crown", "gem-stone", "coin"],
  ["Reef Riches", "#0891b2", "tropical-fish", "spiral-shell", "crab"],
  ["Gold Mines", "#b7791f", "bomb", "pick", "coin"],
  ["Lucky Dice", "#be185d", "game-die", "four-leaf-clover", "coin"],
  ["Moon Wolf", "#3949ab", "wolf", "full-moon", "evergreen-tree"],
  ["Candy Crash", "#db2777", "lollipop", "candy", "doughnut"],
  ["Safari King", "#c2570c", "lion", "zebra", "elephant"],
  ["Star Rider", "#4c1d95", "rocket", "ringed-planet", "glowing-star"],
];

/** Lists a game for each of `games`, the fields in which it differs from a plain slot; the slugs are G1, G2 and so on. */
export async function arrangeGames(server, games) {
  const entries = [];
  for (const [index, fields] of games.entries()) {
    const [title, primary, hero, ...cast] = LOOKS[index % LOOKS.length];
    const theme = makeTheme({ title, hero, cast, palette: { primary } });
    const picture = async (expanded) => {
      const bytes = await encodePicture(thumbnail({ expanded }).make(theme), "png");
      return server.arrange("file", `samples/${index + 1}${expanded ? "-tall" : ""}.png`, bytes);
    };
    const pictures = { thumbnail: await picture(false), expandedThumbnail: await picture(true) };
    entries.push({ slug: `G${index + 1}`, name: `${title} ${index + 1}`, category: "Slot", ...pictures, ...fields });
  }
  server.arrange("catalogue", entries);
  return entries;
}

const times = (count, fields) => Array.from({ length: count }, () => fields);

/** Full sections (hot G1-4, VIP G5-8, lottery G9-12, special G13-17), then plain games up to `count`. */
export function everySection(count) {
  const plain = (index) => ({
    expand: index % 3 === 0,
    category: ["Slot", "Slot", "Keno", "Slot", "Fish", "PVP", "Slot"][index % 7],
    tag: index % 5 === 1 ? "new" : "",
  });
  return [
    ...times(4, { type: "HOT" }),
    ...times(4, { type: "VIP" }),
    ...times(4, { category: "Lottery" }),
    ...times(5, { type: "SPECIAL" }),
    ...Array.from({ length: count - 17 }, (_, index) => plain(index)),
  ];
}
