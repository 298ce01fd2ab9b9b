// The order in which a screen reader walks the window: each unit group right
// after the box it belongs to (an output unit after its selection box, an
// input unit after its input box), where the layout table lists the groups
// first. The controls are placed absolutely and Tab follows the window's own
// order, so moving a group in the markup changes what is read next and
// nothing that is seen or tabbed to.
//
// Works on the element tree that build_page.mjs makes (elements with
// `attributes` and `children`), before it is written out.

export function putUnitGroupsAfterTheirBoxes(window, description) {
    const parents = new Map();
    const byId = new Map();
    const walk = (element) => {
        for (const child of element.children) {
            if (typeof child === "string") continue;
            parents.set(child, element);
            if (child.attributes.has("id")) byId.set(child.attributes.get("id"), child);
            walk(child);
        }
    };
    walk(window);
    const groups = new Map();
    for (const control of description.controls) {
        if (control.kind === "radio") groups.set(control.parent, control);
    }
    for (const [frame, { side, digit }] of groups) {
        const group = byId.get(frame);
        const box = byId.get(side === "output" ? `chk1_${digit}` : `txt2_${digit}`);
        // A check box sits in its label, which is what stands beside the group.
        const anchor = box.tag === "input" && box.attributes.get("type") === "checkbox" ? parents.get(box) : box;
        const from = parents.get(group).children;
        from.splice(from.indexOf(group), 1);
        const to = parents.get(anchor).children;
        to.splice(to.indexOf(anchor) + 1, 0, group);
        parents.set(group, parents.get(anchor));
    }
}
