// Tells the stand-in server that `./run` started which outcome the game being played deals next.
import { parseArgs } from "node:util";

const USAGE = `usage: node server/force.mjs [--port N] [OUTCOME]
Names the outcomes of the game being played, or queues OUTCOME ("free spins") for its next round.`;

function readArguments() {
  try {
    const { values, positionals } = parseArgs({
      options: { port: { type: "string" }, help: { type: "boolean", short: "h" } },
      allowPositionals: true,
    });
    if (values.help) {
      console.log(USAGE);
      process.exit(0);
    }
    if (positionals.length > 1) throw new Error("Give one outcome, in quotes if it has blanks.");
    return { port: values.port ?? "8473", outcome: positionals[0] };
  } catch (error) {
    console.error(`${error.message}\n${USAGE}`);
    process.exit(2);
  }
}

const { port, outcome } = readArguments();
const address = `http://127.0.0.1:${port}/stand-in/${outcome === undefined ? "outcomes" : "force"}`;
const asked =
  outcome === undefined
    ? fetch(address)
    : fetch(address, {
        method: "POST",
        headers: { "content-type": "application/json" },
        body: JSON.stringify({ outcome }),
      });
const answer = await asked.then((response) => response.json()).catch(() => undefined);
if (!answer) {
  console.error(`No stand-in server answers at 127.0.0.1:${port}: start one with ./run.`);
  process.exit(1);
}
if (!answer.success) {
  console.error(answer.message);
  process.exit(1);
}
const { game, outcomes, quirks, forced } = answer.data;
if (forced) console.log(`${game} plays next: ${forced.join(", then ")}`);
else console.log(`${game} can be told to play:\n${[...outcomes, ...quirks].map((name) => `  ${name}`).join("\n")}`);
