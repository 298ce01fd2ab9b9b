// The page's module shows the same 15 digits as the desktop and the command
// line for the designs of tests/cases/shown_digits.tsv, typed into its window
// as a user would: boxes ticked for what is to be found, texts and units.
//
//   VELMORA_WEB_BUILD=build-web-cmake node --test tests/web/

import assert from "node:assert/strict";
import { createRequire } from "node:module";
import path from "node:path";
import { test } from "node:test";

import { readCaseTable } from "./case_table.mjs";

const require = createRequire(import.meta.url);
const build = process.env.VELMORA_WEB_BUILD ?? "build-web-cmake";
const page = await require(path.resolve(build, "web/velmora_module.js"))();

const digits = { P: 1, sigma: 2, p: 3, t: 4, Dm: 5, h: 6, N: 7, delta: 8, E: 9 };
const unitItems = { N: 0, kgf: 1, "N/mm^2": 0, "kgf/mm^2": 1, Pa: 2 };
const state = () => JSON.parse(page.UTF8ToString(page._velmora_state()));
// Every advice a tick brings is answered, as the command line answers it.
function act(name, ...numbers) {
    page[`_velmora_${name}`](...numbers);
    while (state().message) page._velmora_answer(1);
}

test("the page shows the command line's digits", () => {
    for (const [line, wanted] of readCaseTable("shown_digits.tsv", 2)) {
        const [given, out] = line.split(" --out ");
        const inputs = given.split(" ").map((item) => {
            const [name, text] = item.split("=");
            const [, number, unit] = text.match(/^([0-9.]+)(.*)$/);
            return { digit: digits[name], number, unit };
        });
        act("start");
        for (let digit = 1; digit <= 9; ++digit) act("set_box", digit, inputs.some((i) => i.digit === digit) ? 0 : 1);
        for (const { digit, number, unit } of inputs) {
            const bytes = new TextEncoder().encode(number);
            page.ccall("velmora_set_input_text", "number", ["number", "array", "number"], [digit, bytes, bytes.length]);
            if (unit) act("choose_unit", 0, digit, unitItems[unit]);
        }
        if (out) {
            const [name, unit] = out.split("=");
            act("choose_unit", 1, digits[name], unitItems[unit]);
        }
        act("command", 0);
        const shown = Object.values(state().controls).map((c) => c.text ?? c.value ?? "").join(" ");
        assert.ok(shown.includes(wanted), `${line}: ${shown.slice(0, 300)}`);
    }
});
