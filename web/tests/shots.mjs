// Screenshots of the page for a look by eye: node web/tests/shots.mjs BUILD_DIR OUT_DIR
import { mkdirSync } from "node:fs";
import { join, resolve } from "node:path";
import puppeteer from "puppeteer-core";
import { serve } from "./server.mjs";

const site = join(resolve(process.argv[2] ?? "build-web"), "site");
const out = resolve(process.argv[3] ?? "build-web/shots");
mkdirSync(out, { recursive: true });
const server = await serve(site);
const browser = await puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    args: process.getuid?.() === 0 ? ["--no-sandbox"] : [],
});
const views = {
    desktop: { width: 1280, height: 800 },
    phone: { width: 360, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 2 },
    tablet: { width: 1024, height: 768, isMobile: true, hasTouch: true, deviceScaleFactor: 2 },
};
for (const [language, wanted] of [
    ["en", ["en-US"]],
    ["ar", ["ar"]],
]) {
    for (const [name, viewport] of Object.entries(views)) {
        const ctx = await browser.createBrowserContext();
        const page = await ctx.newPage();
        await page.setViewport(viewport);
        await page.evaluateOnNewDocument((w) => {
            Object.defineProperty(navigator, "languages", { get: () => w });
        }, wanted);
        await page.goto(server.url, { waitUntil: "load" });
        await page.waitForSelector("body[data-ready]");
        await page.focus("#earthWeight");
        await page.$eval("#earthWeight", (e) => e.select());
        await page.keyboard.type("60");
        await new Promise((r) => setTimeout(r, 300));
        await page.screenshot({ path: join(out, `${name}-${language}.png`), fullPage: true });
        if (name === "desktop") {
            await page.click("#adjustButton");
            await page.screenshot({ path: join(out, `${name}-${language}-adjust.png`) });
            await page.keyboard.press("Escape");
            await page.click("#aboutButton");
            await page.screenshot({ path: join(out, `${name}-${language}-about.png`) });
        }
        await ctx.close();
    }
}
await browser.close();
await server.close();
