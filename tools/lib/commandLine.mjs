import { parseArgs } from "node:util";

/**
 * Reads a command line as `parseArgs` does. `--help` prints the usage and ends the command; an option that it does not
 * know, or one without its value, ends it with one line that says so.
 */
export function readCommandLine(config, usage) {
  try {
    const read = parseArgs({ ...config, options: { ...config.options, help: { type: "boolean", short: "h" } } });
    if (read.values.help) {
      console.log(usage.trim());
      process.exit(0);
    }
    delete read.values.help;
    return read;
  } catch (error) {
    if (!error.code?.startsWith("ERR_PARSE_ARGS")) throw error;
    const [line] = error.message.split(/\. |\n/);
    console.error(`${line.replace(/\.$/, "")}. --help tells the options.`);
    process.exit(2);
  }
}
