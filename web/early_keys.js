// Runs as soon as the document is parsed, long before the program has
// started: every key typed meanwhile is kept, in order, for the program to
// take once it runs. Without this the first keys would go nowhere (the window
// takes no input yet) and the rest into a box: "150" would become "50".
(() => {
    "use strict";
    // Keys that edit a box, move the focus or work the window; any other key
    // (with Ctrl, a function key) stays the browser's.
    const kWindowKeys = new Set(["Tab", "Enter", "Escape", "Backspace", "Delete", "ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", "Home", "End", "F10"]);
    const kept = [];
    const keep = (event) => {
        if (event.ctrlKey || event.metaKey || event.isComposing) return;
        if ([...event.key].length !== 1 && !kWindowKeys.has(event.key)) return;
        event.preventDefault();
        kept.push({ key: event.key, code: event.code, altKey: event.altKey, shiftKey: event.shiftKey });
    };
    window.addEventListener("keydown", keep, true);
    // Hands the kept keys over once, and keeps no more.
    window.velmoraEarlyKeys = () => {
        window.removeEventListener("keydown", keep, true);
        window.velmoraEarlyKeys = () => [];
        return kept.splice(0);
    };
})();
