// The page at run time: starts the module, hands every event of the window to
// the window model and mirrors the model's state into the controls after each
// one. What a key, a paste or a command does is the model's to say; this file
// only finds out which control the user meant and shows the answer.
(() => {
    "use strict";
    const View = VelmoraView;
    const main = document.querySelector("main");
    const closeBoxName = main.dataset.closeBox;
    // The window as the program starts, for starting it again after it ended.
    const pristineWindow = document.getElementById("frm1").cloneNode(true);
    // Texts that arrive in one piece and are taken or refused whole.
    const kInsertedWhole = new Set(["insertFromPaste", "insertFromPasteAsQuotation", "insertFromDrop", "insertFromYank", "insertReplacementText"]);

    let program = null; // the running module; none once the program has ended
    let frm1 = document.getElementById("frm1");
    let composition = null; // the box's text and selection when an input method began

    const byId = (name) => document.getElementById(name);
    const call = (name, ...numbers) => program[`_velmora_${name}`](...numbers);
    // A text goes over as its bytes and their count, so a NUL inside it (an
    // input method may send one) is judged with the rest, not taken as its end.
    const callWithText = (name, numbers, text) => {
        const bytes = new TextEncoder().encode(text);
        const at = program._malloc(bytes.length + 1);
        try {
            program.HEAPU8.set(bytes, at);
            return program[`_velmora_${name}`](...numbers, at, bytes.length);
        } finally {
            program._free(at);
        }
    };
    const readJson = (pointer) => JSON.parse(program.UTF8ToString(pointer));
    const openDialog = () => document.querySelector("dialog[open]");

    async function start() {
        // Without WebAssembly the module cannot even begin; the page says so
        // rather than leave a window that takes no input.
        try {
            if (typeof WebAssembly !== "object") throw new Error("no WebAssembly");
            program = await createVelmora();
        } catch {
            VelmoraStart.cannotStart();
            return;
        }
        call("start");
        restoreFromAddress();
        frm1.inert = false;
        tabStops()[0]?.focus();
        document.documentElement.dataset.state = "running";
        VelmoraStart.replayEarlyKeys();
    }

    // ---- The page's address keeps the window's state, in velmora-calc's words,
    // so that reload, Back and a mailed link come back to what was on the screen.

    const addressWithout = () => location.href.split("#")[0];
    let keptAddress = "";

    // The window as the address says, filled as the user would have filled it
    // and not calculated; words that do not read whole leave it as it starts.
    function restoreFromAddress() {
        keptAddress = location.hash;
        const words = location.hash.slice(1);
        if (words) callWithText("restore", [], words);
        mirror({ keep: false });
    }

    function keepInAddress() {
        const address = `#${program.UTF8ToString(call("address"))}`;
        if (address !== location.hash) history.replaceState(history.state, "", address);
        keptAddress = location.hash;
    }

    // An address changed by hand (a link pasted into this tab) fills the
    // window afresh; one that does not read whole changes nothing.
    window.addEventListener("hashchange", () => {
        if (!program || openDialog() || location.hash === keptAddress) return;
        const words = location.hash.slice(1);
        keptAddress = location.hash;
        if (!words) return;
        if (callWithText("restore", [], words)) mirror({ keep: false });
    });

    // After every event: the model's state into the controls, the address
    // that keeps it, and the message that the event is waiting on, if any.
    function mirror({ announce = false, keep = true } = {}) {
        const state = readJson(call("state"));
        View.mirror(state, byId);
        if (keep) keepInAddress();
        fitResultTexts();
        if (state.message) {
            showMessage(state.message);
        } else if (announce) {
            VelmoraAnnounce.resultPanel(frm1);
        }
    }

    // A long number in exponent form is wider than a result box at the window
    // font, and a box that hides its first digits shows a different number: it
    // gets a smaller size, a step at a time, until every digit is in view.
    function fitResultTexts() {
        const step = Number(frm1.dataset.fitStep);
        const smallest = Number(frm1.dataset.fitSmallest);
        for (const box of frm1.querySelectorAll("input[data-box]")) {
            box.style.fontSize = "";
            for (let size = parseFloat(getComputedStyle(box).fontSize); size > smallest && box.scrollWidth > box.clientWidth; size -= step) {
                box.style.fontSize = `${size - step}px`;
            }
            box.scrollLeft = 0;
        }
    }

    function showMessage(message) {
        const box = View.buildMessage(document, message, closeBoxName);
        const returnFocus = document.activeElement;
        const answer = (yes) => {
            box.close();
            box.remove();
            returnFocus?.focus();
            call("answer", yes ? 1 : 0);
            mirror({ announce: true });
        };
        box.addEventListener("click", (event) => {
            const button = event.target.closest("[data-answer]");
            if (button) answer(button.dataset.answer === "1");
        });
        box.addEventListener("keydown", (event) => {
            if (event.key === "Escape") {
                event.preventDefault();
                answer(box.dataset.escape === "1");
            } else if (event.altKey && accessLetter(event)) {
                const button = box.querySelector(`.buttons [data-key="${accessLetter(event)}"]`);
                if (button) {
                    event.preventDefault();
                    button.click();
                }
            }
        });
        document.body.append(box);
        box.showModal();
        box.querySelector(".buttons .default").focus();
    }

    // A help or About window, made afresh from its template at each opening, so
    // an edited text never outlives one opening.
    function openWindow(name) {
        const window = byId(`${name}-template`).content.firstElementChild.cloneNode(true);
        const returnFocus = document.activeElement;
        const close = () => {
            window.close();
            window.remove();
            returnFocus?.focus();
        };
        window.addEventListener("click", (event) => {
            if (event.target.closest("[data-close]")) close();
        });
        // Chromium closes a dialog on Escape unless the key itself is stopped.
        window.addEventListener("keydown", (event) => {
            if (event.key === "Escape") {
                event.preventDefault();
                if (window.dataset.escapeCloses === "true") close();
            }
        });
        window.addEventListener("cancel", (event) => event.preventDefault());
        document.body.append(window);
        window.showModal();
        const text = window.querySelector("textarea");
        if (text) {
            text.focus();
            text.setSelectionRange(0, 0);
            text.scrollTop = 0;
        } else {
            window.querySelector(".default").focus();
        }
    }

    function end() {
        closeMenus();
        program = null;
        // A restart begins as the program always does, with no inputs kept.
        history.replaceState(history.state, "", addressWithout());
        keptAddress = "";
        frm1.remove();
        const ended = byId("ended-template").content.firstElementChild.cloneNode(true);
        main.append(ended);
        ended.querySelector("button").addEventListener("click", () => {
            ended.remove();
            frm1 = pristineWindow.cloneNode(true);
            main.append(frm1);
            start();
        });
        ended.querySelector("button").focus();
        document.documentElement.dataset.state = "ended";
    }

    function run(action, command) {
        closeMenus();
        if (action === "model") {
            call("command", command);
            mirror({ announce: true });
        } else if (action === "exit") {
            end();
        } else {
            openWindow(action);
        }
    }

    // Typed or edited text, as the box now holds it.
    function forwardText(box) {
        if (box.dataset.digit) {
            callWithText("set_input_text", [Number(box.dataset.digit)], box.value);
        } else {
            callWithText("set_result_text", [Number(box.dataset.box)], box.value);
        }
        mirror();
    }

    // A text that arrives in one piece, in place of `start`..`end`: the model
    // takes it as its rule makes it, or refuses it, and the box shows the model.
    function insertWhole(box, text, start, end) {
        const kept = box.value.length - (end - start);
        const taken = callWithText("insert_input_text", [Number(box.dataset.digit), start, end], text);
        mirror();
        if (taken) {
            const caret = start + (box.value.length - kept);
            box.setSelectionRange(caret, caret);
        } else {
            signRefused(box);
        }
    }

    // Where the desktop beeps at a refused text, the box's edge flashes briefly.
    function signRefused(box) {
        box.classList.remove("refused");
        void box.offsetWidth; // a second refusal flashes again
        box.classList.add("refused");
        box.addEventListener("animationend", () => box.classList.remove("refused"), { once: true });
    }

    const isInputBox = (element) => element instanceof HTMLInputElement && element.dataset.digit !== undefined && frm1.contains(element);
    const isTextBox = (element) => element instanceof HTMLInputElement && element.type === "text" && frm1.contains(element);

    document.addEventListener("beforeinput", (event) => {
        const box = event.target;
        if (program && isTextBox(box) && event.inputType === "deleteByDrag") {
            event.preventDefault();
            return;
        }
        if (!program || !isInputBox(box)) return;
        const characters = [...(event.data ?? "")];
        if (event.inputType === "insertText" && characters.length === 1) {
            // A typed character goes in as the browser puts it, or not at all.
            if (!call("passes_filter", characters[0].codePointAt(0))) event.preventDefault();
        } else if (event.inputType === "insertText") {
            event.preventDefault();
            insertWhole(box, event.data ?? "", box.selectionStart, box.selectionEnd);
        } else if (kInsertedWhole.has(event.inputType)) {
            event.preventDefault();
            insertWhole(box, event.dataTransfer?.getData("text/plain") ?? event.data ?? "", box.selectionStart, box.selectionEnd);
        }
    });

    // Deletions and edits of the result boxes arrive here.
    document.addEventListener("input", (event) => {
        if (program && !event.isComposing && isTextBox(event.target)) forwardText(event.target);
    });

    // What an input method composes is shown while it is composed, then judged
    // whole, as a paste is.
    document.addEventListener("compositionstart", (event) => {
        const box = event.target;
        if (program && isInputBox(box)) composition = { box, value: box.value, start: box.selectionStart, end: box.selectionEnd };
    });
    document.addEventListener("compositionend", (event) => {
        if (!program || composition?.box !== event.target) return;
        const { box, value, start, end } = composition;
        composition = null;
        box.value = value;
        insertWhole(box, event.data ?? "", start, end);
    });

    document.addEventListener("change", (event) => {
        const target = event.target;
        if (!program || !frm1.contains(target)) return;
        if (target.type === "checkbox") {
            call("set_box", Number(target.dataset.digit), target.checked ? 1 : 0);
            mirror();
        } else if (target.type === "radio") {
            call("choose_unit", target.dataset.side === "output" ? 1 : 0, Number(target.dataset.digit), Number(target.dataset.item));
            mirror();
        }
    });

    document.addEventListener("click", (event) => {
        if (!program || !frm1.contains(event.target)) return;
        const opener = event.target.closest("[aria-haspopup]");
        if (opener) {
            toggleMenu(opener);
            return;
        }
        const target = event.target.closest("[data-action]");
        if (target) run(target.dataset.action, Number(target.dataset.command));
    });

    document.addEventListener("pointerdown", (event) => {
        if (program && !event.target.closest?.(".menubar")) closeMenus();
    });

    // ---- The menu bar: Alt and a letter, then a letter in the open menu;
    // Alt alone or F10 highlights the bar, the arrows walk it, as on a desktop.

    const accessLetter = (event) => (/^Key[A-Z]$/.test(event.code) ? event.code.slice(3) : "");
    const openMenu = () => frm1.querySelector(".menubar .items:not([hidden])");
    const menuBar = () => frm1.querySelector(".menubar");
    // The bar's own entries, left to right: items that act at once and menus.
    const barEntries = () => [...frm1.querySelectorAll(".menubar > .menuitem, .menubar > .menu > .menuitem")];
    const barHasFocus = () => menuBar().contains(document.activeElement);

    // Where the focus was before a menu took it, to go back to when it closes.
    let focusBeforeMenu = null;
    // Whether the arrows open the menus they reach: once a menu has been
    // open, walking the bar keeps them open, as on a desktop.
    let barDropped = false;

    function hideMenus() {
        for (const items of frm1.querySelectorAll(".menubar .items")) {
            items.hidden = true;
            byId(items.getAttribute("aria-labelledby")).setAttribute("aria-expanded", "false");
        }
    }

    function closeMenus() {
        if (!program) return;
        hideMenus();
        if (focusBeforeMenu && barHasFocus()) {
            focusBeforeMenu.focus();
        }
        focusBeforeMenu = null;
        barDropped = false;
    }

    function rememberFocus() {
        if (!focusBeforeMenu && !barHasFocus()) focusBeforeMenu = document.activeElement;
    }

    // The bar highlights `entry`, with no menu open.
    function highlightInBar(entry) {
        rememberFocus();
        hideMenus();
        entry.focus();
    }

    function showMenu(opener, focusFirst) {
        rememberFocus();
        hideMenus();
        const items = byId(opener.getAttribute("aria-controls"));
        items.hidden = false;
        opener.setAttribute("aria-expanded", "true");
        if (focusFirst) items.querySelector("[role=menuitem]").focus();
        else if (barHasFocus()) opener.focus();
    }

    function toggleMenu(opener, focusFirst = false) {
        if (byId(opener.getAttribute("aria-controls")).hidden) showMenu(opener, focusFirst);
        else closeMenus();
    }

    // The entry `step` places along the bar from `entry`: a menu opens with its
    // first item, an item that acts at once is only highlighted.
    function moveAlongBar(entry, step) {
        const entries = barEntries();
        const next = entries[(entries.indexOf(entry) + step + entries.length) % entries.length];
        if (next.hasAttribute("aria-haspopup")) showMenu(next, true);
        else highlightInBar(next);
        barDropped = true;
    }

    function menuKey(event, items) {
        const entries = [...items.querySelectorAll("[role=menuitem]")];
        const at = entries.indexOf(document.activeElement);
        const opener = byId(items.getAttribute("aria-labelledby"));
        if (event.key === "Escape") {
            highlightInBar(opener);
            barDropped = false;
        } else if (event.key === "Tab") {
            closeMenus();
        } else if (event.key === "ArrowDown" || event.key === "ArrowUp") {
            const step = event.key === "ArrowDown" ? 1 : -1;
            entries[(at + step + entries.length) % entries.length].focus();
        } else if (event.key === "ArrowLeft" || event.key === "ArrowRight") {
            moveAlongBar(opener, event.key === "ArrowRight" ? 1 : -1);
        } else if (event.key === "Enter" && at >= 0) {
            entries[at].click();
        } else if (accessLetter(event) && !event.altKey) {
            items.querySelector(`[data-key="${accessLetter(event)}"]`)?.click();
        } else if (event.altKey && accessLetter(event)) {
            hideMenus();
            barKey(event);
            return;
        } else {
            return;
        }
        event.preventDefault();
    }

    // Keys while the bar is highlighted and no menu is open.
    function barModeKey(event) {
        const entry = document.activeElement;
        if (event.key === "ArrowLeft" || event.key === "ArrowRight") {
            const step = event.key === "ArrowRight" ? 1 : -1;
            const entries = barEntries();
            if (barDropped) moveAlongBar(entry, step);
            else highlightInBar(entries[(entries.indexOf(entry) + step + entries.length) % entries.length]);
        } else if (event.key === "Enter" || event.key === " " || (event.key === "ArrowDown" && entry.hasAttribute("aria-haspopup"))) {
            if (entry.hasAttribute("aria-haspopup")) showMenu(entry, true);
            else entry.click();
        } else if (accessLetter(event)) {
            barKey(event);
        } else if (event.key === "Escape" || event.key === "Tab" || event.key === "F10") {
            closeMenus();
        } else if (event.key === "Alt") {
            return;
        }
        event.preventDefault();
    }

    function barKey(event) {
        const entry = frm1.querySelector(`.menubar > [data-key="${accessLetter(event)}"], .menubar > .menu > [data-key="${accessLetter(event)}"]`);
        if (!entry) return;
        event.preventDefault();
        if (entry.hasAttribute("aria-haspopup")) {
            toggleMenu(entry, true);
        } else {
            entry.click();
        }
    }

    // Alt pressed and let go with no other key between: into the bar, or out of it.
    function toggleBar() {
        if (openMenu() || barHasFocus()) closeMenus();
        else highlightInBar(barEntries()[0]);
    }

    // A click on the bar leaves the focus where it was, to go back to.
    document.addEventListener("mousedown", (event) => {
        if (program && event.target.closest?.(".menubar")) event.preventDefault();
    });

    // With a menu open, pointing at another entry of the bar opens that one.
    document.addEventListener("pointerover", (event) => {
        const entry = program && event.target.closest?.(".menubar > .menuitem, .menubar > .menu > .menuitem");
        if (!entry || !openMenu() || entry.getAttribute("aria-expanded") === "true") return;
        if (entry.hasAttribute("aria-haspopup")) showMenu(entry, false);
        else highlightInBar(entry);
    });

    // ---- Keys of the window: Tab in the window's own order, Enter presses the default button.

    function tabStops() {
        return frm1.dataset.tabOrder
            .split(" ")
            .map(byId)
            .filter((control) => control && !control.disabled && !control.hidden);
    }

    function moveFocus(step) {
        const stops = tabStops();
        const at = stops.indexOf(document.activeElement);
        const next = at < 0 ? (step > 0 ? 0 : stops.length - 1) : (at + step + stops.length) % stops.length;
        stops[next]?.focus();
    }

    let altAlone = false;

    document.addEventListener("keydown", (event) => {
        altAlone = event.key === "Alt" && !event.repeat;
        // A key that an input method takes (the Enter that commits a
        // composition, say) is the input method's, not the window's.
        if (event.isComposing || event.keyCode === 229) return;
        if (!program || openDialog() || (!frm1.contains(event.target) && event.target !== document.body)) return;
        const items = openMenu();
        const plain = !event.ctrlKey && !event.metaKey && !event.shiftKey;
        if (selectResultPanel(event)) {
            return;
        } else if (items) {
            menuKey(event, items);
        } else if (barHasFocus()) {
            barModeKey(event);
        } else if (event.key === "F10" && plain && !event.altKey) {
            event.preventDefault();
            toggleBar();
        } else if (event.altKey && !event.ctrlKey && !event.metaKey && accessLetter(event)) {
            barKey(event);
        } else if (event.key === "Tab" && !event.ctrlKey && !event.altKey) {
            event.preventDefault();
            moveFocus(event.shiftKey ? -1 : 1);
        } else if (event.key === "Enter" && !event.target.closest("button")) {
            event.preventDefault();
            frm1.querySelector(".button.default").click();
        }
    });

    document.addEventListener("keyup", (event) => {
        if (event.key !== "Alt" || !altAlone) return;
        altAlone = false;
        if (!program || openDialog() || (!frm1.contains(event.target) && event.target !== document.body)) return;
        event.preventDefault();
        toggleBar();
    });

    // ---- Copying the result: the panel as velmora-calc writes it, after the
    // command line that calculates it, and as a table a spreadsheet takes.

    // Ctrl+A in the result panel selects the panel, not the text of one box.
    function selectResultPanel(event) {
        const panel = byId("fra3");
        if (!(event.ctrlKey || event.metaKey) || event.altKey || event.shiftKey || event.code !== "KeyA" || !panel.contains(document.activeElement)) return false;
        event.preventDefault();
        getSelection().selectAllChildren(panel);
        return true;
    }

    // A selection of the page that takes in the result panel copies the panel;
    // characters selected inside one box are copied as they are.
    document.addEventListener("copy", (event) => {
        const selection = getSelection();
        if (!program || openDialog() || selection.isCollapsed || !selection.getRangeAt(0).intersectsNode(byId("fra3"))) return;
        const copied = readJson(call("copied_result"));
        if (copied.text === undefined) return;
        event.clipboardData.setData("text/plain", copied.text);
        event.clipboardData.setData("text/html", copied.html);
        event.preventDefault();
    });

    // Every drag is a copy, as on the desktop: a drop puts a copy in, and
    // takes nothing from where the text came, whether it is taken or refused.
    document.addEventListener("dragstart", (event) => {
        if (program && frm1.contains(event.target) && event.dataTransfer) event.dataTransfer.effectAllowed = "copy";
    });

    // The window is on the screen already (this script runs only then).
    start();
})();
