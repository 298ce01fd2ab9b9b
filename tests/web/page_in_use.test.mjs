// velmora.html as people use a page: on a slow computer, in a narrow window,
// in a browser that cannot run it, with an input method, in dark and high
// contrast, with a screen reader, without any Japanese font, by keyboard
// alone, by dragging, and after it has ended.
//
//   VELMORA_PAGE=build-web-cmake/web/velmora.html node --test tests/web/

import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import { launchChromium, pageUrl } from "./browser.mjs";
import { kPage, Velmora } from "./page_driver.mjs";
import { description, insertedText } from "./page_tables.mjs";
import { sharedBrowser, withVelmora } from "./shared_browser.mjs";


const browser = sharedBrowser();

// `browserToUse` gives a browser other than the usual one.
const withPage = (body, { browserToUse, ...options } = {}) => withVelmora(browserToUse?.() ?? browser(), body, options);

const centre = (page, id) =>
    page.$eval(`#${id}`, (element) => {
        const box = element.getBoundingClientRect();
        return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    });

const resultsShown = async (velmora) => [await velmora.value("txt3_1"), await velmora.value("txt3_2")];

describe("a slow computer", () => {
    // The program is held back until every key has been typed, so each of
    // them surely arrives before it starts, as on a computer six times slower.
    test("keeps every key typed before the program starts and hands them over in order", async () => {
        const page = await browser().newPage();
        const velmora = new Velmora(page);
        const session = await page.createCDPSession();
        await session.send("Emulation.setCPUThrottlingRate", { rate: 6 });
        await page.evaluateOnNewDocument(() => {
            const later = window.requestAnimationFrame.bind(window);
            const held = [];
            window.requestAnimationFrame = (callback) => held.push(callback);
            window.startNow = () => held.splice(0).forEach(later);
        });
        await page.goto(pageUrl(kPage), { waitUntil: "domcontentloaded" });
        for (const [key, text] of [["", "150"], ["Tab"], ["", "0.3"], ["Tab"], ["", "5x0"], ["Backspace"], ["ArrowLeft"], ["", "6"]]) {
            if (text) await page.keyboard.type(text);
            else await page.keyboard.press(key);
        }
        assert.equal(await page.evaluate(() => document.documentElement.dataset.state ?? ""), "", "typed before the start");
        await page.evaluate(() => window.startNow());
        await velmora.waitUntilRunning();
        assert.deepEqual([await velmora.value("txt2_3"), await velmora.value("txt2_4"), await velmora.value("txt2_5")], ["150", "0.3", "65"]);
        assert.equal(await velmora.focused(), "txt2_5");
        await session.send("Emulation.setCPUThrottlingRate", { rate: 1 });
        await velmora.close();
    });
});

describe("a narrow window", () => {
    // A phone, and a laptop's 1280 pixels at 300 % zoom.
    for (const viewport of [{ width: 375, height: 640 }, { width: 427, height: 300, deviceScaleFactor: 3 }]) {
        test(`shows the window from its left edge and scrolls to the rest, ${viewport.width} px wide`, () =>
            withPage(
                async (velmora) => {
                    const edges = () =>
                        velmora.page.evaluate(() => ({
                            window: document.getElementById("frm1").getBoundingClientRect().toJSON(),
                            boxes: [...document.querySelectorAll("#frm1 input[type=checkbox]")].map((box) => box.getBoundingClientRect().left),
                            width: document.documentElement.clientWidth,
                        }));
                    // The focused first box may have scrolled the page; the window's left edge is in reach.
                    await velmora.page.evaluate(() => window.scrollTo(0, 0));
                    const atStart = await edges();
                    assert.ok(atStart.window.left >= 0, `the window starts at ${atStart.window.left}`);
                    assert.ok(Math.min(...atStart.boxes) > 0);
                    await velmora.page.evaluate(() => window.scrollTo(document.documentElement.scrollWidth, 0));
                    const scrolled = await edges();
                    assert.ok(scrolled.window.right <= scrolled.width, `its right edge ${scrolled.window.right} comes into view`);

                    await velmora.menu("H", "S");
                    const help = await velmora.page.$eval("dialog[open]", (window) => window.getBoundingClientRect().left);
                    assert.ok(help >= 0, `the help window starts at ${help}`);
                    await velmora.click("cmd1");
                },
                { viewport },
            ));
    }

    test("centres the window where it fits", () =>
        withPage(async (velmora) => {
            const { left, right } = await velmora.page.$eval("#frm1", (window) => window.getBoundingClientRect().toJSON());
            assert.ok(Math.abs(left - (1000 - right)) <= 1, `${left} and ${1000 - right} on either side`);
        }, { viewport: { width: 1000, height: 600 } }));
});

describe("a browser that cannot run the program", () => {
    const noticeOf = (page) => page.evaluate(() => [...document.querySelectorAll(".cannot-start")].filter((notice) => notice.checkVisibility()).map((notice) => notice.innerText));

    // Without its compiler V8 offers no WebAssembly, as in a browser locked down.
    test("says so in Japanese and English when WebAssembly is switched off, and the window stays drawn", async () => {
        const noWasm = await launchChromium({ extraArgs: ["--js-flags=--jitless"] });
        try {
            const page = await noWasm.newPage();
            const velmora = new Velmora(page);
            await page.goto(pageUrl(kPage));
            await page.waitForSelector("html[data-state=cannot-start]", { timeout: 10000 });
            assert.equal(await page.evaluate(() => typeof WebAssembly), "undefined", "the flag took");
            assert.deepEqual(await noticeOf(page), [description.page.noWebAssembly.join("\n\n")]);
            assert.ok(await page.$eval("#frm1", (window) => window.checkVisibility()));
            await velmora.close();
        } finally {
            await noWasm.close();
        }
    });

    test("says so when JavaScript is switched off", async () => {
        const page = await browser().newPage();
        await page.setJavaScriptEnabled(false);
        await page.goto(pageUrl(kPage));
        assert.deepEqual(await noticeOf(page), [description.page.noScript.join("\n\n")]);
        await page.close();
    });
});

describe("an input method", () => {
    test("an Enter that commits a composition commits it and does nothing else", () =>
        withPage(async (velmora) => {
            const session = await velmora.page.createCDPSession();
            await velmora.click("txt2_4");
            await session.send("Input.imeSetComposition", { text: "０．３", selectionStart: 3, selectionEnd: 3 });
            await velmora.press("Enter");
            assert.equal(await velmora.message(), null, "no calculation");
            await session.send("Input.insertText", { text: "０．３" });
            assert.equal(await velmora.value("txt2_4"), "0.3");
            await velmora.press("Enter");
            assert.deepEqual((await velmora.message())?.lines, ["ピッチの入力が行われていません。続行しますか？"], "a plain Enter still calculates");
            await velmora.answer("いいえ(N)");
        }));

    // A NUL in a composed text, cut off on the way, would let "6" in alone.
    test("a composed text that holds a NUL is judged whole", () =>
        withPage(async (velmora) => {
            const session = await velmora.page.createCDPSession();
            const text = "6\u00007";
            const inserted = insertedText(text, 2);
            assert.notDeepEqual(inserted, insertedText("6", 2), "the NUL makes a difference");
            await velmora.type(3, "10");
            await velmora.press("ArrowLeft");
            await session.send("Input.imeSetComposition", { text, selectionStart: 3, selectionEnd: 3 });
            await session.send("Input.insertText", { text });
            assert.equal(await velmora.value("txt2_3"), inserted === null ? "10" : `1${inserted.text}0`);
        }));
});

// ---- Colours: every text a user reads against its ground.

// In the page: each shown element with text of its own (a caption, a label,
// a box's value, a menu entry, a button), its colour and the colour of the
// first ground behind it, each as [r, g, b]; a gradient counts by each of
// its colours.
function textsAndGrounds() {
    const rgb = (text) => [...text.matchAll(/rgba?\(([^)]+)\)/g)].map((m) => m[1].split(/[ ,/]+/).filter(Boolean).map(Number));
    const opaque = (colour) => colour.length < 4 || colour[3] > 0;
    const grounds = (element) => {
        for (let at = element; at; at = at.parentElement) {
            const style = getComputedStyle(at);
            const image = rgb(style.backgroundImage);
            if (image.length > 0) return image;
            const [colour] = rgb(style.backgroundColor);
            if (colour && opaque(colour)) return [colour];
        }
        return [rgb(getComputedStyle(document.documentElement).backgroundColor)[0] ?? [255, 255, 255]];
    };
    const ownText = (element) =>
        element instanceof HTMLInputElement || element instanceof HTMLTextAreaElement
            ? element.value
            : [...element.childNodes].filter((node) => node.nodeType === Node.TEXT_NODE).map((node) => node.textContent).join("");
    const scope = document.querySelector("dialog[open]") ?? document.getElementById("frm1");
    const found = [];
    for (const element of [scope, ...scope.querySelectorAll("*")]) {
        // Disabled controls show no text a user must read; an icon is no text.
        if (!ownText(element).trim() || !element.checkVisibility({ visibilityProperty: true }) || element.closest(":disabled, label:has(:disabled), [aria-hidden=true], .announcement")) continue;
        if (element.matches(".items *") && element.closest(".items").hidden) continue;
        const style = getComputedStyle(element);
        found.push({ what: element.id || element.className || element.tagName, text: rgb(style.color)[0], grounds: grounds(element) });
    }
    return found;
}

function contrast(a, b) {
    const luminance = ([r, g, b]) => {
        const linear = (c) => (c / 255 <= 0.04045 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
        return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
    };
    const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (light + 0.05) / (dark + 0.05);
}

// The pixels of a PNG, read in a blank page of `browser`: {data, width, height}.
async function decodePng(browserToUse, png) {
    const blank = await browserToUse.newPage();
    try {
        return await blank.evaluate(async (png) => {
            const image = new Image();
            image.src = `data:image/png;base64,${png}`;
            await image.decode();
            const canvas = Object.assign(document.createElement("canvas"), { width: image.width, height: image.height });
            const context = canvas.getContext("2d");
            context.drawImage(image, 0, 0);
            const { data, width, height } = context.getImageData(0, 0, image.width, image.height);
            return { data: [...data], width, height };
        }, png);
    } finally {
        await blank.close();
    }
}

// How the drawn text of an element stands out from its ground, as the screen
// shows it, within the box of the text alone: the ground is its commonest
// colour, the ink the pixel farthest from it. A text drawn in its ground's
// colour gives 1.
async function drawnContrast(velmora, selector) {
    const clip = await velmora.page.$eval(selector, (element) => {
        const range = document.createRange();
        range.selectNodeContents(element);
        const { x, y, width, height } = range.getBoundingClientRect();
        return { x, y, width, height };
    });
    const png = await velmora.page.screenshot({ clip, encoding: "base64" });
    const { data } = await decodePng(browser(), png);
    const counts = new Map();
    const colours = [];
    for (let at = 0; at < data.length; at += 4) {
        const colour = [data[at], data[at + 1], data[at + 2]];
        colours.push(colour);
        counts.set(colour.join(), (counts.get(colour.join()) ?? 0) + 1);
    }
    const ground = [...counts].sort((a, b) => b[1] - a[1])[0][0].split(",").map(Number);
    return Math.max(...colours.map((colour) => contrast(colour, ground)));
}

async function expectReadable(velmora, where) {
    const found = await velmora.page.evaluate(textsAndGrounds);
    assert.ok(found.length > 0, `${where}: nothing checked`);
    for (const { what, text, grounds } of found) {
        for (const ground of grounds) {
            const ratio = contrast(text, ground);
            assert.ok(ratio >= 4.5, `${where}: ${what} ${text} on ${ground} is ${ratio.toFixed(2)}:1`);
        }
    }
}

describe("colour schemes", () => {
    const schemes = [
        ["light", [{ name: "prefers-color-scheme", value: "light" }]],
        ["dark", [{ name: "prefers-color-scheme", value: "dark" }]],
        ["forced colours, light", [{ name: "forced-colors", value: "active" }, { name: "prefers-color-scheme", value: "light" }]],
        ["forced colours, dark", [{ name: "forced-colors", value: "active" }, { name: "prefers-color-scheme", value: "dark" }]],
    ];
    for (const [name, features] of schemes) {
        test(`every text reads at 4.5:1 or better, the highlighted menu entry too: ${name}`, () =>
            withPage(async (velmora) => {
                const session = await velmora.page.createCDPSession();
                await session.send("Emulation.setEmulatedMedia", { features });
                const ground = await velmora.page.$eval("#frm1", (window) => getComputedStyle(window).backgroundColor.match(/\d+/g).slice(0, 3).map(Number));
                assert.equal(contrast(ground, [0, 0, 0]) < contrast(ground, [255, 255, 255]), name.endsWith("dark"), `the window's face ${ground}`);
                await velmora.typeTypical();
                await velmora.press("Enter");
                await expectReadable(velmora, "results");
                await velmora.menu("C");
                const [entry, menu] = await velmora.page.evaluate(() =>
                    [document.activeElement, document.activeElement.closest(".items")].map((element) => getComputedStyle(element).backgroundColor),
                );
                assert.notEqual(entry, menu, "the highlighted entry stands out from its menu");
                const drawn = await drawnContrast(velmora, ".items .menuitem:focus");
                assert.ok(drawn >= 4.5, `the highlighted entry is drawn at ${drawn.toFixed(2)}:1`);
                await expectReadable(velmora, "an open menu");
                await velmora.press("Escape");
                await velmora.press("Escape");
                await velmora.type(3, "");
                await velmora.press("Enter");
                await expectReadable(velmora, "a question");
                await velmora.answer("いいえ(N)");
                await velmora.menu("H", "C");
                await expectReadable(velmora, "a help window");
                await velmora.click("cmd1");
            }));
    }
});

describe("a screen reader", () => {
    test("hears the result panel after each calculation and each message", () =>
        withPage(async (velmora) => {
            const heard = () => velmora.page.$eval("#announcement", (region) => [region.getAttribute("aria-live"), region.textContent]);
            assert.deepEqual(await heard(), ["polite", ""]);
            await velmora.typeTypical();
            await velmora.press("Enter");
            assert.deepEqual(await heard(), ["polite", "P = 456.4355 N\nσ = 3.423266E+08 Pa"]);
            // A selection outside the catalogue: the message, and then the results that stay.
            await velmora.tickOnly("367");
            for (const [digit, text] of [[1, "100"], [2, "100"], [4, "0.3"], [5, "50"], [8, "5"], [9, "200000"]]) await velmora.type(digit, text);
            await velmora.page.$eval("#announcement", (region) => (region.textContent = "(heard)"));
            await velmora.press("Enter");
            assert.equal((await velmora.message()).title, "お知らせ：");
            assert.deepEqual(await heard(), ["polite", "(heard)"], "not while the message is up");
            await velmora.press("Enter");
            assert.deepEqual(await heard(), ["polite", "P = 456.4355 N\nσ = 3.423266E+08 Pa"]);
        }));

    test("reads each unit group right after its box, while Tab keeps the window's order", () =>
        withPage(async (velmora) => {
            const tree = await velmora.page.accessibility.snapshot({ interestingOnly: false });
            const order = [];
            const walk = (node) => {
                if (["checkbox", "radiogroup", "textbox"].includes(node.role)) order.push(`${node.role} ${node.name}`);
                for (const child of node.children ?? []) walk(child);
            };
            walk(tree);
            const after = (name) => order[order.findIndex((entry) => entry.endsWith(` ${name}`)) + 1];
            assert.equal(after("荷重(P) を算出"), "radiogroup 荷重 (P) 出力単位");
            assert.equal(after("応力(σ) を算出"), "radiogroup 応力 (σ) 出力単位");
            assert.equal(after("ヤング率(E) を算出"), "radiogroup ヤング率 (E) 出力単位");
            assert.equal(after("荷重 (P) 入力値"), "radiogroup 荷重 (P) 入力単位");
            assert.equal(after("ヤング率 (E) 入力値"), "radiogroup ヤング率 (E) 入力単位");
            assert.equal(after("ピッチ (p) 入力値"), "textbox 板厚 (t) 入力値");
        }));
});

// ---- Fonts: a computer with no Japanese font and no designed font.

describe("a computer with only DejaVu", () => {
    let dejaVu;
    let fontDir;
    before(async () => {
        fontDir = fs.mkdtempSync(path.join(os.tmpdir(), "velmora-fonts-"));
        fs.writeFileSync(
            path.join(fontDir, "fonts.conf"),
            `<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>${fontDir}/cache</cachedir></fontconfig>`,
        );
        dejaVu = await launchChromium({ env: { FONTCONFIG_FILE: path.join(fontDir, "fonts.conf") } });
    });
    after(async () => {
        await dejaVu?.close();
        fs.rmSync(fontDir, { recursive: true, force: true });
    });

    // Which fonts drew each shown text of the window or the open dialog.
    async function fontsOfTexts(velmora) {
        const session = await velmora.page.createCDPSession();
        await session.send("DOM.enable");
        await session.send("CSS.enable");
        const { root } = await session.send("DOM.getDocument", { depth: -1 });
        const scope = (await velmora.page.$("dialog[open]")) ? "dialog[open]" : "#frm1";
        const { nodeIds } = await session.send("DOM.querySelectorAll", { nodeId: root.nodeId, selector: `${scope} .caption, ${scope} .label, ${scope} label span, ${scope} .button, ${scope} .menuitem, ${scope} input[type=text], ${scope} textarea, ${scope} .line` });
        const families = new Map();
        for (const nodeId of nodeIds) {
            const { fonts } = await session.send("CSS.getPlatformFontsForNode", { nodeId });
            for (const font of fonts) families.set(`${font.familyName}${font.isCustomFont ? " (the page's)" : ""}`, (families.get(font.familyName) ?? 0) + font.glyphCount);
        }
        await session.detach();
        return [...families.keys()];
    }

    test("every text of every window is drawn in the page's own font", () =>
        withPage(
            async (velmora) => {
                await velmora.typeTypical();
                await velmora.press("Enter");
                await velmora.menu("C");
                assert.deepEqual(await fontsOfTexts(velmora), ["VL Gothic (the page's)"], "the main window");
                await velmora.press("Escape");
                await velmora.press("Escape");
                for (const letter of ["C", "S", "I", "V"]) {
                    await velmora.menu("H", letter);
                    assert.deepEqual(await fontsOfTexts(velmora), ["VL Gothic (the page's)"], `help ${letter}`);
                    await velmora.press(letter === "V" ? "Enter" : "Escape");
                    if (await velmora.openWindow()) await velmora.click("cmd1");
                }
                await velmora.type(3, "");
                await velmora.press("Enter");
                assert.deepEqual(await fontsOfTexts(velmora), ["VL Gothic (the page's)"], "a message");
                await velmora.answer("いいえ(N)");
            },
            { browserToUse: () => dejaVu },
        ));

    test("each unit fits beside its radio button, and σ and δ take a full cell", () =>
        withPage(async (velmora) => {
            const overruns = await velmora.page.$$eval("#frm1 .radio", (labels) =>
                labels.filter((label) => label.querySelector("span").getBoundingClientRect().right > label.getBoundingClientRect().right + 0.5).map((label) => label.textContent),
            );
            assert.deepEqual(overruns, []);
            await velmora.menu("H", "C");
            const widths = await velmora.page.$eval("#Text1", (text) => {
                const context = document.createElement("canvas").getContext("2d");
                context.font = getComputedStyle(text).font;
                return ["σ", "δ", "山", "m"].map((character) => Math.round(context.measureText(character).width));
            });
            assert.deepEqual(widths, [12, 12, 12, 6]);
            await velmora.click("cmd1");
        }, { browserToUse: () => dejaVu }));

    // As the desktop counts them: each "m" of "mm" keeps its three stems apart
    // in at least one pixel row, counted in its own cell.
    test('every "m" of a unit shows its three stems', () =>
        withPage(async (velmora) => {
            const { data, width, height } = await decodePng(dejaVu, await (await velmora.page.$("#lbl2_13")).screenshot({ encoding: "base64" }));
            const cell = await velmora.page.$eval("#lbl2_13", (label) => {
                const context = document.createElement("canvas").getContext("2d");
                context.font = getComputedStyle(label).font;
                return context.measureText("m").width;
            });
            const grey = (x, y) => {
                const at = (y * width + x) * 4;
                return 0.299 * data[at] + 0.587 * data[at + 1] + 0.114 * data[at + 2];
            };
            let darkest = 255;
            let firstInk = width;
            for (let y = 0; y < height; ++y) {
                for (let x = 0; x < width; ++x) {
                    darkest = Math.min(darkest, grey(x, y));
                    if (grey(x, y) < 128) firstInk = Math.min(firstInk, x);
                }
            }
            assert.ok(darkest < 128, "no ink in the label");
            const threshold = (darkest + grey(width - 1, 0)) / 2;
            const runs = (y, from, to) => {
                let count = 0;
                let inInk = false;
                for (let x = from; x < to; ++x) {
                    const ink = grey(x, y) < threshold;
                    if (ink && !inInk) ++count;
                    inInk = ink;
                }
                return count;
            };
            const start = (letter) => firstInk + Math.round(letter * cell);
            let legible = false;
            for (let y = 0; y < height && !legible; ++y) {
                legible = runs(y, start(0), start(1)) === 3 && runs(y, start(1), start(2)) === 3;
            }
            assert.ok(legible, `"mm" at a cell of ${cell} px`);
        }, { browserToUse: () => dejaVu }));
});

describe("the menu bar by keyboard", () => {
    const state = (velmora) =>
        velmora.page.evaluate(() => ({
            open: [...document.querySelectorAll(".menubar .items")].filter((items) => !items.hidden).map((items) => items.getAttribute("aria-labelledby")),
            focus: document.activeElement.id,
        }));

    test("Tab closes an open menu, and the next letter is typed, not taken by the menu", () =>
        withPage(async (velmora) => {
            await velmora.typeTypical();
            await velmora.press("Enter");
            await velmora.click("txt2_3");
            await velmora.menu("C");
            await velmora.press("Tab");
            assert.deepEqual(await state(velmora), { open: [], focus: "txt2_3" });
            await velmora.press("KeyA");
            assert.deepEqual(await resultsShown(velmora), ["456.4355", "3.423266E+08"], "結果クリア did not run");
        }));

    test("the arrows walk the bar from menu to menu, Escape steps back out", () =>
        withPage(async (velmora) => {
            await velmora.menu("C");
            assert.deepEqual(await state(velmora), { open: ["men20"], focus: "men21" });
            await velmora.press("ArrowRight");
            assert.deepEqual(await state(velmora), { open: ["men30"], focus: "men31" });
            await velmora.press("ArrowRight");
            assert.deepEqual(await state(velmora), { open: [], focus: "men10" }, "終了 is highlighted, not run");
            await velmora.press("ArrowLeft");
            assert.deepEqual(await state(velmora), { open: ["men30"], focus: "men31" });
            await velmora.press("Escape");
            assert.deepEqual(await state(velmora), { open: [], focus: "men30" });
            await velmora.press("Escape");
            assert.deepEqual(await state(velmora), { open: [], focus: "txt2_3" });
        }));

    test("Alt alone and F10 highlight the bar; Down opens the menu there", () =>
        withPage(async (velmora) => {
            for (const key of ["Alt", "F10"]) {
                await velmora.press(key);
                assert.deepEqual(await state(velmora), { open: [], focus: "men10" }, key);
                await velmora.press("ArrowRight");
                await velmora.press("ArrowDown");
                assert.deepEqual(await state(velmora), { open: ["men20"], focus: "men21" }, key);
                await velmora.press("Escape");
                await velmora.press(key);
                assert.deepEqual(await state(velmora), { open: [], focus: "txt2_3" }, key);
            }
            await velmora.press("KeyC", "Alt");
            assert.deepEqual(await state(velmora), { open: ["men20"], focus: "men21" }, "Alt with a letter still opens its menu");
            await velmora.press("Escape");
            await velmora.press("Escape");
        }));

    test("pointing at another menu while one is open opens that one", () =>
        withPage(async (velmora) => {
            await velmora.click("men20");
            assert.deepEqual((await state(velmora)).open, ["men20"]);
            await velmora.page.hover("#men30");
            assert.deepEqual((await state(velmora)).open, ["men30"]);
            await velmora.page.hover("#men10");
            assert.deepEqual((await state(velmora)).open, []);
        }));
});

describe("drags", () => {
    // Text dragged out of a box and dropped on another, as the browser does it
    // when the page lets it choose: a move, unless the page says copy.
    async function drag(velmora, from, to) {
        const { page } = velmora;
        const session = await page.createCDPSession();
        await page.click(`#${from}`, { clickCount: 3 });
        const text = await velmora.value(from);
        const [start, end] = [await centre(page, from), await centre(page, to)];
        const offered = page.evaluate(() => new Promise((resolve) => window.addEventListener("dragstart", (event) => resolve(event.dataTransfer.effectAllowed), { once: true })));
        await page.mouse.move(start.x, start.y);
        await page.mouse.down();
        await page.mouse.move(end.x, end.y, { steps: 8 });
        const data = { items: [{ mimeType: "text/plain", data: text }], dragOperationsMask: 1 | 16 };
        for (const type of ["dragOver", "drop"]) await session.send("Input.dispatchDragEvent", { type, x: end.x, y: end.y, data });
        await page.mouse.up();
        await session.detach();
        return offered;
    }

    test("a drop is a copy, and a refused drop changes nothing anywhere", () =>
        withPage(async (velmora) => {
            await velmora.typeTypical();
            await velmora.press("Enter");
            assert.equal(await drag(velmora, "txt3_1", "txt2_5"), "copy", "the page offers a copy only");
            assert.equal(await velmora.value("txt3_1"), "456.4355", "the dragged text stays");
            assert.match(await velmora.value("txt2_5"), /456\.4355/);

            await velmora.page.click("#txt3_2", { clickCount: 3 });
            await velmora.page.keyboard.type("note: abc");
            await drag(velmora, "txt3_2", "txt2_6");
            assert.equal(await velmora.value("txt2_6"), "6", "refused");
            assert.equal(await velmora.value("txt3_2"), "note: abc", "and nothing taken from where it came");
        }));
});

describe("after 終了", () => {
    test("a click anywhere on the page is no error", () =>
        withPage(async (velmora) => {
            await velmora.menu("C");
            await velmora.menu("X");
            await velmora.page.mouse.click(5, 5);
            await velmora.page.mouse.click(200, 300);
            assert.equal(await velmora.focused(), "");
        }));
});
