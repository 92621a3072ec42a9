// The page's JavaScript (web/ and its browser layer in platform/browser/),
// its tests and its bench: the recommended rules, in the browser (the page,
// the service worker) or in node (the tests and the bench). Run from the
// project's folder with --config, so the paths are the project's.
import js from "@eslint/js";
import globals from "globals";

export default [
    { ...js.configs.recommended, files: ["web/**/*.{js,mjs}", "platform/browser/**/*.js"] },
    {
        files: ["web/page/**/*.js", "platform/browser/**/*.js"],
        languageOptions: { globals: { ...globals.browser } },
    },
    {
        files: ["web/page/sw.js"],
        languageOptions: { globals: { ...globals.serviceworker, SITE_FILES: "readonly" } },
    },
    {
        // Node, and the page's own globals in the functions they run there.
        files: ["web/tests/**/*.mjs", "web/bench/**/*.mjs", "web/eslint.config.js"],
        languageOptions: { globals: { ...globals.node, ...globals.browser } },
    },
    { ignores: ["web/node_modules/**"] },
];
