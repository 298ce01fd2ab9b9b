// Takes a screenshot of the page's window after the typical run: p = 10,
// t = 0.3, Dm = 50, h = 6, N = 10, δ = 5, E = 200000 N/mm^2 typed by real key
// presses, then Enter, in headless Chromium. SCALE 2 draws it as at 200 % zoom.
//
//   node tools/screenshot-web.mjs PATH/TO/velmora.html OUTPUT.png [SCALE]

import { launchChromium } from "../tests/web/browser.mjs";
import { Velmora } from "../tests/web/page_driver.mjs";

const [page, output, scale = "1"] = process.argv.slice(2);
if (!page || !output) {
    console.error("usage: node tools/screenshot-web.mjs PATH/TO/velmora.html OUTPUT.png [SCALE]");
    process.exit(2);
}
const browser = await launchChromium();
const velmora = await Velmora.open(browser, { file: page, viewport: { width: 640, height: 640, deviceScaleFactor: Number(scale) } });
await velmora.click("txt2_3");
for (const text of ["10", "0.3", "50", "6", "10", "5", "200000"]) {
    await velmora.page.keyboard.type(text);
    await velmora.press("Tab");
}
await velmora.click("txt2_9");
await velmora.press("Enter");
await velmora.page.mouse.move(0, 0);
await velmora.page.evaluate(() => document.activeElement.blur());
await (await velmora.page.$("#frm1")).screenshot({ path: output });
await velmora.close();
await browser.close();
