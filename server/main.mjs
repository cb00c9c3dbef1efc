import fs from "node:fs";
import path from "node:path";
import { parseArgs } from "node:util";
import { startServer } from "./index.mjs";

// The client caches thumbnails by address, so the same port on every start spares it the downloads.
const USUAL_PORT = 8473;
const USAGE = "usage: node server/main.mjs [--port N] [--data DIR] [--content DIR] [--write-config FILE]";

function readArguments() {
  const text = { type: "string" };
  try {
    return parseArgs({ options: { port: text, data: text, content: text, "write-config": text } }).values;
  } catch (error) {
    console.error(`${error.message}\n${USAGE}`);
    process.exit(2);
  }
}

async function start({ port, data, content }) {
  const options = {
    dataDir: data,
    contentDir: content,
    recording: false,
    handForcing: true,
    demoPassword: process.env.DEMO_PASSWORD,
  };
  try {
    return await startServer({ ...options, port: Number(port ?? USUAL_PORT) });
  } catch (error) {
    if (port !== undefined || error.code !== "EADDRINUSE") throw error;
    return startServer(options);
  }
}

/** The file appears whole, and only once the server listens, so a script may wait for it. */
function writeConfig(file, config) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(`${file}.tmp`, `${JSON.stringify(config, null, 2)}\n`);
  fs.renameSync(`${file}.tmp`, file);
}

const args = readArguments();
const server = await start(args).catch((error) => {
  console.error(`The stand-in server cannot start: ${error.message}`);
  process.exit(1);
});
for (const signal of ["SIGINT", "SIGTERM", "SIGHUP"]) {
  process.once(signal, () => server.close().then(() => process.exit()));
}
if (args["write-config"]) writeConfig(args["write-config"], server.clientConfig);

const { username, password, referralCode } = server.demo;
const { accounts } = server.world;
const isUnchanged = accounts.passwordMatches(accounts.named(username), password);
console.log(`Velquora stand-in server (play money) at ${server.url}`);
console.log(`  Demo account:  ${username} / ${isUnchanged ? password : "(the password you chose)"}`);
console.log(`  Referral code: ${referralCode}`);
const port = new URL(server.url).port;
console.log(`  Next round:    node server/force.mjs${port === String(USUAL_PORT) ? "" : ` --port ${port}`} [OUTCOME]`);
