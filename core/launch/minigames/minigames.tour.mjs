import { collect, openMiniGame, scratch, tapWhenReady, untilBackInLobby } from "../../../tests/support/miniGames.mjs";

export default async (client, shot) => {
  const after = async (seconds, name) => {
    await client.step(seconds);
    await shot(name);
  };
  async function visit(type, name, play) {
    client.server.arrange("bonus wait", "daily", 0);
    await openMiniGame(client, type);
    await shot(name);
    await play();
    await collect(client);
  }

  client.server.arrange("bonus wait", "weekly", 150.5 * 3600_000);
  await tapWhenReady(client, "BonusGameButton");
  await after(1, "bonus-hub");
  await client.tap("BonusGameView/daily/PlayNow");
  await after(1, "bonus-chooser");
  await client.tap("FreeGameView/Close");
  await untilBackInLobby(client);

  await visit("SpinWheel", "wheel", async () => {
    await client.tap("Spin");
    await after(1.6, "wheel-spinning");
    await after(3.6, "wheel-stopped");
    await after(1.8, "congratulations");
  });
  await visit("DiceRoll", "dice", async () => {
    await client.tap("Roll");
    await after(0.4, "dice-thrown");
    await after(1.9, "dice-landed");
  });
  await visit("TreasureBox", "chests", async () => {
    await client.tap("Chest[1]");
    await after(1.3, "chests-open");
  });
  await visit("ScratchCard", "scratch", async () => {
    await client.tap("Card[3]");
    await client.step(0.6);
    await scratch(client, [1, 2]);
    await shot("scratch-half");
    await scratch(client, [3, 0]);
  });
};
