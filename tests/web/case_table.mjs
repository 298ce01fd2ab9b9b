// Reads a table of cases from tests/cases, the same file the desktop's tests
// read: one case a line, fields separated by tabs, "#" starting a comment.

import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const casesDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../cases");

export function readCaseTable(name, fields) {
    const rows = fs
        .readFileSync(path.join(casesDir, name), "utf8")
        .split("\n")
        .filter((line) => line !== "" && !line.startsWith("#"))
        .map((line) => {
            const row = line.split("\t");
            while (row.length < fields) row.push("");
            return row;
        });
    if (rows.length === 0) throw new Error(`no cases in tests/cases/${name}`);
    return rows;
}
