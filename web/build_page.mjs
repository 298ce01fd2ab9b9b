// Makes velmora.html: one file that holds the window's markup, its style, the
// module (JavaScript with its WebAssembly inlined) and the view. The window is
// built here by the view's own code from the module's tables, in the state the
// module's start-up leaves it in, so the browser draws it before the module has
// even started. Also makes the floor page for the benchmark: the same file
// without any script.
//
//   node build_page.mjs --tables velmora_tables.js --module velmora_module.js
//                       --page velmora.html --floor floor.html --icon velmora.svg
//                       --font page_font.woff2 --cells-font page_font_cells.woff2
//                       --font-notice page_font.copyright

import crypto from "node:crypto";
import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { putUnitGroupsAfterTheirBoxes } from "./reading_order.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(import.meta.url);

function parseArguments(argv) {
    const options = {};
    for (let i = 0; i < argv.length; i += 2) {
        if (!argv[i].startsWith("--") || argv[i + 1] === undefined) {
            throw new Error(`usage: build_page.mjs --tables T --module M --page P --floor F --icon I --font W --cells-font C --font-notice N (at ${argv[i]})`);
        }
        options[argv[i].slice(2)] = argv[i + 1];
    }
    for (const needed of ["tables", "module", "page", "floor", "icon", "font", "cells-font", "font-notice"]) {
        if (!options[needed]) throw new Error(`--${needed} is missing`);
    }
    return options;
}

// Just enough of a document for the view to build into and the mirror to set:
// the properties it sets are kept as the attributes that give them on loading.
class Element {
    constructor(tag) {
        this.tag = tag;
        this.attributes = new Map();
        this.children = [];
    }
    setAttribute(name, value) {
        this.attributes.set(name, String(value));
    }
    append(...nodes) {
        this.children.push(...nodes.filter((node) => node !== ""));
    }
    flag(name, on) {
        if (on) this.attributes.set(name, "");
        else this.attributes.delete(name);
    }
    get checked() { return this.attributes.has("checked"); }
    set checked(on) { this.flag("checked", on); }
    get disabled() { return this.attributes.has("disabled"); }
    set disabled(on) { this.flag("disabled", on); }
    get hidden() { return this.attributes.has("hidden"); }
    set hidden(on) { this.flag("hidden", on); }
    get value() { return this.attributes.get("value") ?? ""; }
    set value(text) {
        if (text) this.attributes.set("value", text);
        else this.attributes.delete("value");
    }
    get textContent() {
        return this.children.map((child) => (typeof child === "string" ? child : child.textContent)).join("");
    }
    set textContent(text) {
        this.children = text ? [text] : [];
    }
    get classList() {
        return {
            toggle: (name, on) => {
                const names = new Set((this.attributes.get("class") ?? "").split(" ").filter(Boolean));
                if (on) names.add(name);
                else names.delete(name);
                this.attributes.set("class", [...names].join(" "));
            },
        };
    }
    *elements() {
        yield this;
        for (const child of this.children) {
            if (typeof child !== "string") yield* child.elements();
        }
    }
    get outerHTML() {
        const attributes = [...this.attributes].map(([name, value]) => (value === "" ? ` ${name}` : ` ${name}="${escapeAttribute(value)}"`)).join("");
        const open = `<${this.tag}${attributes}>`;
        if (kVoidElements.has(this.tag)) return open;
        const inner = this.children.map((child) => (typeof child === "string" ? escapeText(child) : child.outerHTML)).join("");
        return `${open}${inner}</${this.tag}>`;
    }
}

const kVoidElements = new Set(["input", "meta", "link", "br"]);
const escapeText = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
const escapeAttribute = (text) => text.replace(/&/g, "&amp;").replace(/"/g, "&quot;");
const documentStandIn = { createElement: (tag) => new Element(tag) };

const sha256 = (text) => `'sha256-${crypto.createHash("sha256").update(text, "utf8").digest("base64")}'`;

// The program's icon once, as a symbol that the title bars and the About
// window show.
function iconSymbol(svgText) {
    const svg = svgText.replace(/<\?xml[^>]*>\s*/, "");
    const viewBox = svg.match(/viewBox="([^"]+)"/)[1];
    const inner = svg
        .replace(/^<svg[^>]*>/, "")
        .replace(/<\/svg>\s*$/, "")
        .replace(/<title>[^<]*<\/title>/, "");
    return `<svg class="symbols" aria-hidden="true"><symbol id="velmora-icon" viewBox="${viewBox}">${inner.trim()}</symbol></svg>`;
}

// Text placed inside <script> must not end it early.
function scriptText(text) {
    if (/<\/script|<!--/i.test(text)) throw new Error("a script holds </script or <!--");
    return text;
}

// The program's script waits in the file as text and becomes a script only
// once the window is on the screen: compiling it first would hold the first
// paint back by as long. The policy admits both by their hashes.
function starter() {
    return 'requestAnimationFrame(() => setTimeout(() => { const program = document.createElement("script"); program.textContent = document.getElementById("program").textContent; document.body.append(program); }));';
}

// Runs at once, where the document is parsed, to keep the keys typed before
// the program starts.
const earlyKeys = () => fs.readFileSync(path.join(here, "early_keys.js"), "utf8");

// The embedded font's notice, as its licence asks, where anyone who reads the
// file finds it.
function noticeComment(notice) {
    if (notice.includes("--")) throw new Error("the font's notice holds --");
    return `<!--\n${notice.trimEnd()}\n-->`;
}

function page({ title, style, body, script, iconHref, notice }) {
    // Nothing may be fetched or sent: no connection, no other script, style,
    // frame or form target. WebAssembly needs its own permission to compile.
    const policy = [
        "default-src 'none'",
        script ? `script-src ${sha256(earlyKeys())} ${sha256(script)} ${sha256(starter())} 'wasm-unsafe-eval'` : "script-src 'none'",
        `style-src ${sha256(style)}`,
        "img-src data:",
        "font-src data:",
        "connect-src 'none'",
        "base-uri 'none'",
        "form-action 'none'",
    ].join("; ");
    return [
        "<!DOCTYPE html>",
        '<html lang="ja">',
        "<head>",
        '<meta charset="utf-8">',
        `<meta http-equiv="Content-Security-Policy" content="${policy}">`,
        '<meta name="viewport" content="width=device-width">',
        `<title>${escapeText(title)}</title>`,
        `<link rel="icon" href="${iconHref}">`,
        `<style>${style}</style>`,
        noticeComment(notice),
        "</head>",
        "<body>",
        script ? `<script>${scriptText(earlyKeys())}</script>` : "",
        body,
        script ? `<script type="text/plain" id="program">${script}</script>\n<script>${starter()}</script>` : "",
        "</body>",
        "</html>",
        "",
    ].join("\n");
}

async function main() {
    const options = parseArguments(process.argv.slice(2));
    const program = await require(path.resolve(options.tables))();
    const read = (pointer) => JSON.parse(program.UTF8ToString(pointer));
    const description = read(program._velmora_window());
    program._velmora_start();
    const startUp = read(program._velmora_state());

    const View = require(path.join(here, "view.js"));
    const window = View.buildWindow(documentStandIn, description, description.page);
    const byId = new Map([...window.elements()].filter((e) => e.attributes.has("id")).map((e) => [e.attributes.get("id"), e]));
    View.mirror(startUp, (name) => byId.get(name));
    putUnitGroupsAfterTheirBoxes(window, description);
    // Until the module has started, the window takes no input: a key typed
    // then would pass no filter. It is drawn all the same.
    window.flag("inert", true);
    const templates = View.buildTemplates(documentStandIn, description);

    const svg = fs.readFileSync(options.icon, "utf8");
    const fontFace = [
        ["Velmora Gothic", options.font],
        ["Velmora Gothic Cells", options["cells-font"]],
    ]
        .map(([family, file]) => `@font-face{font-family:"${family}";src:url(data:font/woff2;base64,${fs.readFileSync(file).toString("base64")}) format("woff2");font-display:block}`)
        .join("\n");
    const style = `${fontFace}\n${fs.readFileSync(path.join(here, "velmora.css"), "utf8")}\n${View.geometry(description)}\n`;
    const notices = (lines, role) =>
        `<div class="cannot-start" ${role}>${lines.map((line, i) => `<p${i > 0 ? ' lang="en"' : ""}>${escapeText(line)}</p>`).join("")}</div>`;
    const body = [
        iconSymbol(svg),
        `<noscript>${notices(description.page.noScript, 'role="alert"')}</noscript>`,
        notices(description.page.noWebAssembly, 'id="cannot-start" role="alert" hidden'),
        `<main data-close-box="${escapeAttribute(description.page.closeBox)}">${window.outerHTML}<div id="announcement" class="announcement" role="status" aria-live="polite"></div></main>`,
        ...templates.map((t) => t.outerHTML),
    ].join("\n");
    const common = {
        title: description.window.caption.trim(),
        style,
        body,
        iconHref: `data:image/svg+xml;base64,${Buffer.from(svg).toString("base64")}`,
        notice: fs.readFileSync(options["font-notice"], "utf8"),
    };
    const script = scriptText(
        [path.resolve(options.module), ...["view.js", "start_up.js", "announce.js", "page.js"].map((name) => path.join(here, name))].map((file) => fs.readFileSync(file, "utf8")).join("\n"),
    );
    fs.writeFileSync(options.page, page({ ...common, script }));
    fs.writeFileSync(options.floor, page({ ...common, script: "" }));
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
