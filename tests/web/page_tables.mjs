// The page's module with its tables, run in Node to ask it about the window
// the tests drive in the browser: its description and the model's rule for a
// text that arrives in one piece.

import { createRequire } from "node:module";
import path from "node:path";

import { kPage } from "./page_driver.mjs";

const require = createRequire(import.meta.url);
const program = await require(path.resolve(path.dirname(kPage), "velmora_tables.js"))();

export const description = JSON.parse(program.UTF8ToString(program._velmora_window()));

export function insertedText(text, kept) {
    const bytes = new TextEncoder().encode(text);
    return JSON.parse(program.UTF8ToString(program.ccall("velmora_inserted_text", "number", ["array", "number", "number"], [bytes, bytes.length, kept])));
}
