// Drives velmora.html in Chromium as a user does: real mouse clicks and key
// presses, messages read from the page and answered by their buttons.

import assert from "node:assert/strict";
import path from "node:path";

import { pageUrl } from "./browser.mjs";

export const kPage = path.resolve(process.env.VELMORA_PAGE ?? "build-web-cmake/web/velmora.html");

// The typical run's inputs: p = 10, t = 0.3, Dm = 50, h = 6, N = 10, δ = 5, E = 200000.
export const kTypicalInputs = [
    [3, "10"],
    [4, "0.3"],
    [5, "50"],
    [6, "6"],
    [7, "10"],
    [8, "5"],
    [9, "200000"],
];

export class Velmora {
    constructor(page) {
        this.page = page;
        this.errors = [];
        page.on("pageerror", (error) => this.errors.push(error.message));
        page.on("console", (message) => {
            if (message.type() === "error" || message.type() === "warning") this.errors.push(message.text());
        });
    }

    static async open(browser, { viewport = { width: 640, height: 640 }, file = kPage, fragment = "" } = {}) {
        const page = await browser.newPage();
        await page.setViewport(viewport);
        const velmora = new Velmora(page);
        await page.goto(`${pageUrl(file)}${fragment}`);
        await velmora.waitUntilRunning();
        return velmora;
    }

    async waitUntilRunning() {
        await this.page.waitForSelector("html[data-state=running]", { timeout: 10000 });
    }

    // Fails the test on a script error or a warning the page logged.
    async close() {
        await this.page.close();
        assert.deepEqual(this.errors, [], "the page logged errors");
    }

    async click(id) {
        await this.page.click(`#${id}`);
    }

    async press(key, modifier) {
        if (modifier) await this.page.keyboard.down(modifier);
        await this.page.keyboard.press(key);
        if (modifier) await this.page.keyboard.up(modifier);
    }

    // A menu item by its access keys: Alt and the menu's letter, then the item's.
    async menu(menuLetter, itemLetter) {
        await this.press(`Key${menuLetter}`, "Alt");
        if (itemLetter) await this.press(`Key${itemLetter}`);
    }

    // Clicks into input box `digit` (1 P ... 9 E), empties it and types `text`.
    async type(digit, text) {
        await this.page.click(`#txt2_${digit}`);
        await this.press("KeyA", "Control");
        await this.press("Backspace");
        if (text) await this.page.keyboard.type(text);
    }

    async typeTypical() {
        for (const [digit, text] of kTypicalInputs) await this.type(digit, text);
    }

    async value(id) {
        return this.page.$eval(`#${id}`, (element) => element.value);
    }

    async text(id) {
        return this.page.$eval(`#${id}`, (element) => element.textContent);
    }

    // What the user sees of a control.
    async control(id) {
        return this.page.$eval(`#${id}`, (element) => ({
            checked: element.checked,
            disabled: element.disabled,
            hidden: element.hidden,
            value: element.value,
            text: element.textContent,
            grey: element.classList.contains("grey"),
        }));
    }

    async focused() {
        return this.page.evaluate(() => document.activeElement?.id ?? "");
    }

    // The message box that is open, or null: title, lines, button captions and
    // the caption of the button with the focus.
    async message() {
        return this.page.evaluate(() => {
            const box = document.querySelector("dialog.message[open]");
            if (!box) return null;
            return {
                title: box.querySelector(".title").textContent,
                lines: [...box.querySelectorAll(".text .line")].map((line) => line.textContent),
                buttons: [...box.querySelectorAll(".buttons button")].map((button) => button.textContent),
                focused: box.contains(document.activeElement) ? document.activeElement.textContent : null,
            };
        });
    }

    async answer(caption) {
        const buttons = await this.page.$$("dialog.message[open] .buttons button");
        for (const button of buttons) {
            if ((await button.evaluate((b) => b.textContent)) === caption) {
                await button.click();
                return;
            }
        }
        assert.fail(`no button ${caption} in the open message`);
    }

    // Every message shown until none is open, each closed with its default
    // button (Enter), as {title, lines}.
    async takeMessages() {
        const shown = [];
        for (let message = await this.message(); message; message = await this.message()) {
            shown.push({ title: message.title, lines: message.lines });
            await this.press("Enter");
        }
        return shown;
    }

    // Ticks exactly the boxes of `digits`, by clicks, closing any warnings.
    async tickOnly(digits) {
        for (let digit = 1; digit <= 9; ++digit) {
            const wanted = digits.includes(String(digit));
            if ((await this.control(`chk1_${digit}`)).checked !== wanted) {
                await this.click(`chk1_${digit}`);
                await this.takeMessages();
            }
        }
    }

    async openWindow() {
        return this.page.evaluate(() => document.querySelector("dialog.window[open]")?.id ?? null);
    }
}
