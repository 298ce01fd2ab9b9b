// The core's number texts and readings as the page has them: compiled to
// WebAssembly, where the standard library lacks floating-point to_chars and
// from_chars and the core takes its portable path. The same table as the
// desktop's test (tests/cases/number_texts.tsv), then random values against an
// exact reckoning in BigInt arithmetic.
//
//   VELMORA_WEB_BUILD=build-web-cmake node --test tests/web/

import assert from "node:assert/strict";
import { createRequire } from "node:module";
import path from "node:path";
import { test } from "node:test";

import { readCaseTable } from "./case_table.mjs";

const require = createRequire(import.meta.url);
const build = process.env.VELMORA_WEB_BUILD ?? "build-web-cmake";
const module = await require(path.resolve(build, "tests/web/velmora_number_texts.js"))();

const formatSingle = (value) => module.UTF8ToString(module._number_format_single(value));
const formatDouble = (value) => module.UTF8ToString(module._number_format_double(value));
function read(text) {
    const status = module.UTF8ToString(module.ccall("number_read", "number", ["string"], [text]));
    return status === "ok" ? module.ccall("number_read_value", "number", ["string"], [text]) : status;
}

test("the portable path meets the shared table", () => {
    for (const [form, input, expected] of readCaseTable("number_texts.tsv", 3)) {
        const label = `${form} ${input.slice(0, 40)}`;
        if (form === "single") {
            assert.equal(formatSingle(Math.fround(Number(input))), expected, label);
        } else if (form === "double") {
            assert.equal(formatDouble(Number(input)), expected, label);
        } else {
            const wanted = expected === "out of range" || expected === "not a number" ? expected : Number(expected);
            assert.equal(read(input), wanted, label);
        }
    }
});

// x as digits · 10^exponent, exactly: a double is an integer times a power of two.
function exactDecimal(x) {
    const view = new DataView(new ArrayBuffer(8));
    view.setFloat64(0, x);
    const bits = view.getBigUint64(0);
    const biased = Number((bits >> 52n) & 0x7ffn);
    let mantissa = bits & ((1n << 52n) - 1n);
    let twos = biased - 1075;
    if (biased === 0) twos = -1074;
    else mantissa |= 1n << 52n;
    return twos >= 0 ? { digits: mantissa << BigInt(twos), exponent: 0 } : { digits: mantissa * 5n ** BigInt(-twos), exponent: twos };
}

// printf's %.{precision}G of a finite, non-zero x, rounding half to even.
function generalText(x, precision) {
    const sign = x < 0 ? "-" : "";
    let { digits, exponent } = exactDecimal(Math.abs(x));
    let text = digits.toString();
    if (text.length > precision) {
        const rest = text.slice(precision);
        let kept = BigInt(text.slice(0, precision));
        const half = "5".padEnd(rest.length, "0");
        if (rest > half || (rest === half && kept % 2n === 1n)) kept += 1n;
        exponent += text.length - precision;
        text = kept.toString();
    }
    const decimalExponent = text.length - 1 + exponent;
    const significant = text.replace(/0+$/, "");
    if (decimalExponent < -4 || decimalExponent >= precision) {
        const mantissa = significant.length > 1 ? `${significant[0]}.${significant.slice(1)}` : significant;
        const power = String(Math.abs(decimalExponent)).padStart(2, "0");
        return `${sign}${mantissa}E${decimalExponent < 0 ? "-" : "+"}${power}`;
    }
    const point = decimalExponent + 1; // digits before the decimal point
    if (point <= 0) return `${sign}0.${"0".repeat(-point)}${significant}`;
    if (point >= significant.length) return `${sign}${significant.padEnd(point, "0")}`;
    return `${sign}${significant.slice(0, point)}.${significant.slice(point)}`;
}

// A small generator with a fixed seed, so that a failure can be run again.
function randomBits(seed) {
    let state = BigInt(seed);
    return () => {
        state = (state * 6364136223846793005n + 1442695040888963407n) & 0xffffffffffffffffn;
        return state;
    };
}

test("random values show as exact reckoning rounds them", () => {
    const next = randomBits(2026);
    const view = new DataView(new ArrayBuffer(8));
    let checked = 0;
    for (let i = 0; i < 20000; ++i) {
        view.setBigUint64(0, next());
        const double = view.getFloat64(0);
        const single = view.getFloat32(0);
        if (Number.isFinite(double) && double !== 0) {
            assert.equal(formatDouble(double), generalText(double, 15), `double ${double}`);
            ++checked;
        }
        if (Number.isFinite(single) && single !== 0) {
            assert.equal(formatSingle(single), generalText(single, 7), `single ${single}`);
        }
    }
    assert.ok(checked > 19000);
});

test("random digit strings read as the nearest double", () => {
    const next = randomBits(7);
    const digit = () => String(Number(next() >> 60n) % 10);
    for (let i = 0; i < 20000; ++i) {
        // Around the ends of the double range too: 300 to 330 places, 300 to 312 digits.
        const shape = Number(next() >> 62n);
        let text = Array.from({ length: 1 + (Number(next() >> 58n) % 40) }, digit).join("");
        if (shape === 1) text = `0.${"0".repeat(300 + (Number(next() >> 59n) % 30))}${text}`;
        else if (shape === 2) text = `${text}${Array.from({ length: 300 + (Number(next() >> 60n) % 13) }, digit).join("")}`;
        else text = `${text.slice(0, text.length >> 1)}.${text.slice(text.length >> 1)}`;
        const value = Number(text);
        const wanted = !Number.isFinite(value) || (value === 0 && /[1-9]/.test(text)) ? "out of range" : value;
        assert.equal(read(text), wanted, text);
    }
});
