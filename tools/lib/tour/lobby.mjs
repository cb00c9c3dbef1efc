// Every screen of the platform: each `*.tour.mjs` starts from the resting lobby, and ends there.
import path from "node:path";
import { pathToFileURL } from "node:url";
import { signIn } from "../../../tests/support/player.mjs";
import { Scenario } from "../../../tests/support/scenario.mjs";
import { root, sourceFiles } from "../repository.mjs";
import { Album } from "./Album.mjs";
import { checkSecrets, loggingFor } from "./secrets.mjs";
import { checkOverflows, checkReach } from "./Watcher.mjs";

/** Each tour with the name of its file. */
export function screenTours() {
  const files = sourceFiles().filter((name) => name.endsWith(".tour.mjs"));
  return Promise.all(files.map(async (file) => [file, (await import(pathToFileURL(path.join(root, file)))).default]));
}

export async function lobbyTour(report, { build, seed, shots, size }) {
  const album = new Album(shots, "lobby");
  const failures = [];
  Object.assign(report, { screens: [], frameMsP99: 0, drawCallsMax: 0, rssMb: 0 });

  const tourOf = (tour) => async (t) => {
    const client = await signIn(t, { build, seed, size, settings: loggingFor(build) });
    await client.send("measure");
    await tour(client, async (name) => {
      await album.shoot(client, name);
      await checkOverflows(client);
      await checkReach(client);
      report.screens.push(name);
    });
    checkSecrets(client);
    const figures = await client.statistics();
    for (const name of ["frameMsP99", "drawCallsMax", "rssMb"]) report[name] = Math.max(report[name], figures[name]);
  };
  for (const [file, tour] of await screenTours()) {
    await new Scenario(file).run(tourOf(tour)).catch((error) => failures.push(`${file}: ${error.message}`));
  }
  await album.writeContactSheet();
  if (failures.length) throw new Error(failures.join("\n"));
}
