// The page's tests: the site served on 127.0.0.1 and driven in Debian's
// headless Chromium. Prints one line per test and a summary; exits 1 when
// any test fails.
// Usage: node web/tests/run.mjs BUILD_DIR   (the site is BUILD_DIR/site)
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import puppeteer from "puppeteer-core";
import { serve } from "./server.mjs";

const build = resolve(process.argv[2] ?? "build-web");
const site = join(build, "site");
const here = new URL(".", import.meta.url).pathname;
const table = JSON.parse(readFileSync(join(here, "../../tests/tables/weight_field.json"), "utf8"));
const scratch = mkdtempSync(join(tmpdir(), "plenora-web-"));

// The desktop's texts for 100,000 actions of the fuzz generator.
const ReferenceCount = 100000;
const reference = join(scratch, "reference.json");
writeFileSync(
    reference,
    execFileSync(join(build, "reference/web_reference"), [String(ReferenceCount), "35"], { maxBuffer: 1 << 30 }),
);

const Tags = {
    sun: 1,
    mercury: 2,
    venus: 3,
    earth: 4,
    moon: 5,
    mars: 6,
    jupiter: 7,
    saturn: 8,
    uranus: 9,
    neptune: 10,
    pluto: 11,
};
const Fields = Object.keys(Tags);

class Failure extends Error {}
function expect(actual, expected, what) {
    const a = JSON.stringify(actual);
    const e = JSON.stringify(expected);
    if (a !== e) throw new Failure(`${what}: ${a}, expected ${e}`);
}

let server = await serve(site, { "/reference.json": reference });
const browser = await puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    args: process.getuid?.() === 0 ? ["--no-sandbox"] : [],
});

// puppeteer-core 23 with this Chromium now and then fails to make a context
// or a page with "Session with given id not found" (a session it had attached
// to is gone): made once more, it is there.
async function again(make) {
    try {
        return await make();
    } catch (e) {
        if (!/Session with given id not found/.test(e.message)) throw e;
        return make();
    }
}

// A page in a context of its own (its own storage), in the languages given.
async function openPage({ languages = ["en-US", "en"], viewport = { width: 1280, height: 800 }, context } = {}) {
    const ctx = context ?? (await again(() => browser.createBrowserContext()));
    const page = await again(() => ctx.newPage());
    await page.setViewport(viewport);
    // Headless Chromium ignores --lang: the page reads navigator.languages.
    await page.evaluateOnNewDocument((wanted) => {
        Object.defineProperty(navigator, "languages", { get: () => wanted });
        Object.defineProperty(navigator, "language", { get: () => wanted[0] });
    }, languages);
    await page.goto(server.url, { waitUntil: "load" });
    await page.waitForSelector("body[data-ready]");
    return { page, ctx };
}

const text = (page, field) => page.$eval(`#${field}Weight`, (e) => e.value);
const allTexts = (page) => Promise.all(Fields.map((f) => text(page, f)));

async function typeInto(page, field, keys, { before = null, selected = false } = {}) {
    const selector = `#${field}Weight`;
    await page.focus(selector);
    await page.$eval(
        selector,
        (e, b, s) => {
            if (b !== null) e.value = b;
            if (s) e.select();
            else e.setSelectionRange(e.value.length, e.value.length);
        },
        before,
        selected,
    );
    const named = { "\b": "Backspace", "\r": "Enter", "\x1b": "Escape" };
    for (const ch of keys) {
        if (named[ch]) await page.keyboard.press(named[ch]);
        else await page.keyboard.type(ch);
    }
}

async function adjust(page, values) {
    await page.click("#adjustButton");
    for (const [field, value] of Object.entries(values)) {
        await page.$eval(`#${field}RelativeWeight`, (e) => (e.value = ""));
        await page.type(`#${field}RelativeWeight`, value);
    }
    await page.click("#okButton");
}

// The table's cases keep nothing in storage: one context serves them all.
let tableContext = null;
async function openTablePage() {
    tableContext ??= await again(() => browser.createBrowserContext());
    const { page } = await openPage({ context: tableContext });
    return { page, ctx: { close: () => page.close() } };
}

const tests = [];
const test = (name, body) => tests.push({ name, body });

for (const c of table.typing)
    test(`typing ${c.name}`, async () => {
        const { page, ctx } = await openTablePage();
        // Each tone the page plays for a refused character, counted.
        await page.evaluate(() => {
            window.tonesPlayed = 0;
            const make = AudioContext.prototype.createOscillator;
            AudioContext.prototype.createOscillator = function () {
                window.tonesPlayed += 1;
                return make.call(this);
            };
        });
        await typeInto(page, "moon", c.keys, { before: c.before, selected: c.selected });
        expect(await text(page, "moon"), c.after, "the Moon field");
        expect(await page.evaluate(() => window.tonesPlayed), c.beeps, "the tones for refused characters");
        await ctx.close();
    });

for (const c of table.stepping)
    test(`stepping ${c.name}`, async () => {
        const { page, ctx } = await openTablePage();
        await page.focus("#moonWeight");
        await page.$eval("#moonWeight", (e, b) => (e.value = b), c.before);
        if (c.modifier) await page.keyboard.down(c.modifier);
        await page.keyboard.press(`Arrow${c.key}`);
        if (c.modifier) await page.keyboard.up(c.modifier);
        expect(await text(page, "moon"), c.after, "the Moon field");
        await ctx.close();
    });

for (const c of table.passes)
    test(`pass ${c.name}`, async () => {
        const { page, ctx } = await openTablePage();
        await typeInto(page, Fields[c.tag - 1], c.typed, { selected: true });
        expect(await allTexts(page), c.after, "every field");
        await ctx.close();
    });

test("an input method's text counts once committed, filtered as typing is", async () => {
    const { page, ctx } = await openPage();
    await page.focus("#earthWeight");
    await page.$eval("#earthWeight", (e) => e.select());
    const session = await page.createCDPSession();
    await session.send("Input.imeSetComposition", { text: "6a", selectionStart: 2, selectionEnd: 2 });
    expect(await text(page, "sun"), "0.0", "the Sun while composing");
    await session.send("Input.insertText", { text: "6a0x" });
    expect(await text(page, "earth"), "60", "Earth after the commit");
    expect(await text(page, "sun"), "1624.3", "the Sun after the commit");
    await ctx.close();
});

test("the spin buttons step by 0.1 and every other field follows", async () => {
    const { page, ctx } = await openPage();
    // The two halves of one square: the upper left steps up, the lower right down.
    const square = await (await page.$("#earthWeight + .steps")).boundingBox();
    const at = (fraction) => [square.x + square.width * fraction, square.y + square.height * fraction];
    await page.mouse.click(...at(0.25));
    await page.mouse.click(...at(0.25));
    expect(await text(page, "earth"), "0.2", "Earth after two steps up");
    expect(await text(page, "jupiter"), "0.5", "Jupiter");
    await page.mouse.click(...at(0.75));
    expect(await text(page, "earth"), "0.1", "Earth after a step down");
    // A click with no pointer, as a screen reader's press makes, steps once.
    await page.$eval("#earthWeight + .steps .down", (b) => b.click());
    expect(await text(page, "earth"), "0.0", "Earth after a screen reader's step down");
    // The right button steps nothing.
    await page.mouse.click(...at(0.25), { button: "right" });
    expect(await text(page, "earth"), "0.0", "Earth after a right click");
    await ctx.close();
});

test(`${ReferenceCount} actions of the fuzz generator show the desktop's texts`, async () => {
    const { page, ctx } = await openPage();
    const result = await page.evaluate(async () => {
        const cases = await (await fetch("/reference.json")).json();
        const model = globalThis.plenora.model;
        const lower = (s) => s.toLowerCase();
        let fields = [];
        const differences = [];
        cases.forEach((c, i) => {
            if (i % 16 === 0) fields = Array(11).fill("0.0");
            let shown = [];
            let failure;
            let pass = true;
            if (c.step !== undefined) {
                const s = model.stepped(fields[c.tag - 1], c.step);
                if (s.failure) failure = s.failure.message;
                pass = !s.failure && lower(s.text) !== lower(fields[c.tag - 1]);
                fields[c.tag - 1] = s.text;
            } else {
                fields[c.tag - 1] = c.type;
            }
            if (pass) {
                const o = model.changed(c.tag, fields[c.tag - 1], fields[3]);
                shown = o.shown.map((x) => [x.tag, x.text]);
                for (const [tag, t] of shown) fields[tag - 1] = t;
                if (o.failure) failure = o.failure.message;
            }
            const got = JSON.stringify({ shown, failure });
            const want = JSON.stringify({ shown: c.shown, failure: c.failure });
            if (got !== want && differences.length < 5) differences.push({ i, c, got });
        });
        return { count: cases.length, differences };
    });
    expect(result.count, ReferenceCount, "actions replayed");
    expect(result.differences, [], "differences from the desktop");
    await ctx.close();
});

test("a value saved in the adjust panel is used at once and after a reload", async () => {
    const { page, ctx } = await openPage();
    await adjust(page, { moon: "0.2" });
    expect(await page.$eval("#adjustPanel", (e) => e.hidden), true, "the panel closes on OK");
    await typeInto(page, "earth", "60", { selected: true });
    expect(await text(page, "moon"), "12.0", "the Moon at 0.2");
    await page.reload({ waitUntil: "load" });
    await page.waitForSelector("body[data-ready]");
    await typeInto(page, "earth", "60", { selected: true });
    expect(await text(page, "moon"), "12.0", "the Moon after a reload");
    await page.click("#adjustButton");
    expect(await page.$eval("#moonRelativeWeight", (e) => e.value), "0.2", "the panel shows the saved value");
    await ctx.close();
});

// The relative weight field's rules: the text before, the caret's place
// (or the whole text selected), the keys typed, the text after.
const weightTyping = [
    { name: "minus_in_first_place", before: "0.166", at: 0, keys: "-", after: "-0.166" },
    { name: "no_digit_before_a_leading_minus", before: "-1", at: 0, keys: "5", after: "-1" },
    { name: "one_minus_only_in_first_place", before: "12", at: 1, keys: "-", after: "12" },
    { name: "one_separator", before: "1.5", at: 3, keys: ".7", after: "1.57" },
    { name: "a_selected_separator_may_be_typed_again", before: ".5", at: "all", keys: ".", after: "." },
    { name: "letters_and_blanks_refused", before: "2", at: 1, keys: "a ,e", after: "2" },
];
for (const c of weightTyping)
    test(`relative weight typing ${c.name}`, async () => {
        const { page, ctx } = await openTablePage();
        await page.click("#adjustButton");
        await page.focus("#moonRelativeWeight");
        await page.$eval(
            "#moonRelativeWeight",
            (e, b, at) => {
                e.value = b;
                if (at === "all") e.select();
                else e.setSelectionRange(at, at);
            },
            c.before,
            c.at,
        );
        await page.keyboard.type(c.keys);
        expect(await page.$eval("#moonRelativeWeight", (e) => e.value), c.after, "the Moon's relative weight");
        await ctx.close();
    });

test("reset shows the defaults and announces it", async () => {
    const { page, ctx } = await openPage();
    await adjust(page, { moon: "0.2" });
    await page.click("#adjustButton");
    await page.keyboard.down("Alt");
    await page.keyboard.press("r");
    await page.keyboard.up("Alt");
    expect(await page.$eval("#moonRelativeWeight", (e) => e.value), "0.166", "the Moon's default");
    await page.waitForFunction(() => document.getElementById("announce").textContent !== "");
    expect(
        await page.$eval("#announce", (e) => e.textContent),
        "Relative weights reset to the defaults",
        "the announcement",
    );
    await ctx.close();
});

test("a settings file opened and saved keeps the desktop's text", async () => {
    const { page, ctx } = await openPage();
    const file = join(scratch, "Plenora.ini");
    writeFileSync(file, "; a class's weights\r\n[RelativeWeights]\r\nmoon=0,5\r\n", "latin1");
    await page.click("#adjustButton");
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#openButton")]);
    await chooser.accept([file]);
    await page.waitForFunction(() => document.getElementById("moonRelativeWeight").value === "0,5");
    await page.click("#okButton");
    await typeInto(page, "earth", "60", { selected: true });
    expect(await text(page, "moon"), "30.0", "the Moon at the opened 0,5");
    // The file the page hands the browser to save, and its name.
    await page.evaluate(() => {
        const make = URL.createObjectURL;
        URL.createObjectURL = (blob) => {
            globalThis.savedBlob = blob;
            return make(blob);
        };
        HTMLAnchorElement.prototype.click = function () {
            globalThis.savedName = this.download;
        };
    });
    await page.click("#adjustButton");
    await page.$eval("#marsRelativeWeight", (e) => (e.value = "0.4"));
    await page.click("#saveButton");
    const saved = await page.evaluate(async () => ({
        name: globalThis.savedName,
        bytes: Array.from(new Uint8Array(await globalThis.savedBlob.arrayBuffer())),
    }));
    expect(saved.name, "Plenora.ini", "the file's name");
    expect(
        Buffer.from(saved.bytes).toString("latin1"),
        // The Moon's line stays where it was; the others follow at the section's end.
        "; a class's weights\r\n[RelativeWeights]\r\nmoon=0,5\r\nsun=27.072\r\nmercury=0.284\r\nvenus=0.907\r\nmars=0.4\r\njupiter=2.34\r\nsaturn=0.925\r\nuranus=0.795\r\nneptune=1.125\r\npluto=0.041\r\n",
        "the saved file",
    );
    await ctx.close();
});

test("a broken settings file gets the desktop's error and changes nothing", async () => {
    const { page, ctx } = await openPage();
    await adjust(page, { moon: "0.5" });
    const file = join(scratch, "broken.ini");
    writeFileSync(file, "[RelativeWeights]\nmoon=abc\xB5\n", "latin1");
    await page.click("#adjustButton");
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#openButton")]);
    await chooser.accept([file]);
    await page.waitForSelector("#report[open]");
    expect(
        await page.$eval("#reportMessage", (e) => e.textContent),
        "'abcµ' is not a valid floating point value.",
        "the report",
    );
    await page.click("#reportOk");
    expect(await page.$eval("#moonRelativeWeight", (e) => e.value), "0.5", "the panel keeps the value");
    await page.reload({ waitUntil: "load" });
    await page.waitForSelector("body[data-ready]");
    await typeInto(page, "earth", "60", { selected: true });
    expect(await text(page, "moon"), "30.0", "the kept weight after a reload");
    await ctx.close();
});

test("an overflow is reported in the page and the texts before it stay", async () => {
    const { page, ctx } = await openPage();
    // 1e400 is the first text typed on the way whose Earth weight no double holds.
    await typeInto(page, "moon", "1e400", { selected: true });
    await page.waitForSelector("#report[open]");
    expect(await page.$eval("#reportMessage", (e) => e.textContent), "Floating point overflow.", "the report");
    expect(await text(page, "earth"), "6.02409638554217E400", "Earth, shown before the failure");
    expect(await text(page, "sun"), "1.63084337349398E42", "the Sun, as the last whole pass (of 1e40) left it");
    await ctx.close();
});

const languageCases = [
    {
        languages: ["de-DE", "de"],
        lang: "de",
        dir: "ltr",
        adjust: "Anpassen",
        moon: "Mond: Gewicht",
        open: "Einstellungsdatei öffnen…",
    },
    { languages: ["ar-EG"], lang: "ar", dir: "rtl", adjust: "ضبط", moon: null },
    { languages: ["ja-JP"], lang: "ja", dir: "ltr", adjust: null, moon: null },
    { languages: ["pt-PT", "en"], lang: "pt-BR", dir: "ltr", adjust: null, moon: null },
    { languages: ["zh-TW", "fr"], lang: "fr", dir: "ltr", adjust: "Ajuster", moon: null },
];
for (const c of languageCases)
    test(`languages ${c.languages.join(",")} give ${c.lang}`, async () => {
        const { page, ctx } = await openPage({ languages: c.languages });
        const seen = await page.evaluate(() => ({
            lang: document.documentElement.lang,
            dir: document.documentElement.dir,
            adjust: document.getElementById("adjustButton").textContent,
            moon: document.getElementById("moonWeight").getAttribute("aria-label"),
            names: !document.getElementById("names").hidden,
            open: document.getElementById("openButton").textContent,
        }));
        expect(seen.lang, c.lang, "the language");
        expect(seen.dir, c.dir, "the direction");
        if (c.adjust) expect(seen.adjust, c.adjust, "Adjust");
        if (c.moon) expect(seen.moon, c.moon, "the Moon field's name");
        if (c.open) expect(seen.open, c.open, "the page's own text");
        expect(seen.adjust === "Adjust", false, "Adjust is translated");
        await page.waitForFunction(() => !document.getElementById("names").hidden);
        await ctx.close();
    });

test("the language choice changes the texts and is kept", async () => {
    const { page, ctx } = await openPage();
    await page.select("#language", "ja");
    await page.waitForFunction(() => document.documentElement.lang === "ja");
    const adjustJa = await page.$eval("#adjustButton", (e) => e.textContent);
    await page.reload({ waitUntil: "load" });
    await page.waitForSelector("body[data-ready]");
    expect(await page.$eval("#adjustButton", (e) => e.textContent), adjustJa, "Adjust after a reload");
    expect(adjustJa === "Adjust", false, "Adjust is translated");
    await ctx.close();
});

test("the accessibility tree names every field and spin button", async () => {
    const { page, ctx } = await openPage();
    const tree = await page.accessibility.snapshot({ interestingOnly: true });
    const nodes = [];
    const walk = (n) => {
        nodes.push(n);
        for (const c of n.children ?? []) walk(c);
    };
    walk(tree);
    const boxes = nodes.filter((n) => n.role === "textbox").map((n) => [n.name, n.value]);
    expect(
        boxes,
        ["Sun", "Mercury", "Venus", "Earth", "Moon", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"].map(
            (b) => [`${b} weight`, "0.0"],
        ),
        "the text boxes",
    );
    const buttons = nodes.filter((n) => n.role === "button").map((n) => n.name);
    expect(buttons.filter((n) => n === "Step up").length, 11, "Step up buttons");
    expect(buttons.filter((n) => n === "Step down").length, 11, "Step down buttons");
    for (const name of ["Adjust", "About"]) expect(buttons.includes(name), true, `the ${name} button`);
    await ctx.close();
});

test("the keyboard reaches every field in order and steps with Up", async () => {
    const { page, ctx } = await openPage();
    const order = [];
    for (let i = 0; i < 11; ++i) {
        await page.keyboard.press("Tab");
        order.push(await page.evaluate(() => document.activeElement.id));
    }
    expect(
        order,
        Fields.map((f) => `${f}Weight`),
        "the tab order",
    );
    await page.keyboard.press("ArrowUp");
    expect(await text(page, "pluto"), "0.1", "Pluto stepped");
    const outline = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
    expect(outline, "solid", "the focus is shown");
    await page.keyboard.down("Alt");
    await page.keyboard.press("i");
    await page.keyboard.up("Alt");
    expect(await page.$eval("#aboutPanel", (e) => e.hidden), false, "Alt+I shows the about panel");
    await page.keyboard.press("Escape");
    expect(await page.$eval("#aboutPanel", (e) => e.hidden), true, "Escape hides it");
    await ctx.close();
});

for (const viewport of [
    { width: 360, height: 640 },
    { width: 640, height: 360 },
    { width: 1024, height: 768 },
    { width: 768, height: 1024 },
])
    test(`touch at ${viewport.width}x${viewport.height}: targets at least 40 px, nothing off the side`, async () => {
        const { page, ctx } = await openPage({
            viewport: { ...viewport, isMobile: true, hasTouch: true, deviceScaleFactor: 2 },
        });
        const sizes = await page.evaluate(() =>
            [...document.querySelectorAll(".field input, .steps button, .bar button, .bar select")].map((e) => {
                const r = e.getBoundingClientRect();
                return { id: e.id || e.className, height: r.height, right: r.right };
            }),
        );
        const small = sizes.filter((s) => s.height < 40);
        expect(small, [], "targets under 40 px");
        const wide = sizes.filter((s) => s.right > viewport.width + 0.5);
        expect(wide, [], "targets past the right edge");
        expect(await page.$eval("#moonWeight", (e) => e.inputMode), "decimal", "the numeric keypad");
        await page.tap("#moonWeight + .steps .up");
        expect(await text(page, "moon"), "0.1", "the Moon after a tap on +");
        await ctx.close();
    });

test("after one visit the page works offline", async () => {
    const ctx = await browser.createBrowserContext();
    const { page } = await openPage({ context: ctx });
    await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
    });
    await page.reload({ waitUntil: "load" });
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await server.close();
    const offline = await ctx.newPage();
    await offline.goto(server.url, { waitUntil: "load" });
    await offline.waitForSelector("body[data-ready]");
    await typeInto(offline, "earth", "60", { selected: true });
    expect(await text(offline, "sun"), "1624.3", "the Sun, offline");
    await ctx.close();
    server = await serve(site, { "/reference.json": reference });
});

let failed = 0;
for (const t of tests) {
    try {
        await t.body();
        console.log(`PASS ${t.name}`);
    } catch (e) {
        failed += 1;
        console.log(`FAIL ${t.name}\n     ${e instanceof Failure ? e.message : e.stack}`);
    }
}
await browser.close();
await server.close();
rmSync(scratch, { recursive: true, force: true });
console.log(`\n${tests.length - failed} of ${tests.length} page tests passed${failed ? `, ${failed} FAILED` : ""}`);
process.exit(failed ? 1 : 0);
