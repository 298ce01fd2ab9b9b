// The page's controls, made from the window's description (the module's
// tables), and their mirroring of the window's state. It works on any
// document-like object: the browser's at run time, a small stand-in when the
// page is made, so the window in the file is drawn by the very same code.
// It holds no rule of the window: every caption, place and state comes in.
"use strict";

// eslint-disable-next-line no-unused-vars
var VelmoraView = (() => {
    function make(doc, tag, attributes = {}, ...children) {
        const element = doc.createElement(tag);
        for (const [name, value] of Object.entries(attributes)) {
            if (value !== undefined && value !== null && value !== false) {
                element.setAttribute(name, value === true ? "" : String(value));
            }
        }
        element.append(...children);
        return element;
    }

    // "終了(&X)" is shown as 終了(X) with the X underlined; the key is "X".
    function splitAccessKey(caption) {
        const at = caption.indexOf("&");
        if (at < 0 || at + 1 >= caption.length) {
            return { before: caption, key: "", after: "" };
        }
        return { before: caption.slice(0, at), key: caption[at + 1], after: caption.slice(at + 2) };
    }

    function captionNodes(doc, caption) {
        const { before, key, after } = splitAccessKey(caption);
        return key ? [before, make(doc, "u", {}, key), after] : [before];
    }

    function icon(doc, attributes) {
        return make(doc, "svg", { class: "icon", ...attributes }, make(doc, "use", { href: "#velmora-icon" }));
    }

    function titleBar(doc, name, caption, closeBoxName, closeAction) {
        return make(
            doc,
            "div",
            { class: "titlebar" },
            icon(doc, { "aria-hidden": "true" }),
            make(doc, "span", { class: "caption", id: `${name}-caption` }, caption),
            make(doc, "button", { type: "button", class: "close", tabindex: "-1", "aria-label": closeBoxName, ...closeAction }, "×"),
        );
    }

    // One positioned control of frm1.
    function control(doc, c) {
        const place = c.name;
        const aria = { "aria-label": c.ariaName, "aria-description": c.ariaDescription };
        switch (c.kind) {
            case "line":
                return make(doc, "div", { id: c.name, class: "etched", "data-place": place, "aria-hidden": "true" });
            case "frame": {
                const captioned = c.captionStyle !== "none";
                const group = c.ariaName
                    ? { role: "radiogroup", "aria-label": c.ariaName }
                    : { role: "group", "aria-labelledby": `${c.name}-caption` };
                return make(
                    doc,
                    "div",
                    { id: c.name, class: `frame ${c.captionStyle}`, "data-place": place, ...group },
                    captioned
                        ? make(doc, "span", { class: "caption", id: `${c.name}-caption`, "aria-hidden": c.captionStyle === "covered" ? "true" : undefined }, c.caption)
                        : "",
                );
            }
            case "check":
                return make(
                    doc,
                    "label",
                    { class: "check", "data-place": place },
                    make(doc, "input", { type: "checkbox", id: c.name, "data-digit": c.digit, ...aria }),
                    make(doc, "span", {}, c.caption),
                );
            case "radio":
                return make(
                    doc,
                    "label",
                    { class: "radio", "data-place": place },
                    make(doc, "input", { type: "radio", id: c.name, name: c.group, "data-side": c.side, "data-digit": c.digit, "data-item": c.item, ...aria }),
                    make(doc, "span", {}, c.caption),
                );
            case "text":
                return make(doc, "input", {
                    type: "text",
                    id: c.name,
                    class: `box ${c.align}`,
                    "data-place": place,
                    "data-digit": c.digit,
                    "data-box": c.box,
                    inputmode: c.digit ? "decimal" : undefined,
                    autocomplete: "off",
                    spellcheck: "false",
                    ...aria,
                });
            case "label":
                return make(
                    doc,
                    c.labelFor ? "label" : "div",
                    { id: c.name, class: `label ${c.align ?? "left"}`, "data-place": place, for: c.labelFor },
                    c.caption,
                );
            case "button":
                return make(
                    doc,
                    "button",
                    { type: "button", id: c.name, class: c.isDefault ? "button default" : "button", "data-place": place, "data-action": c.action, "data-command": c.command, ...aria },
                    c.caption,
                );
            default:
                throw new Error(`unknown control kind ${c.kind}`);
        }
    }

    // The menu bar: top-level items act at once, menus open the items below them.
    function menuBar(doc, menus) {
        const bar = make(doc, "div", { class: "menubar", role: "menubar" });
        let items = null;
        for (const entry of menus) {
            const { key } = splitAccessKey(entry.caption);
            const action = { "data-action": entry.action, "data-command": entry.command, "data-key": key.toUpperCase() || undefined };
            if (entry.role === "separator") {
                items.append(make(doc, "div", { id: entry.name, class: "separator", role: "separator" }));
            } else if (entry.role === "menu") {
                items = make(doc, "div", { class: "items", role: "menu", id: `${entry.name}-items`, "aria-labelledby": entry.name, hidden: true });
                const opener = make(doc, "button", { type: "button", id: entry.name, class: "menuitem", role: "menuitem", tabindex: "-1", "aria-haspopup": "menu", "aria-expanded": "false", "aria-controls": `${entry.name}-items`, "data-key": action["data-key"] }, ...captionNodes(doc, entry.caption));
                bar.append(make(doc, "div", { class: "menu" }, opener, items));
            } else {
                const item = make(doc, "button", { type: "button", id: entry.name, class: "menuitem", role: "menuitem", tabindex: "-1", ...action }, ...captionNodes(doc, entry.caption));
                (entry.topLevel ? bar : items).append(item);
            }
        }
        return bar;
    }

    // The names of the controls that Tab visits, in the order it visits them.
    function tabOrder(controls) {
        return controls
            .filter((c) => c.tabIndex !== undefined)
            .sort((a, b) => a.tabIndex - b.tabIndex)
            .map((c) => c.name);
    }

    // frm1 with its controls, nested in their frames as in the description.
    function buildWindow(doc, description, texts) {
        const { window: w } = description;
        const client = make(doc, "div", { class: "client", "data-place": `${w.name}-client` });
        const containers = { [w.name]: client };
        for (const c of description.controls) {
            const element = control(doc, c);
            containers[c.parent].append(element);
            if (c.kind === "frame") {
                containers[c.name] = element;
            }
        }
        return make(
            doc,
            "div",
            { id: w.name, class: "window main", role: "group", "aria-labelledby": `${w.name}-caption`, "data-tab-order": tabOrder(description.controls).join(" "), "data-fit-step": w.fit.step, "data-fit-smallest": w.fit.smallest },
            titleBar(doc, w.name, w.caption, texts.closeBox, { "data-action": "exit" }),
            menuBar(doc, description.menus),
            client,
        );
    }

    // A help window, made afresh from its template at every opening.
    function helpTemplate(doc, page, texts) {
        const window = make(
            doc,
            "dialog",
            { id: page.name, class: "window help", "aria-labelledby": `${page.name}-caption`, "data-escape-closes": String(page.escapeCloses) },
            titleBar(doc, page.name, page.caption, texts.closeBox, { "data-close": true }),
            make(
                doc,
                "div",
                { class: "client", "data-place": `${page.name}-client` },
                make(doc, "textarea", { id: "Text1", class: page.scrollBar ? "scrolled" : "unscrolled", "data-place": "Text1", spellcheck: "false", "aria-label": page.textName, "aria-description": page.textDescription }, page.text),
                make(doc, "button", { type: "button", id: "cmd1", class: "button", "data-place": "cmd1", "data-close": true, "aria-description": page.close.description }, page.close.caption),
            ),
        );
        return make(doc, "template", { id: `${page.name}-template` }, window);
    }

    function aboutTemplate(doc, about, texts) {
        const labels = about.labels.map((label) =>
            make(doc, "div", { id: label.name, class: `about-label ${label.backdrop}`, "data-place": label.name }, label.text),
        );
        const window = make(
            doc,
            "dialog",
            { id: about.name, class: "window about", "aria-labelledby": `${about.name}-caption`, "data-escape-closes": String(about.escapeCloses) },
            titleBar(doc, about.name, about.caption, texts.closeBox, { "data-close": true }),
            make(
                doc,
                "div",
                { class: "client", "data-place": `${about.name}-client` },
                icon(doc, { id: "picIcon", "data-place": "picIcon", role: "img", "aria-label": about.iconName }),
                ...labels,
                make(doc, "button", { type: "button", id: "cmdOK", class: "button default", "data-place": "cmdOK", "data-close": true, "aria-description": about.ok.description }, about.ok.caption),
            ),
        );
        return make(doc, "template", { id: `${about.name}-template` }, window);
    }

    function endedTemplate(doc, texts) {
        return make(
            doc,
            "template",
            { id: "ended-template" },
            make(doc, "div", { id: "ended", class: "ended", role: "status" }, make(doc, "p", {}, texts.ended), make(doc, "button", { type: "button", id: "restart", class: "button" }, texts.restart)),
        );
    }

    function buildTemplates(doc, description) {
        const texts = description.page;
        return [...description.helpWindows.map((page) => helpTemplate(doc, page, texts)), aboutTemplate(doc, description.about, texts), endedTemplate(doc, texts)];
    }

    // The places of every control, in CSS pixels of the window's twips.
    function geometry(description) {
        const px = (twips) => `${Number((twips / description.window.twipsPerPixel).toFixed(3))}px`;
        const rules = [];
        const place = (name, [left, top, width, height]) =>
            rules.push(`[data-place="${name}"]{left:${px(left)};top:${px(top)};width:${px(width)};height:${px(height)}}`);
        const client = (name, width, height) => rules.push(`[data-place="${name}-client"]{width:${px(width)};height:${px(height)}}`);
        const { window: w } = description;
        client(w.name, w.width, w.height);
        for (const c of description.controls) {
            place(c.name, c.place);
        }
        for (const page of description.helpWindows) {
            client(page.name, page.width, page.height);
        }
        const [first] = description.helpWindows;
        place("Text1", first.textBox.place);
        place("cmd1", first.close.place);
        const { about } = description;
        client(about.name, about.width, about.height);
        place("picIcon", about.icon.place);
        for (const label of about.labels) {
            place(label.name, label.place);
        }
        place("cmdOK", about.ok.place);
        return rules.join("\n");
    }

    // Puts the window's state into its controls; `byId` finds a control by name.
    function mirror(state, byId) {
        for (const [name, shown] of Object.entries(state.controls)) {
            const element = byId(name);
            if ("checked" in shown) element.checked = shown.checked;
            if ("disabled" in shown) element.disabled = shown.disabled;
            if ("hidden" in shown) element.hidden = shown.hidden;
            if ("value" in shown && element.value !== shown.value) element.value = shown.value;
            if ("text" in shown && element.textContent !== shown.text) element.textContent = shown.text;
            if ("caption" in shown) byId(`${name}-caption`).textContent = shown.caption;
            if ("grey" in shown) element.classList.toggle("grey", shown.grey);
            if ("description" in shown) element.setAttribute("aria-description", shown.description);
        }
    }

    // A message box: the information icon, the title, one line per line, and
    // its buttons, the default one first to have the focus.
    function buildMessage(doc, message, closeBoxName) {
        const buttons = message.buttons.map((button) =>
            make(doc, "button", { type: "button", class: button.isDefault ? "button default" : "button", "data-answer": button.answer ? "1" : "0", "data-key": splitAccessKey(button.caption).key.toUpperCase() || undefined }, ...captionNodes(doc, button.caption)),
        );
        const escape = message.buttons.find((button) => button.isEscape);
        return make(
            doc,
            "dialog",
            { class: "message", role: "alertdialog", "aria-labelledby": "message-title", "aria-describedby": "message-text", "data-escape": escape?.answer ? "1" : "0" },
            make(doc, "div", { class: "titlebar" }, make(doc, "span", { class: "title caption", id: "message-title" }, message.title), make(doc, "button", { type: "button", class: "close", tabindex: "-1", "aria-label": closeBoxName, "data-answer": escape?.answer ? "1" : "0" }, "×")),
            make(doc, "div", { class: "body" }, make(doc, "div", { class: "information", "aria-hidden": "true" }, "i"), make(doc, "div", { class: "text", id: "message-text" }, ...message.lines.map((line) => make(doc, "div", { class: "line" }, line)))),
            make(doc, "div", { class: "buttons" }, ...buttons),
        );
    }

    return { buildWindow, buildTemplates, geometry, mirror, buildMessage, splitAccessKey };
})();

if (typeof module === "object") {
    module.exports = VelmoraView;
}
