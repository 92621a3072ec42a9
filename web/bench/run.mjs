// The page's sizes and speed, in one run: the site's gzip size with one
// language (English: no texts or names files), the wasm's, and first paint
// in headless Chromium beside a static page that shows the same picture,
// both served the same way from 127.0.0.1, the cache off; the median of
// several loads each. Prints a table; exits 1 when a budget is exceeded.
// Usage: node web/bench/run.mjs BUILD_DIR
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, relative, resolve } from "node:path";
import { gzipSync } from "node:zlib";
import puppeteer from "puppeteer-core";
import { serve } from "../tests/server.mjs";

const site = join(resolve(process.argv[2] ?? "build-web"), "site");
const Loads = 15;

function files(dir) {
    return readdirSync(dir).flatMap((name) => {
        const path = join(dir, name);
        return statSync(path).isDirectory() ? files(path) : [path];
    });
}
const gzipped = (path) => gzipSync(readFileSync(path), { level: 9 }).length;

// What an English visit loads: every file but the other languages' texts
// and names, and the 1x and 2x pictures both (a browser takes one of them).
const english = files(site).filter((p) => !/^(texts|names)\//.test(relative(site, p)) || /languages\.json$/.test(p));
const oneLanguage = english.reduce((sum, p) => sum + gzipped(p), 0);
// With German: its texts and names, and the scene strip under them.
const german = ["texts/de.json", "names/de.png", "names/de@2x.png", "names/scene.png", "names/scene@2x.png"].reduce(
    (sum, p) => sum + gzipped(join(site, p)),
    oneLanguage,
);
const wasm = gzipped(join(site, "plenora_model.wasm"));
const loader = gzipped(join(site, "plenora_model.js"));

// The static page: the same picture, the same way.
const still = mkdtempSync(join(tmpdir(), "plenora-still-"));
cpSync(join(site, "main.jpg"), join(still, "main.jpg"));
cpSync(join(site, "main@2x.jpg"), join(still, "main@2x.jpg"));
writeFileSync(
    join(still, "index.html"),
    '<!doctype html><html><head><meta charset="utf-8"><meta name="viewport" content="width=device-width"><title>Plenora</title></head>' +
        '<body style="margin:0;background:#000"><img src="main.jpg" srcset="main.jpg 1x, main@2x.jpg 2x" width="500" height="400" alt=""></body></html>',
);

const browser = await puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    args: process.getuid?.() === 0 ? ["--no-sandbox"] : [],
});

async function paints(root, ready) {
    const server = await serve(root);
    const firsts = [];
    const readies = [];
    for (let i = 0; i < Loads; ++i) {
        const ctx = await browser.createBrowserContext();
        const page = await ctx.newPage();
        await page.setCacheEnabled(false);
        await page.setViewport({ width: 1280, height: 800 });
        await page.goto(server.url, { waitUntil: "load" });
        if (ready) await page.waitForSelector(ready);
        const now = await page.evaluate(() => performance.now());
        // The entry comes once the frame is presented, maybe after the load.
        const paint = await page.evaluate(
            () =>
                new Promise((done) => {
                    new PerformanceObserver((list) => {
                        const entry = list.getEntriesByName("first-contentful-paint")[0];
                        if (entry) done(entry.startTime);
                    }).observe({ type: "paint", buffered: true });
                }),
        );
        const t = { paint, now };
        firsts.push(t.paint);
        readies.push(t.now);
        await ctx.close();
    }
    await server.close();
    const median = (xs) => xs.sort((a, b) => a - b)[Math.floor(xs.length / 2)];
    return { paint: median(firsts), ready: median(readies) };
}

// A keystroke in Earth's field until the next frame, which shows all ten texts.
async function keystroke() {
    const server = await serve(site);
    const page = await browser.newPage();
    await page.goto(server.url, { waitUntil: "load" });
    await page.waitForSelector("body[data-ready]");
    await page.focus("#earthWeight");
    // Timed from the key's own event, so the driver's latency is left out.
    await page.evaluate(() => {
        document.addEventListener("keydown", (e) => (globalThis.keyAt = e.timeStamp), true);
    });
    const times = [];
    for (let i = 0; i < 30; ++i) {
        await page.keyboard.type(String(i % 10));
        times.push(
            await page.evaluate(
                () => new Promise((r) => requestAnimationFrame(() => r(performance.now() - globalThis.keyAt))),
            ),
        );
    }
    await page.close();
    await server.close();
    return times.sort((a, b) => a - b)[Math.floor(times.length / 2)];
}

const stillTimes = await paints(still);
const pageTimes = await paints(site, "body[data-ready]");
const key = await keystroke();
await browser.close();
rmSync(still, { recursive: true, force: true });

const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
const ms = (n) => `${n.toFixed(0)} ms`;
const rows = [
    ["site, English, gzip", kb(oneLanguage), "<= 400 KB", oneLanguage <= 400 * 1024],
    ["site, German, gzip", kb(german), "<= 400 KB", german <= 400 * 1024],
    ["model wasm, gzip", kb(wasm), "<= 100 KB", wasm <= 100 * 1024],
    ["model loader js, gzip", kb(loader), "", true],
    ["static page first paint", ms(stillTimes.paint), "", true],
    [
        "page first paint",
        ms(pageTimes.paint),
        `<= ${ms(1.5 * stillTimes.paint)}`,
        pageTimes.paint <= 1.5 * stillTimes.paint,
    ],
    ["page ready (model, fields, texts)", ms(pageTimes.ready), "", true],
    ["keystroke to the next frame", ms(key), "", true],
];
for (const [what, value, budget, ok] of rows)
    console.log(`${what.padEnd(36)} ${value.padStart(10)}  ${budget.padEnd(10)} ${ok ? "" : "OVER"}`);
const over = rows.filter((r) => !r[3]).length;
console.log(over ? `\n${over} over budget` : "\nall within budget");
process.exit(over ? 1 : 0);
