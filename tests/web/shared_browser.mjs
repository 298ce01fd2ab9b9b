// One headless Chromium for all the tests of a file: started before the first,
// closed after the last. The page of each test is its own.

import { after, before } from "node:test";

import { launchChromium } from "./browser.mjs";
import { Velmora } from "./page_driver.mjs";

// A function that gives the file's browser, once its tests run; `ready` runs
// with it before the first test, in the same hook, so that it surely finds the
// browser started.
export function sharedBrowser(ready) {
    let browser;
    before(async () => {
        browser = await launchChromium();
        await ready?.(browser);
    });
    after(async () => {
        await browser?.close();
    });
    return () => browser;
}

// Runs `body` with the page opened in `browser` (see Velmora.open for
// `options`); `prepare` readies the page first. The page is closed however
// the body ends, and a page that logged errors fails the test.
export async function withVelmora(browser, body, options, prepare) {
    const velmora = await Velmora.open(browser, options);
    try {
        await prepare?.(velmora);
        await body(velmora);
    } finally {
        await velmora.close();
    }
}
