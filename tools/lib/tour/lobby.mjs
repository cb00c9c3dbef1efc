// Every screen of the platform: each `*.tour.mjs` starts from the resting lobby, and ends there.
import path from "node:path";
import { pathToFileURL } from "node:url";
import { signIn } from "../../../tests/support/player.mjs";
import { Scenario } from "../../../tests/support/scenario.mjs";
import { root, sourceFiles } from "../repository.mjs";
import { Album } from "./Album.mjs";
import { checkOverflows } from "./Watcher.mjs";

export async function lobbyTour(report, { build, seed, shots }) {
  const album = new Album(shots, "lobby");
  const failures = [];
  Object.assign(report, { screens: [], frameMsP99: 0, drawCallsMax: 0, rssMb: 0 });

  const tourOf = (file) => async (t) => {
    const { default: tour } = await import(pathToFileURL(path.join(root, file)));
    const client = await signIn(t, { build, seed });
    await client.send("measure");
    await tour(client, async (name) => {
      await album.shoot(client, name);
      await checkOverflows(client);
      report.screens.push(name);
    });
    const figures = await client.statistics();
    for (const name of ["frameMsP99", "drawCallsMax", "rssMb"]) report[name] = Math.max(report[name], figures[name]);
  };
  for (const file of sourceFiles().filter((name) => name.endsWith(".tour.mjs"))) {
    await new Scenario(file).run(tourOf(file)).catch((error) => failures.push(`${file}: ${error.message}`));
  }
  await album.writeContactSheet();
  if (failures.length) throw new Error(failures.join("\n"));
}
