// Times loads of velmora.html and of its floor page; see run.sh.
//
//   node bench/web/page_load.mjs N velmora.html floor.html

import fs from "node:fs";

import { launchChromium, pageUrl } from "../../tests/web/browser.mjs";

const [runs, velmoraFile, floorFile] = [Number(process.argv[2]), process.argv[3], process.argv[4]];

// Runs in the page before its own scripts: as soon as the window takes input,
// types the typical run into the boxes as the input events a keyboard gives,
// presses Enter and notes when the first result stands in its box.
function typeTypicalRunWhenReady() {
    const typical = [[3, "10"], [4, "0.3"], [5, "50"], [6, "6"], [7, "10"], [8, "5"], [9, "200000"]];
    new MutationObserver((changes, observer) => {
        if (document.documentElement?.dataset.state !== "running") return;
        observer.disconnect();
        for (const [digit, text] of typical) {
            const box = document.getElementById(`txt2_${digit}`);
            box.value = text;
            box.dispatchEvent(new InputEvent("input", { bubbles: true, inputType: "insertText", data: text }));
        }
        const last = document.getElementById("txt2_9");
        last.dispatchEvent(new KeyboardEvent("keydown", { bubbles: true, key: "Enter", code: "Enter" }));
        if (document.getElementById("txt3_1").value === "456.4355") {
            window.firstResult = performance.now();
        }
    }).observe(document, { attributes: true, subtree: true, attributeFilter: ["data-state"] });
}

async function load(browser, file, typeRun) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    if (typeRun) await page.evaluateOnNewDocument(typeTypicalRunWhenReady);
    await page.goto(pageUrl(file), { waitUntil: "load" });
    const firstPaint = await page.waitForFunction(() => performance.getEntriesByName("first-paint")[0]?.startTime);
    const result = { firstPaint: await firstPaint.jsonValue() };
    if (typeRun) {
        const firstResult = await page.waitForFunction(() => window.firstResult, { timeout: 10000 });
        result.firstResult = await firstResult.jsonValue();
    }
    await context.close();
    return result;
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const summary = (values) => `${median(values).toFixed(1)} ms (${Math.min(...values).toFixed(1)}–${Math.max(...values).toFixed(1)})`;

const browser = await launchChromium();
// One load of each first, so that the disk cache and Chromium's own start-up
// weigh on neither page.
await load(browser, floorFile, false);
await load(browser, velmoraFile, true);
const floor = [];
const velmora = [];
for (let i = 0; i < runs; ++i) {
    const order = i % 2 === 0 ? ["floor", "velmora"] : ["velmora", "floor"];
    for (const which of order) {
        if (which === "floor") floor.push(await load(browser, floorFile, false));
        else velmora.push(await load(browser, velmoraFile, true));
    }
}
await browser.close();

const floorPaint = floor.map((r) => r.firstPaint);
const velmoraPaint = velmora.map((r) => r.firstPaint);
console.log(`loads of each page:            ${runs}`);
console.log(`first paint, floor page:       ${summary(floorPaint)}`);
console.log(`first paint, velmora.html:     ${summary(velmoraPaint)}`);
console.log(`ratio of the medians:          ${(median(velmoraPaint) / median(floorPaint)).toFixed(3)}`);
console.log(`first result, velmora.html:    ${summary(velmora.map((r) => r.firstResult))}`);
console.log(`size, velmora.html:            ${fs.statSync(velmoraFile).size} bytes`);
console.log(`size, floor page:              ${fs.statSync(floorFile).size} bytes`);
