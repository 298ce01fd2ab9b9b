// The core's powers as the page has them: compiled to WebAssembly with the
// page's own flags. Over the arguments the desktop's test checks against exact
// arithmetic, the results must have the digest recorded there
// (tests/cases/power_digests.tsv): the very same doubles, bit for bit.
//
//   VELMORA_WEB_BUILD=build-web-cmake node --test tests/web/

import assert from "node:assert/strict";
import { createRequire } from "node:module";
import path from "node:path";
import { test } from "node:test";

import { readCaseTable } from "./case_table.mjs";

const require = createRequire(import.meta.url);
const build = process.env.VELMORA_WEB_BUILD ?? "build-web-cmake";
const module = await require(path.resolve(build, "tests/web/velmora_powers.js"))();

// In the order of the core's Exponent.
const exponents = ["Half", "ThreeHalves", "Two", "FiveHalves", "Three", "OneThird", "OneOverTwoAndHalf", "OneOverOneAndHalf"];
const fullRandomCount = 1000000;

test("every power gives the desktop's doubles", () => {
    for (const [name, digest] of readCaseTable("power_digests.tsv", 2)) {
        const exponent = exponents.indexOf(name);
        assert.ok(exponent >= 0, name);
        assert.equal(module.UTF8ToString(module._power_digest(exponent, fullRandomCount)), digest, name);
    }
});

test("exact powers come out exact", () => {
    const cases = [
        [4, "Half", 2],
        [4, "ThreeHalves", 8],
        [4, "FiveHalves", 32],
        [1, "OneThird", 1],
        [8, "OneThird", 2],
        [-3, "Three", -27],
    ];
    for (const [x, name, wanted] of cases) {
        assert.equal(module._power_of(x, exponents.indexOf(name)), wanted, `${x}^${name}`);
    }
});
