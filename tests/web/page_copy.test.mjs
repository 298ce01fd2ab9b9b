// velmora.html's result taken elsewhere: copied as velmora-calc writes it,
// after the command line that calculates it, and as a table a spreadsheet
// takes; a paste the box refuses is signed at the box; printed, the window
// alone, black on white.
//
//   VELMORA_PAGE=build-web-cmake/web/velmora.html node --test tests/web/page_copy.test.mjs

import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { sharedBrowser, withVelmora } from "./shared_browser.mjs";

const browser = sharedBrowser();

// The page with the clipboard's permissions that a user's browser asks for.
const withPage = (body, options) =>
    withVelmora(browser(), body, options, async (velmora) => {
        const session = await velmora.page.createCDPSession();
        await session.send("Browser.grantPermissions", { permissions: ["clipboardReadWrite", "clipboardSanitizedWrite"] });
    });

const kCommandLine = "velmora-calc p=10 t=0.3 Dm=50 h=6 N=10 delta=5 E=200000N/mm^2 --find P,sigma --out P=N,sigma=Pa";
const kCopied = `${kCommandLine}\n計算結果\nP = 456.4355 N\nσ = 3.423266E+08 Pa\n`;

// What the clipboard holds, as plain text and as the cells of its table.
const clipboard = (velmora) =>
    velmora.page.evaluate(async () => {
        const [item] = await navigator.clipboard.read();
        const text = await (await item.getType("text/plain")).text();
        if (!item.types.includes("text/html")) return { text, cells: null };
        const html = await (await item.getType("text/html")).text();
        const table = new DOMParser().parseFromString(html, "text/html").querySelector("table");
        return { text, cells: [...table.rows].map((row) => [...row.cells].map((cell) => cell.textContent)) };
    });

const copyKeys = async (velmora) => {
    await velmora.press("KeyA", "Control");
    await velmora.press("KeyC", "Control");
};

describe("copying the result", () => {
    test("Ctrl+A, Ctrl+C in the panel or on the page copies the panel after its command line, and as a table", () =>
        withPage(async (velmora) => {
            await velmora.typeTypical();
            await velmora.press("Enter");
            // The inputs change after the calculation; the copy is of the case calculated.
            await velmora.type(3, "12");
            await velmora.page.click("#txt3_1");
            await copyKeys(velmora);
            const copied = await clipboard(velmora);
            assert.equal(copied.text, kCopied);
            assert.deepEqual(copied.cells, [[kCommandLine], ["計算結果"], ["P =", "456.4355", "N"], ["σ =", "3.423266E+08", "Pa"]]);

            await velmora.page.evaluate(() => navigator.clipboard.writeText(""));
            await velmora.page.click("#lbl3_1");
            await copyKeys(velmora);
            assert.equal((await clipboard(velmora)).text, kCopied, "with the whole page selected");
        }));

    test("characters selected in one box are copied as they are, and an empty panel as the browser does", () =>
        withPage(async (velmora) => {
            await velmora.typeTypical();
            await velmora.press("Enter");
            await velmora.page.click("#txt3_1");
            await velmora.page.evaluate(() => document.activeElement.setSelectionRange(0, 5));
            await velmora.press("KeyC", "Control");
            assert.deepEqual(await clipboard(velmora), { text: "456.4", cells: null });

            await velmora.click("cmd3_2");
            await velmora.page.mouse.click(5, 5);
            await copyKeys(velmora);
            // (Only its text is read: the page's policy refuses the browser's own markup of a selection.)
            const text = await velmora.page.evaluate(() => navigator.clipboard.readText());
            assert.ok(text.includes("算出アイテムの選択") && !text.includes("velmora-calc"), "a cleared panel has no result to copy");
        }));
});

describe("a refused paste", () => {
    test("leaves the box as it was and flashes its edge", () =>
        withPage(async (velmora) => {
            await velmora.type(3, "10");
            await velmora.page.evaluate(() => {
                window.refusedSigns = 0;
                new MutationObserver(() => {
                    if (document.getElementById("txt2_3").classList.contains("refused")) window.refusedSigns += 1;
                }).observe(document.getElementById("txt2_3"), { attributes: true, attributeFilter: ["class"] });
            });
            for (const [pasted, value, signs] of [
                ["1e-5", "10", 1],
                ["5", "105", 1],
            ]) {
                await velmora.page.evaluate((text) => navigator.clipboard.writeText(text), pasted);
                await velmora.press("KeyV", "Control");
                assert.equal(await velmora.value("txt2_3"), value, pasted);
                assert.equal(await velmora.page.evaluate(() => window.refusedSigns), signs, pasted);
            }
        }));
});

describe("printing", () => {
    for (const scheme of ["light", "dark"]) {
        test(`gives the window alone, black on white (${scheme} scheme on the screen)`, () =>
            withPage(async (velmora) => {
                await velmora.page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
                await velmora.typeTypical();
                await velmora.press("Enter");
                await velmora.page.emulateMediaType("print");
                const look = await velmora.page.evaluate(() => {
                    const frm1 = document.getElementById("frm1");
                    const shown = (element) => element.getClientRects().length > 0;
                    const colour = (element, property) => getComputedStyle(element)[property];
                    const inWindow = [frm1, ...frm1.querySelectorAll("*")].filter(shown);
                    return {
                        page: colour(document.body, "backgroundColor"),
                        outside: [...document.body.querySelectorAll("body > *, main > *")].filter((element) => ![frm1, document.querySelector("main")].includes(element) && shown(element)).map((element) => element.id || element.className),
                        texts: [...new Set(inWindow.map((element) => colour(element, "color")))],
                        grounds: [...new Set(inWindow.map((element) => colour(element, "backgroundColor")))].filter((ground) => ground !== "rgba(0, 0, 0, 0)"),
                    };
                });
                assert.deepEqual(look, { page: "rgb(255, 255, 255)", outside: [], texts: ["rgb(0, 0, 0)"], grounds: ["rgb(255, 255, 255)"] });
            }));
    }
});
