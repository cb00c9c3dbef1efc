// Where a process's resident memory lies, from its /proc maps: the figures that tell a picture held by the driver from
// the driver's own code, or an allocator's arena from the program's heap.
import fs from "node:fs";

const MB = 1024 * 1024;

/** The kind of a mapping, by what backs it. */
export function kindOf(backing, program) {
  if (backing === "") return "anonymous";
  if (backing === "[heap]") return "heap";
  if (/\/dri\/|libgallium|libLLVM|libvulkan|libglapi|libGLX_mesa|libEGL_mesa/.test(backing)) return "driver";
  if (program && backing.startsWith(program)) return "program";
  if (backing.startsWith("/") && !backing.startsWith("/dev/") && !backing.startsWith("/memfd:")) return "libraries";
  return "other";
}

/**
 * Resident megabytes by kind, the largest anonymous blocks and the files that hold the most: `{driver, libraries,
 * program, heap, anonymous, other, largestAnonymousMb, largestFilesMb}`. `program` is the folder of the program's own files. Null when the process has gone.
 */
export function memoryMap(pid, program) {
  let text;
  try {
    text = fs.readFileSync(`/proc/${pid}/smaps`, "utf8");
  } catch {
    return null;
  }
  const kinds = { driver: 0, libraries: 0, program: 0, heap: 0, anonymous: 0, other: 0 };
  const anonymous = [];
  const files = new Map();
  let kind = "other";
  let backing = "";
  for (const line of text.split("\n")) {
    const mapping = /^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \S+\s*(.*)$/.exec(line);
    if (mapping) {
      backing = mapping[1].trim();
      kind = kindOf(backing, program);
      continue;
    }
    const rss = /^Rss:\s+(\d+) kB/.exec(line);
    if (!rss) continue;
    const bytes = Number(rss[1]) * 1024;
    kinds[kind] += bytes;
    if (kind === "anonymous") anonymous.push(bytes);
    else files.set(backing, (files.get(backing) ?? 0) + bytes);
  }
  const rounded = (bytes) => Math.round((bytes / MB) * 10) / 10;
  const largest = anonymous.sort((a, b) => b - a).slice(0, 6);
  return {
    ...Object.fromEntries(Object.entries(kinds).map(([name, bytes]) => [name, rounded(bytes)])),
    largestAnonymousMb: largest.map(rounded),
    largestFilesMb: Object.fromEntries(
      [...files]
        .sort(([, a], [, b]) => b - a)
        .slice(0, 8)
        .map(([file, bytes]) => [file.split("/").pop(), rounded(bytes)]),
    ),
  };
}
