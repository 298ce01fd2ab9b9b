// What a screen reader says after a calculation: the result panel as it reads
// on the screen, row by row, in a polite live region, so the user hears the
// result without walking the window to find it.
"use strict";

// eslint-disable-next-line no-unused-vars
var VelmoraAnnounce = (() => {
    // The panel's shown labels and boxes in their rows, top to bottom and left
    // to right, as the eye reads them.
    function panelText(window) {
        const panel = window.querySelector("#fra3");
        const shown = [...panel.querySelectorAll("[data-place]")].filter((element) => !element.hidden && element.tagName !== "BUTTON");
        const rows = new Map();
        for (const element of shown) {
            const text = (element.tagName === "INPUT" ? element.value : element.textContent).trim();
            if (!text) continue;
            const box = element.getBoundingClientRect();
            const row = Math.round(box.top + box.height / 2);
            const key = [...rows.keys()].find((top) => Math.abs(top - row) < 6) ?? row;
            rows.set(key, [...(rows.get(key) ?? []), { left: box.left, text }]);
        }
        return [...rows.entries()]
            .sort(([a], [b]) => a - b)
            .map(([, cells]) => cells.sort((a, b) => a.left - b.left).map((cell) => cell.text).join(" "))
            .join("\n");
    }

    // The same text twice is announced twice: the region is emptied first.
    function resultPanel(window) {
        const region = document.getElementById("announcement");
        if (!region) return;
        region.textContent = "";
        region.textContent = panelText(window);
    }

    return { resultPanel, panelText };
})();
