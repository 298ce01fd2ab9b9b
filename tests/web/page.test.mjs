// velmora.html in headless Chromium, opened from disk and worked with real
// mouse clicks and key presses. Where the desktop's tests are tables of cases
// (tests/cases), the page runs the same tables.
//
//   VELMORA_PAGE=build-web-cmake/web/velmora.html node --test tests/web/

import assert from "node:assert/strict";
import fs from "node:fs";
import { createRequire } from "node:module";
import { describe, test } from "node:test";

import { pageUrl } from "./browser.mjs";
import { readCaseTable } from "./case_table.mjs";
import { kPage, kTypicalInputs, Velmora } from "./page_driver.mjs";
import { description, insertedText } from "./page_tables.mjs";
import { sharedBrowser, withVelmora } from "./shared_browser.mjs";

const require = createRequire(import.meta.url);
const axeSource = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");


const browser = sharedBrowser();
const withPage = (body, options) => withVelmora(browser(), body, options);

const question = (name) => ({ title: "注意", lines: [`${name}の入力が行われていません。続行しますか？`] });

function namedMessages(names) {
    const table = new Map(readCaseTable("messages.tsv", 2).map(([name, title, ...lines]) => [name, { title, lines }]));
    return names === "" ? [] : names.split(", ").map((name) => table.get(name) ?? assert.fail(`no message named ${name}`));
}

describe("the file", () => {
    test("opens from disk and makes no request once loaded; its policy refuses any connection", async () => {
        const page = await browser().newPage();
        const velmora = new Velmora(page);
        const requests = [];
        await page.setRequestInterception(true);
        page.on("request", (request) => {
            // The page's own font is inlined: reading it leaves nothing.
            if (!request.url().startsWith("data:")) requests.push(request.url());
            if (request.url() === pageUrl(kPage) || request.url().startsWith("data:")) request.continue();
            else request.abort();
        });
        await page.evaluateOnNewDocument(() => {
            window.violations = [];
            document.addEventListener("securitypolicyviolation", (event) => window.violations.push(event.effectiveDirective));
        });
        await page.goto(pageUrl(kPage));
        await velmora.waitUntilRunning();
        await velmora.typeTypical();
        await velmora.press("Enter");
        await velmora.menu("H", "V");
        await velmora.press("Escape");
        await velmora.menu("X");
        await velmora.click("restart");
        await velmora.waitUntilRunning();
        assert.deepEqual(requests, [pageUrl(kPage)]);
        assert.deepEqual(await page.evaluate(() => window.violations), []);

        const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (meta) => meta.content);
        assert.match(policy, /default-src 'none'/);
        assert.match(policy, /connect-src 'none'/);
        const tried = await page.evaluate(() =>
            fetch(location.href).then(
                () => "fetched",
                () => "refused",
            ),
        );
        assert.equal(tried, "refused");
        assert.deepEqual(await page.evaluate(() => window.violations), ["connect-src"]);
        assert.deepEqual(requests, [pageUrl(kPage)], "a refused connection is not even tried");
        await page.close();
    });
});

describe("the main window", () => {
    test("starts as the program starts", () =>
        withPage(async (velmora) => {
            for (let digit = 1; digit <= 9; ++digit) {
                const calculated = digit <= 2;
                assert.equal((await velmora.control(`chk1_${digit}`)).checked, calculated, `chk1_${digit}`);
                const box = await velmora.control(`txt2_${digit}`);
                assert.deepEqual([box.value, box.disabled, box.grey], ["", calculated, calculated], `txt2_${digit}`);
                // Of the unit words only the five "mm" beside the lengths are shown.
                assert.equal((await velmora.control(`lbl2_${digit + 10}`)).hidden, ![3, 4, 5, 6, 8].includes(digit));
            }
            const chosen = async (group, count) => {
                const items = [];
                for (let item = 0; item < count; ++item) {
                    const { checked, disabled } = await velmora.control(`${group}_${item}`);
                    items.push(disabled ? "off" : checked ? "on" : "free");
                }
                return items.join(" ");
            };
            assert.equal(await chosen("opt1_1", 2), "on free");
            assert.equal(await chosen("opt1_2", 3), "free free on");
            assert.equal(await chosen("opt1_3", 3), "off off off");
            assert.equal(await chosen("opt2_1", 2), "off off");
            assert.equal(await chosen("opt2_2", 3), "off off off");
            assert.equal(await chosen("opt2_3", 3), "on free free");
            for (const id of ["lbl3_1", "lbl3_2", "lbl3_3", "lbl3_4", "lbl3_5", "lbl3_6", "txt3_1", "txt3_2"]) {
                assert.equal((await velmora.control(id)).hidden, true, id);
            }
            assert.equal(await velmora.text("fra3-caption"), " 計算結果 ");
            assert.equal(await velmora.text("frm1-caption"), " Velmora.");
            assert.equal(await velmora.focused(), "txt2_3");
            const shown = await velmora.page.$eval("#frm1", (window) => window.innerText);
            for (const designText of ["Text1", "Frame1", "unit", "item", "lbl3_5"]) {
                assert.ok(!shown.includes(designText), designText);
            }
            assert.equal(await velmora.message(), null);
        }));

    test("is placed by the layout table, fifteen twips to a CSS pixel", () =>
        withPage(async (velmora) => {
            const places = await velmora.page.evaluate(() =>
                [...document.querySelectorAll("#frm1 .client [data-place]:not([hidden])")].map((element) => {
                    const box = element.getBoundingClientRect();
                    const parent = element.parentElement.closest("[data-place]").getBoundingClientRect();
                    return [element.dataset.place, [box.left - parent.left, box.top - parent.top, box.width, box.height]];
                }),
            );
            const measured = new Map(places);
            // Every control but the hidden ones: the four unit words and the result panel's rows.
            const shown = description.controls.filter((control) => measured.has(control.name));
            assert.equal(shown.length, description.controls.length - 12);
            for (const control of shown) {
                const want = control.place.map((twips) => twips / 15);
                const got = measured.get(control.name);
                // A frame's border is inside its place; the client's own border adds nothing.
                got.forEach((pixels, i) => assert.ok(Math.abs(pixels - want[i]) < 0.01, `${control.name} [${i}] ${pixels} != ${want[i]}`));
            }
            const client = await velmora.page.$eval("#frm1 .client", (element) => [element.clientWidth, element.clientHeight]);
            assert.deepEqual(client, [description.window.width / 15, description.window.height / 15]);
        }));

    test("writes in the window's font", () =>
        withPage(async (velmora) => {
            const font = await velmora.page.$eval("#txt2_3", (box) => [getComputedStyle(box).fontFamily, getComputedStyle(box).fontSize]);
            assert.deepEqual(font, ['"ＭＳ ゴシック", "MS Gothic", "Velmora Gothic", "VL Gothic", IPAGothic, monospace', "12px"]);
        }));

    test("walks its controls with Tab in the window's order, past disabled ones", () =>
        withPage(async (velmora) => {
            const visited = [];
            for (let i = 0; i < 12; ++i) {
                visited.push(await velmora.focused());
                await velmora.press("Tab");
            }
            assert.deepEqual(visited, ["txt2_3", "txt2_4", "txt2_5", "txt2_6", "txt2_7", "txt2_8", "txt2_9", "cmd2_1", "cmd1_2", "cmd2_2", "cmd3_2", "chk1_1"]);
            await velmora.press("Tab", "Shift");
            assert.equal(await velmora.focused(), "chk1_1");
        }));
});

describe("the calculate command", () => {
    const expectTypicalResults = async (velmora) => {
        const shown = [];
        for (const id of ["lbl3_1", "txt3_1", "lbl3_2", "lbl3_3", "txt3_2", "lbl3_4"]) {
            const control = await velmora.control(id);
            assert.equal(control.hidden, false, id);
            shown.push(id.startsWith("txt") ? control.value : control.text);
        }
        assert.deepEqual(shown, ["P =", "456.4355", "N", "σ =", "3.423266E+08", "Pa"]);
    };

    test("the typical run gives P = 456.4355 N and σ = 3.423266E+08 Pa, by Enter, button and menu", () =>
        withPage(async (velmora) => {
            await velmora.click("txt2_3");
            for (const [, text] of kTypicalInputs) {
                await velmora.page.keyboard.type(text);
                await velmora.press("Tab");
            }
            await velmora.click("txt2_9");
            await velmora.press("Enter");
            await expectTypicalResults(velmora);
            for (const run of [() => velmora.click("cmd3_2"), () => velmora.click("cmd2_1"), () => velmora.click("cmd3_2"), () => velmora.menu("C", "E")]) {
                await run();
            }
            await expectTypicalResults(velmora);
            assert.equal(await velmora.message(), null);
        }));

    test("a missing input is asked about: No ends the command, Escape says No, Yes makes it an unknown", () =>
        withPage(async (velmora) => {
            await velmora.press("Enter");
            assert.deepEqual(await velmora.message(), { ...question("ピッチ"), buttons: ["はい(Y)", "いいえ(N)"], focused: "はい(Y)" });
            await velmora.answer("いいえ(N)");
            assert.equal(await velmora.message(), null);
            assert.equal(await velmora.value("txt2_3"), "");
            await velmora.press("Enter");
            await velmora.press("Escape");
            assert.equal(await velmora.message(), null);
            assert.equal(await velmora.value("txt2_3"), "");

            // Enter presses はい, the default; behind each question stands what the command has done so far.
            await velmora.press("Enter");
            const behind = [];
            for (const name of ["ピッチ", "板厚", "平均径", "山高さ", "山数", "たわみ", "ヤング率"]) {
                const { title, lines } = await velmora.message();
                assert.deepEqual({ title, lines }, question(name));
                behind.push(await velmora.value("txt2_3"));
                await velmora.press("Enter");
            }
            assert.deepEqual(behind, ["", "0", "0", "0", "0", "0", "0"]);
            const { title, lines, buttons } = await velmora.message();
            assert.deepEqual({ title, lines, buttons }, {
                title: "お知らせ：",
                lines: ["この計算式は組込まれていません。", "必要な方は、要求内容を明記の上、", "算術コード番号を開発元にお知らせ下さい。", "算術コード番号：123456789"],
                buttons: ["OK"],
            });
            await velmora.press("Enter");
            for (let digit = 3; digit <= 9; ++digit) assert.equal(await velmora.value(`txt2_${digit}`), "0");
            assert.equal((await velmora.control("txt3_1")).hidden, true);
            assert.equal(await velmora.focused(), "txt2_3", "the focus goes back where it was");
        }));

    test("counts as missing what the desktop's table says", () =>
        withPage(async (velmora) => {
            await velmora.typeTypical();
            for (const [text, missing] of readCaseTable("missing_inputs.tsv", 2)) {
                await velmora.type(4, text);
                await velmora.press("Enter");
                const message = await velmora.message();
                assert.equal(message?.lines[0] === question("板厚").lines[0], missing === "yes", `"${text}"`);
                if (message?.buttons.includes("いいえ(N)")) await velmora.answer("いいえ(N)");
                await velmora.takeMessages();
            }
        }));

    test("names a selection that is not in the catalogue and leaves the results", () =>
        withPage(async (velmora) => {
            await velmora.typeTypical();
            await velmora.press("Enter");
            await velmora.tickOnly("367");
            for (const [digit, text] of [[1, "100"], [2, "100"], [4, "0.3"], [5, "50"], [8, "5"], [9, "200000"]]) await velmora.type(digit, text);
            await velmora.click("cmd2_1");
            const { title, lines } = await velmora.message();
            assert.equal(title, "お知らせ：");
            assert.equal(lines.at(-1), "算術コード番号：367");
            await velmora.press("Enter");
            assert.equal(await velmora.value("txt3_1"), "456.4355", "the last results stay");
        }));

    test("a calculation without a value empties the results and says what to fix", () =>
        withPage(async (velmora) => {
            await velmora.typeTypical();
            await velmora.press("Enter");
            await velmora.type(4, "1..2");
            await velmora.press("Enter");
            assert.deepEqual(await velmora.takeMessages(), [{ title: "注意", lines: ["「板厚」の入力値「1..2」は数値として読めません。", "数値を入力し直して下さい。"] }]);
            assert.equal((await velmora.control("txt3_1")).hidden, true);
            assert.equal(await velmora.value("txt2_4"), "1..2");
        }));
});

describe("the selection panel", () => {
    test("warns as the desktop's table says", () =>
        withPage(async (velmora) => {
            for (const [tickedBefore, tick, shown] of readCaseTable("selection_warnings.tsv", 3)) {
                await velmora.tickOnly(tickedBefore);
                await velmora.click(`chk1_${tick}`);
                assert.deepEqual(await velmora.takeMessages(), namedMessages(shown), `ticked ${tickedBefore}, then ${tick}`);
                assert.equal((await velmora.control(`chk1_${tick}`)).checked, true);
            }
        }));

    test("clears as the desktop's table says, with every box's own actions", () =>
        withPage(async (velmora) => {
            await velmora.typeTypical();
            await velmora.press("Enter");
            for (const [tickedBefore, shown] of readCaseTable("selection_clear.tsv", 2)) {
                await velmora.tickOnly(tickedBefore);
                await velmora.type(3, "10");
                await velmora.click("cmd1_2");
                assert.deepEqual(await velmora.takeMessages(), namedMessages(shown), `ticked ${tickedBefore}`);
                for (let digit = 1; digit <= 9; ++digit) {
                    const box = await velmora.control(`txt2_${digit}`);
                    assert.equal((await velmora.control(`chk1_${digit}`)).checked, digit <= 2);
                    assert.deepEqual([box.value, box.disabled], ["", digit <= 2]);
                }
                assert.equal(await velmora.value("txt3_1"), "456.4355", "the last results stay");
            }
        }));

    test("a tick resets the units of its side", () =>
        withPage(async (velmora) => {
            await velmora.click("opt1_2_0");
            await velmora.click("chk1_2");
            assert.equal((await velmora.control("opt2_2_2")).checked, true, "σ is typed in Pa");
            await velmora.click("chk1_2");
            assert.equal((await velmora.control("opt1_2_2")).checked, true, "σ is shown in Pa");
            assert.deepEqual(await velmora.takeMessages(), []);
        }));
});

describe("the clears and the menus", () => {
    test("each clear changes its panel only", () =>
        withPage(async (velmora) => {
            await velmora.typeTypical();
            await velmora.press("Enter");
            await velmora.menu("C", "A");
            assert.equal((await velmora.control("txt3_1")).hidden, true);
            assert.equal(await velmora.value("txt2_3"), "10");
            await velmora.menu("C", "E");
            assert.equal(await velmora.value("txt3_1"), "456.4355", "the same inputs give the same results");

            await velmora.click("chk1_1");
            await velmora.click("opt2_1_1");
            await velmora.menu("C", "I");
            assert.equal(await velmora.value("txt2_3"), "");
            assert.equal((await velmora.control("opt2_1_1")).checked, true, "the input unit stays");
            assert.equal(await velmora.value("txt3_1"), "456.4355");

            await velmora.type(3, "10");
            await velmora.click("cmd2_2");
            assert.equal(await velmora.value("txt2_3"), "");
            await velmora.menu("C", "C");
            assert.equal((await velmora.control("chk1_1")).checked, true);
            assert.equal((await velmora.control("txt2_1")).disabled, true);
            assert.equal(await velmora.value("txt3_1"), "456.4355");
        }));

    test("the menus open by their access keys and show their separators", () =>
        withPage(async (velmora) => {
            await velmora.menu("C");
            const items = await velmora.page.$$eval("#men20-items > *", (entries) => entries.map((e) => `${e.id} ${e.getAttribute("role")} ${e.textContent}`));
            assert.deepEqual(items, ["men21 menuitem 結果クリア(A)", "men22 separator ", "men23 menuitem 選択クリア(C)", "men24 menuitem 入力クリア(I)", "men25 separator ", "men26 menuitem 入力終了(E)"]);
            assert.equal(await velmora.page.$eval("#men20", (menu) => menu.getAttribute("aria-expanded")), "true");
            await velmora.press("Escape");
            assert.equal((await velmora.control("men20-items")).hidden, true);
            await velmora.menu("H");
            assert.deepEqual(await velmora.page.$$eval("#men30-items > [role=separator]", (s) => s.map((e) => e.id)), ["men34"]);
            await velmora.press("Escape");
        }));
});

describe("the help and About windows", () => {
    const kHelpKeys = { frm2: "C", frm3: "S", frm4: "I" };
    const helpCases = [];
    for (const row of readCaseTable("help_windows.tsv", 4)) {
        if (row[0] === "window") helpCases.push({ name: row[1], caption: row[2], size: [Number(row[3]) / 15, Number(row[4]) / 15], lines: Number(row[5]), scrolled: row[6] === "yes", some: [] });
        else helpCases.at(-1).some.push([Number(row[2]), row[3]]);
    }

    // The formulas and their legend are lined up with blanks in the designed
    // font's cells, where σ and δ take a full cell like a kana.
    test("the help text draws σ and δ a full cell wide, as the formulas' blanks expect", () =>
        withPage(async (velmora) => {
            await velmora.menu("H", "C");
            const widths = await velmora.page.$eval("#Text1", async (text) => {
                const font = getComputedStyle(text).font;
                await document.fonts.load(font, "σδ");
                await document.fonts.ready;
                const context = document.createElement("canvas").getContext("2d");
                context.font = font;
                return ["σ", "δ", "山", "P"].map((character) => Math.round(context.measureText(character).width));
            });
            assert.deepEqual(widths, [12, 12, 12, 6]);
            await velmora.click("cmd1");
        }));

    test("each help window shows the desktop's table: its text from the first line, its size, its focus", () =>
        withPage(async (velmora) => {
            for (const c of helpCases) {
                await velmora.menu("H", kHelpKeys[c.name]);
                assert.equal(await velmora.openWindow(), c.name);
                const shown = await velmora.page.$eval("dialog[open]", (window) => {
                    const text = window.querySelector("#Text1");
                    const client = window.querySelector(".client").getBoundingClientRect();
                    return { caption: window.querySelector(".caption").textContent, text: text.value, overflow: getComputedStyle(text).overflowY, client: [client.width, client.height], caret: text.selectionStart, focus: document.activeElement.id };
                });
                assert.equal(shown.caption, c.caption);
                assert.deepEqual(shown.client, c.size);
                const lines = shown.text.split("\n");
                assert.equal(lines.length, c.lines + 1, "every line ends with a line break");
                for (const [number, text] of c.some) assert.equal(lines[number - 1], text, `${c.name} line ${number}`);
                assert.equal(shown.overflow, c.scrolled ? "scroll" : "hidden");
                assert.deepEqual([shown.focus, shown.caret], ["Text1", 0]);
                await velmora.press("Tab");
                assert.equal(await velmora.focused(), "cmd1");
                await velmora.click("cmd1");
                assert.equal(await velmora.openWindow(), null);
                assert.equal(await velmora.focused(), "txt2_3", "the focus goes back where it was");
            }
        }));

    test("close as the desktop's table says", () =>
        withPage(async (velmora) => {
            const open = { frm2: ["H", "C"], frm3: ["H", "S"], frm4: ["H", "I"], frm5: ["H", "V"] };
            for (const [window, gesture, closes] of readCaseTable("window_closing.tsv", 3)) {
                await velmora.menu(...open[window]);
                assert.equal(await velmora.openWindow(), window);
                if (gesture === "Escape" || gesture === "Enter") await velmora.press(gesture);
                else if (gesture === "Enter on the close button") {
                    await velmora.page.focus(window === "frm5" ? "#cmdOK" : "#cmd1");
                    await velmora.press("Enter");
                }
                else if (gesture === "close button") await velmora.click(window === "frm5" ? "cmdOK" : "cmd1");
                else await velmora.page.click("dialog[open] .titlebar .close");
                assert.equal(await velmora.openWindow(), closes === "yes" ? null : window, `${window}: ${gesture}`);
                if (closes !== "yes") await velmora.click("cmd1");
            }
        }));

    test("an edited help text is gone at the next opening, and the main window takes no click meanwhile", () =>
        withPage(async (velmora) => {
            await velmora.menu("H", "C");
            const original = await velmora.value("Text1");
            await velmora.press("ArrowRight");
            await velmora.press("Enter");
            await velmora.page.keyboard.type("edited");
            assert.equal((await velmora.value("Text1")).slice(0, 14), "V\neditedelmora");
            const box = await velmora.page.$eval("#chk1_3", (check) => {
                const place = check.getBoundingClientRect();
                return [place.x + place.width / 2, place.y + place.height / 2];
            });
            await velmora.page.mouse.click(...box);
            assert.equal(await velmora.openWindow(), "frm2");
            await velmora.click("cmd1");
            assert.equal((await velmora.control("chk1_3")).checked, false);
            await velmora.menu("H", "C");
            assert.equal(await velmora.value("Text1"), original);
            await velmora.click("cmd1");
        }));

    test("the About window shows the name and version, and OK has the focus", () =>
        withPage(async (velmora) => {
            await velmora.menu("H", "V");
            const about = await velmora.page.$eval("dialog[open]", (window) => ({
                id: window.id,
                caption: window.querySelector(".caption").textContent,
                labels: Object.fromEntries([...window.querySelectorAll(".about-label")].map((label) => [label.id, label.textContent])),
                focus: document.activeElement.id,
            }));
            assert.equal(about.id, "frm5");
            assert.equal(about.caption, " バージョン情報");
            assert.equal(about.labels.lblTitle, "： Velmora");
            assert.match(about.labels.lblVersion, /^： Version : v\d+\.\d+\.\d+$/);
            assert.equal(about.focus, "cmdOK");
            await velmora.press("Enter");
        }));
});

describe("typing, pasting and composing", () => {
    test("typed characters pass the window's filter", () =>
        withPage(async (velmora) => {
            await velmora.click("txt2_3");
            await velmora.page.keyboard.type("-eE+, ");
            assert.equal(await velmora.value("txt2_3"), "");
            await velmora.page.keyboard.type("1.5.");
            assert.equal(await velmora.value("txt2_3"), "1.5.");
            await velmora.press("Backspace");
            await velmora.page.keyboard.type("１");
            assert.equal(await velmora.value("txt2_3"), "1.5");
            await velmora.type(7, "1.5");
            assert.equal(await velmora.value("txt2_7"), "1.5");
        }));

    // Into a box that holds "1|0" with the caret between the digits: what the
    // window model says the box gets of each text.
    const kInserted = ["2.5", "1e-5", " 3 ", "４", "5\n"];
    const expectedBox = (text) => {
        const inserted = insertedText(text, "10".length);
        return inserted === null ? "10" : `1${inserted.text}0`;
    };

    test("a paste goes in as the window model says", () =>
        withPage(async (velmora) => {
            for (const text of kInserted) {
                // The help text box is where the user writes what goes on the clipboard.
                await velmora.menu("H", "C");
                await velmora.press("KeyA", "Control");
                await velmora.page.keyboard.type(text.replace("\n", ""));
                if (text.endsWith("\n")) await velmora.press("Enter");
                await velmora.press("KeyA", "Control");
                await velmora.press("KeyC", "Control");
                await velmora.click("cmd1");
                await velmora.type(3, "10");
                await velmora.press("ArrowLeft");
                await velmora.press("KeyV", "Control");
                assert.equal(await velmora.value("txt2_3"), expectedBox(text), JSON.stringify(text));
                await velmora.press("Enter");
                await velmora.takeMessages();
            }
        }));

    test("what an input method composes goes in as the window model says", () =>
        withPage(async (velmora) => {
            const session = await velmora.page.createCDPSession();
            for (const text of kInserted.filter((t) => !t.includes("\n"))) {
                await velmora.type(3, "10");
                await velmora.press("ArrowLeft");
                await session.send("Input.imeSetComposition", { text, selectionStart: text.length, selectionEnd: text.length });
                await session.send("Input.insertText", { text });
                assert.equal(await velmora.value("txt2_3"), expectedBox(text), JSON.stringify(text));
            }
            // The model holds what the box shows.
            await velmora.type(3, "");
            await session.send("Input.imeSetComposition", { text: "10", selectionStart: 2, selectionEnd: 2 });
            await session.send("Input.insertText", { text: "10" });
            for (const [digit, text] of kTypicalInputs.slice(1)) await velmora.type(digit, text);
            await velmora.press("Enter");
            assert.equal(await velmora.value("txt3_1"), "456.4355");
        }));
});

describe("終了", () => {
    test("ends the program as far as a page can, and starts it again in its start-up state", () =>
        withPage(async (velmora) => {
            await velmora.typeTypical();
            await velmora.press("Enter");
            await velmora.menu("X");
            assert.equal(await velmora.page.$("#frm1"), null, "the window is gone");
            assert.equal(await velmora.page.$eval("#ended p", (p) => p.textContent), "Velmora を終了しました。");
            assert.equal(await velmora.focused(), "restart");
            await velmora.press("Enter");
            await velmora.waitUntilRunning();
            assert.equal(await velmora.value("txt2_3"), "");
            assert.equal((await velmora.control("txt3_1")).hidden, true);
            assert.equal(await velmora.focused(), "txt2_3");
            await velmora.press("Enter");
            assert.deepEqual((await velmora.takeMessages())[0], question("ピッチ"));
        }));
});

describe("accessibility", () => {
    // Names and descriptions as the browser gives them to a screen reader.
    async function accessible(page, id) {
        const session = await page.createCDPSession();
        const { root } = await session.send("DOM.getDocument");
        const { nodeId } = await session.send("DOM.querySelector", { nodeId: root.nodeId, selector: `#${id}` });
        const { nodes } = await session.send("Accessibility.getPartialAXTree", { nodeId, fetchRelatives: false });
        await session.detach();
        // A hidden control is not read at all; it says what it would say once shown.
        if (nodes[0].ignored) {
            return page.$eval(`#${id}`, (e) => ({ name: e.getAttribute("aria-label"), description: e.getAttribute("aria-description") }));
        }
        return { name: nodes[0].name?.value ?? "", description: nodes[0].description?.value ?? "" };
    }

    test("names and descriptions are the desktop's table", () =>
        withPage(async (velmora) => {
            await velmora.menu("C");
            for (const [control, name, description] of readCaseTable("accessible_names.tsv", 3)) {
                const found = await accessible(velmora.page, control);
                assert.equal(found.name, name, control);
                if (description) assert.equal(found.description, description, control);
            }
        }));

    test("axe finds no serious or critical violation, in any window", () =>
        withPage(async (velmora) => {
            await velmora.page.evaluate(axeSource);
            const check = async (where) => {
                const { violations } = await velmora.page.evaluate(() => window.axe.run(document));
                const bad = violations.filter((v) => v.impact === "serious" || v.impact === "critical");
                assert.deepEqual(
                    bad.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`),
                    [],
                    where,
                );
            };
            await check("start-up");
            await velmora.typeTypical();
            await velmora.press("Enter");
            await check("results");
            await velmora.type(3, "");
            await velmora.press("Enter");
            await check("a question");
            await velmora.press("Escape");
            await velmora.menu("H", "S");
            await check("a help window");
            await velmora.click("cmd1");
            await velmora.menu("H", "V");
            await check("the About window");
            await velmora.press("Escape");
            await velmora.menu("X");
            await check("the ended page");
        }));
});
