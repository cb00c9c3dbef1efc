import { ODD_WINDOWS, PORTRAIT } from "../../tests/support/Client.mjs";
import { scrollStrip } from "../../tests/support/lobby.mjs";

export default async function (client, shot) {
  await client.step(2.5); // Until the ticker shows an amount.
  await shot("lobby");
  const { width, height } = await client.send("window", {});
  for (const [name, size] of Object.entries({ portrait: PORTRAIT, ...ODD_WINDOWS })) {
    await client.resize(...size);
    await client.step(1.5);
    await shot(`lobby ${name}`);
  }
  await client.resize(width, height);
  await client.step(1.5);
  for (let page = 2; page <= 4 && (await scrollStrip(client, 10)); page++) await shot(`lobby-page-${page}`);
  for (const category of ["Slots", "Favorites"]) {
    await client.tap(`${category}CategoryButton`);
    await client.step(0.2);
    await shot(`lobby-${category.toLowerCase()}`);
  }
  await client.tap("AllCategoryButton");

  const task = { title: "Warm-up", message: "You played ten rounds today.", taskId: "tour", xpReward: 50 };
  client.server.arrange("notification", { type: "task-claimable", ...task });
  await client.step(0.4);
  await shot("lobby-banner");
  await client.tap("FloatingBanner/Close");
  await client.untilHidden("FloatingBanner");
}
