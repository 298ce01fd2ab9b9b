// What the page does at the program's start besides starting the model: it
// hands over the keys typed while it started, or says why it cannot start.
"use strict";

// eslint-disable-next-line no-unused-vars
var VelmoraStart = (() => {
    // Each kept key goes where the focus is now, as the key itself would have
    // gone: the window's handlers see it first, and what they leave to the
    // browser (a character, Backspace, a caret move) is done here as the
    // browser does it, through the same input events.
    function replayEarlyKeys() {
        for (const key of window.velmoraEarlyKeys?.() ?? []) {
            const target = document.activeElement ?? document.body;
            const event = new KeyboardEvent("keydown", { ...key, bubbles: true, cancelable: true });
            if (target.dispatchEvent(event)) actAsTheBrowser(target, key);
        }
    }

    function actAsTheBrowser(target, { key, shiftKey }) {
        if (target instanceof HTMLInputElement && target.type === "text") {
            const caret = { ArrowLeft: target.selectionStart - 1, ArrowRight: target.selectionEnd + 1, Home: 0, End: target.value.length }[key];
            if ([...key].length === 1) document.execCommand("insertText", false, key);
            else if (key === "Backspace") document.execCommand("delete");
            else if (key === "Delete") document.execCommand("forwardDelete");
            else if (caret !== undefined) {
                const at = Math.max(0, Math.min(caret, target.value.length));
                target.setSelectionRange(at, at);
            }
        } else if ((key === " " || key === "Enter") && (target instanceof HTMLButtonElement || target.type === "checkbox" || target.type === "radio")) {
            if (key === " " || target instanceof HTMLButtonElement) target.click();
        } else if (key === "Tab") {
            // Outside the window's own order (a dialog's buttons) Tab is the browser's.
            const stops = [...document.querySelectorAll("dialog[open] button, dialog[open] textarea")];
            const at = stops.indexOf(target);
            if (stops.length > 0) stops[(at + (shiftKey ? -1 : 1) + stops.length) % stops.length].focus();
        }
    }

    // The window stays drawn; above it the page says, in both languages, that
    // the program cannot start in this browser and why.
    function cannotStart() {
        window.velmoraEarlyKeys?.();
        document.getElementById("cannot-start").hidden = false;
        document.documentElement.dataset.state = "cannot-start";
    }

    return { replayEarlyKeys, cannotStart };
})();
