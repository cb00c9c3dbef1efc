// A player's way through the bonus hub into a mini game, and back.

const MINI_GAME_VIEWS = {
  DiceRoll: "DiceGameView",
  SpinWheel: "SpinWheelView",
  TreasureBox: "TreasureHuntView",
  ScratchCard: "ScratchCardView",
};

export async function tapWhenReady(client, selector) {
  await client.untilTappable(selector, { every: 0.25 });
  await client.tap(selector);
}

/** From the resting lobby. The launch is under way when it returns. */
export async function chooseMiniGame(client, type, tier = "daily") {
  await tapWhenReady(client, "BonusGameButton");
  await tapWhenReady(client, `BonusGameView/${tier}/PlayNow`);
  await tapWhenReady(client, `FreeGameView/${type}/Play`);
}

export async function openMiniGame(client, type, tier) {
  await chooseMiniGame(client, type, tier);
  await client.untilTappable(`${MINI_GAME_VIEWS[type]}/Back`, { every: 0.25 });
  await client.untilHidden("LoadingCanvas", { every: 0.25 });
}

export async function untilBackInLobby(client) {
  await client.untilTappable("BonusGameButton", { every: 0.25 });
  await client.untilHidden("LoadingCanvas", { every: 0.25 });
}

export async function collect(client) {
  await tapWhenReady(client, "CollectBtn");
  await untilBackInLobby(client);
}

/** Strokes across the chosen card from its top down, of which five reach its bottom. */
export async function scratch(client, strokes) {
  const { x, y, width, height } = (await client.node("Card[3]/DarkCard")).box;
  for (const stroke of strokes) {
    await client.drag({ x: x + width * 0.05, y: y + (height * (stroke + 0.5)) / 5 }, { x: width * 0.9 });
  }
}
