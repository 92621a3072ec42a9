// Where the page keeps the settings file's text: the browser's localStorage,
// which outlives a reload and a restart of the browser. The text is the
// file's bytes, one character each, as the model reads and writes them.
const Key = "Plenora.ini";

// The kept text, or null when there is none (or storage is refused, as in
// some private windows: the page then starts from the defaults).
export function keptSettings() {
    try {
        return globalThis.localStorage.getItem(Key);
    } catch {
        return null;
    }
}

// Keeps the text; false when the browser refuses it.
export function keepSettings(text) {
    try {
        globalThis.localStorage.setItem(Key, text);
        return true;
    } catch {
        return false;
    }
}

// The user's languages, most wanted first, as the browser names them.
export function userLanguages() {
    return [...(globalThis.navigator.languages ?? [globalThis.navigator.language ?? ""])];
}

// The number format's decimal separator for the user's own locale, as the
// desktop takes it from its locale: one ASCII character, else a point.
export function decimalSeparator() {
    const part = new Intl.NumberFormat(userLanguages()[0] || undefined)
        .formatToParts(1.5)
        .find((p) => p.type === "decimal");
    const c = part?.value ?? ".";
    return c.length === 1 && c > " " && c < "\x7f" ? c : ".";
}

// The language picked on the page, kept apart from the settings file: the
// desktop takes it from the system, not from Plenora.ini.
const LanguageKey = "Plenora.language";

export function pickedLanguage() {
    try {
        return globalThis.localStorage.getItem(LanguageKey);
    } catch {
        return null;
    }
}

export function pickLanguage(language) {
    try {
        globalThis.localStorage.setItem(LanguageKey, language);
    } catch {
        // Not kept: the page still shows it until it is left.
    }
}
