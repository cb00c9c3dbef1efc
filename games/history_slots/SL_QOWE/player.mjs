import { stageTurn } from "../../../kit/orientation/scenarios.mjs";
import { pagedRules, slotClientPlayer } from "../../../kit/slot_client/player.mjs";

// Autoplay is one button that starts an endless run and ends it again; it has no panel. The menu holds the sound
// controls, and no sound panel and no guide.
const { autoplay, sound, guide, ...panels } = slotClientPlayer.panels;
const { autoPlayRounds, ...soak } = slotClientPlayer.soak;

const freeGamesPictured = new WeakMap();

/** Each mode of free games is pictured once, on the free games' own backdrop, as the reels of a game have landed. */
async function pictureFreeGames(game) {
  if (!(await game.visible("FreeBackground")) || (await game.visible("FreeGamesIntroPanel"))) return;
  const { sprite } = await game.node("FreeGamesCount/Mode");
  const pictured = freeGamesPictured.get(game) ?? new Set();
  freeGamesPictured.set(game, pictured);
  if (pictured.has(sprite)) return;
  pictured.add(sprite);
  // The count goes down as a game starts; its last reel's strip then runs, and stands still once the reels have landed.
  // The look is on from the intro's opening, whose start is pressed first, while its panel fades in.
  const count = () => game.text("FreeGamesCount/Count");
  const before = await count();
  const starts = () => game.tappable("FreeGamesStart");
  await game.until(async () => (await count()) !== before || (await starts()), { within: 20 });
  if (await starts()) return pictured.delete(sprite);
  const strip = async () => (await game.node("Reel4/Strip")).position.y;
  const [start, heights] = [await strip(), []];
  await game.until(
    async () => {
      heights.push(await strip());
      return heights.some((y) => y !== start) && heights.slice(-4).every((y, _, last) => y === last[0]);
    },
    { within: 20 },
  );
  await game.step(0.5);
  await game.shot(`free games ${sprite.replace(/-title$/, "")}`);
}

export default {
  ...slotClientPlayer,
  // The quit panel is the interface's own.
  quit: "QuitPanel/Yes",
  decimals: 3,
  prompts: ["FreeGamesStart"],
  panels: {
    ...panels,
    rules: pagedRules(4),
    lobby: { ...panels.lobby, close: ["QuitPanel/No", "SettingsClose"] },
  },
  soak: { ...soak, startAutoPlay: (game) => game.tap("AutoPlay"), stopAutoPlay: "AutoPlay" },
  /**
   * The wheel starts with a swipe down the interface, which a tall window turns a quarter clockwise, so that its down
   * is the screen's left; the round is pictured as the wheel shows its prize.
   */
  async assist(game) {
    await pictureFreeGames(game);
    if (!(await game.tappable("SwipeArea"))) return;
    await game.drag("SwipeArea", (await stageTurn(game)) === 0 ? { y: 200 } : { x: -200 });
    const prize = async () =>
      (await game.text("WheelBonusPanel/WinAmount")) || game.text("WheelBonusPanel/FreeSpinCount");
    await game.until(prize, { within: 20 });
    await game.atHeight();
  },
};
