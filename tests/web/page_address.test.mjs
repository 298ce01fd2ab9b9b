// velmora.html keeps what is on the screen in its address: a reload, Back and
// a link mailed to a colleague come back to it, without calculating; an
// address that does not read whole, and a restart after 終了, start the window
// as it always starts.
//
//   VELMORA_PAGE=build-web-cmake/web/velmora.html node --test tests/web/page_address.test.mjs

import assert from "node:assert/strict";
import path from "node:path";
import { describe, test } from "node:test";

import { pageUrl } from "./browser.mjs";
import { kPage } from "./page_driver.mjs";
import { sharedBrowser, withVelmora } from "./shared_browser.mjs";

// The window as a page opened without an address of its own shows it.
let startShown;
const browser = sharedBrowser(() =>
    withLink("", async (velmora) => {
        startShown = await shown(velmora);
    }),
);

// The page as a link opens it: a fresh tab at the address with `fragment`.
function withLink(fragment, body) {
    return withVelmora(browser(), body, { fragment });
}

// Every control of the window as the user sees it: ticked, chosen, enabled, the texts.
const shown = (velmora) =>
    velmora.page.$$eval("#frm1 input", (inputs) =>
        Object.fromEntries(inputs.map((input) => [input.id, `${input.type === "text" ? input.value : input.checked}${input.disabled ? " disabled" : ""}`])),
    );
const address = (velmora) => velmora.page.evaluate(() => decodeURIComponent(location.hash));
const messageOpen = (velmora) => velmora.page.evaluate(() => document.querySelector("dialog[open]") !== null);

const kTypical = "#find=P,sigma&p=10&t=0.3&Dm=50&h=6&N=10&delta=5&E=200000N/mm^2&out=P:N,sigma:N/mm^2";

describe("the address keeps the window", () => {
    test("after every key, tick and unit chosen", () =>
        withLink("", async (velmora) => {
            assert.equal(await address(velmora), "", "no address of its own before a change");
            await velmora.typeTypical();
            await velmora.click("opt1_2_0");
            assert.equal(await address(velmora), kTypical);
            for (const [act, expected] of [
                [() => velmora.type(4, "0.35"), "&t=0.35&"],
                [() => velmora.press("Backspace"), "&t=0.3&"],
                [() => velmora.click("opt2_3_1"), "&E=200000kgf/mm^2&"],
                [() => velmora.click("chk1_7"), "find=P,sigma,N&"],
            ]) {
                await act();
                await velmora.takeMessages();
                assert.ok((await address(velmora)).includes(expected), `${expected} in ${await address(velmora)}`);
            }
        }));

    test("reload and Back come back to what was on the screen, calculated or not", () =>
        withLink("", async (velmora) => {
            await velmora.typeTypical();
            await velmora.click("opt1_2_1");
            await velmora.press("Enter");
            assert.notEqual(await velmora.value("txt3_1"), "", "calculated");
            const before = { ...(await shown(velmora)), txt3_1: startShown.txt3_1, txt3_2: startShown.txt3_2 };
            await velmora.page.reload();
            await velmora.waitUntilRunning();
            assert.deepEqual(await shown(velmora), before, "reloaded, the inputs without the results");
            await velmora.page.goto(pageUrl(path.join(path.dirname(kPage), "floor.html")));
            await velmora.page.goBack();
            await velmora.waitUntilRunning();
            assert.deepEqual(await shown(velmora), before, "back again");
        }));
});

describe("a mailed link", () => {
    test("fills the window as its user would, answers no advice on the screen and does not calculate", () =>
        withLink("#find=p,t,Dm&P=456.4355kgf&sigma=342.3266N/mm^2&h=6&N=10&delta=5&E=200000&out=P:N", async (velmora) => {
            assert.equal(await messageOpen(velmora), false, "the advice on three boxes is not shown");
            const controls = await shown(velmora);
            const expected = {
                chk1_1: "false",
                chk1_3: "true",
                chk1_4: "true",
                chk1_5: "true",
                txt2_1: "456.4355",
                opt2_1_1: "true",
                txt2_2: "342.3266",
                opt2_2_0: "true",
                txt2_3: " disabled",
                txt2_6: "6",
                txt2_9: "200000",
                opt2_3_0: "true",
            };
            assert.deepEqual(Object.fromEntries(Object.keys(expected).map((id) => [id, controls[id]])), expected);
            assert.equal(await velmora.text("lbl3_1"), "", "nothing calculated");
        }));

    test("is refused what the window refuses, and keeps the rest", () =>
        withLink("#find=P&P=10&p=5&out=E:Pa", async (velmora) => {
            const controls = await shown(velmora);
            assert.equal(controls.txt2_1, " disabled", "a found quantity takes no value");
            assert.equal(controls.txt2_3, "5");
            assert.equal(controls.opt1_3_2, "false disabled", "E is given: no output unit");
        }));

    test("that does not read whole is ignored: the window starts as it always does", async () => {
        for (const fragment of ["#p=10&x=3", "#E=200000psi", "#p=1x5", "#find=P,P", "#out=sigma", "#p=10&p=20", "#%zz"]) {
            await withLink(fragment, async (velmora) => {
                assert.deepEqual(await shown(velmora), startShown, fragment);
                assert.equal(await messageOpen(velmora), false, fragment);
            });
        }
    });
});

describe("a link pasted into the tab that shows the page", () => {
    test("fills the window afresh; one that does not read whole changes nothing", () =>
        withLink("", async (velmora) => {
            await velmora.type(3, "7");
            const setHash = (hash) => velmora.page.evaluate((h) => new Promise((done) => {
                window.addEventListener("hashchange", () => setTimeout(done), { once: true });
                location.hash = h;
            }), hash);
            await setHash("#find=t&p=10&E=5Pa");
            const controls = await shown(velmora);
            assert.deepEqual([controls.chk1_1, controls.chk1_4, controls.txt2_3, controls.opt2_3_2], ["false", "true", "10", "true"]);
            await setHash("#p=oops");
            assert.deepEqual(await shown(velmora), controls);
        }));
});

describe("終了", () => {
    test("clears the address, and the restart starts the window as it always does", () =>
        withLink(kTypical, async (velmora) => {
            await velmora.menu("X");
            assert.equal(await address(velmora), "");
            assert.equal(await velmora.page.$("#frm1"), null, "the program has ended");
            await velmora.click("restart");
            await velmora.waitUntilRunning();
            assert.deepEqual(await shown(velmora), startShown);
            await velmora.page.reload();
            await velmora.waitUntilRunning();
            assert.deepEqual(await shown(velmora), startShown, "and so does a reload after it");
        }));
});
