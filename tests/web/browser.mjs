// Starts the system's Chromium headless for the page's tests, screenshots and
// benchmark: no downloaded browser, a fresh profile each time, and nothing that
// would reach for the network (the machines running this have none).

import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

export const kChromium = process.env.VELMORA_CHROMIUM ?? "/usr/bin/chromium";

// `extraArgs` and `env` set up a browser unlike the usual one: WebAssembly
// switched off, another set of fonts.
export async function launchChromium({ extraArgs = [], env } = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "velmora-chromium-"));
    const args = [
        ...extraArgs,
        "--disable-gpu",
        "--disable-quic",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        `--user-data-dir=${profile}`,
    ];
    // Chromium's sandbox refuses to start as root; anyone else keeps it.
    if (process.getuid?.() === 0) {
        args.push("--no-sandbox");
    }
    const browser = await puppeteer.launch({ executablePath: kChromium, headless: true, args, userDataDir: profile, ...(env ? { env: { ...process.env, ...env } } : {}) });
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        fs.rmSync(profile, { recursive: true, force: true });
    };
    return browser;
}

// The page opened from disk, as a user double-clicks it.
export function pageUrl(file) {
    return new URL(`file://${path.resolve(file)}`).href;
}
