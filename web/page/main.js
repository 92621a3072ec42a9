// The page: the picture with a weight field under each body's name, the
// adjust and about panels and the error report, over the program's model.
import * as storage from "./storage.js";
import { chooseLanguage, fill, isRightToLeft, languageName, loadTexts, tr } from "./texts.js";
import { drawNames } from "./names.js";

const $ = (id) => document.getElementById(id);

// The model speaks bytes (a settings file is 8-bit): a JavaScript string of
// one character per byte. A field's text goes in as UTF-8, as the desktop
// hands it over; the model's messages come back as UTF-8.
function utf8Bytes(text) {
    return Array.from(new TextEncoder().encode(text), (b) => String.fromCharCode(b)).join("");
}
function fromUtf8Bytes(bytes) {
    return new TextDecoder().decode(Uint8Array.from(bytes, (c) => c.charCodeAt(0)));
}
// An adjust panel field's text as it is saved: a character without a
// Latin-1 code becomes "?".
function latin1(text) {
    return Array.from(text, (c) => (c.codePointAt(0) > 0xff ? "?" : c)).join("");
}

const state = {
    model: null,
    layout: [],
    fields: new Map(), // tag -> input
    language: "",
    shipped: [],
    keyboardFocus: false,
};
const EarthTag = 4;

// ---- the error report

// A value set into a translated sentence keeps its own direction among
// right-to-left words.
function isolated(value) {
    return `\u2068${value}\u2069`;
}

// As the desktop's report words a failure: a translation ends as its
// translator ended it, its values isolated; the English sentence gets the
// report's period unless it ends in punctuation of lower code.
function failureTexts(failure) {
    const text = failure.text ? fromUtf8Bytes(failure.text) : "";
    const words = text ? tr("Errors", text) : text;
    let message = fromUtf8Bytes(failure.message);
    if (words !== text) message = fill(words, isolated(fromUtf8Bytes(failure.argument)));
    else if (message !== "" && message.charCodeAt(message.length - 1) > 0x2e) message += ".";
    const detailsWords = failure.detailsText ? tr("Errors", failure.detailsText) : "";
    const details =
        detailsWords && detailsWords !== failure.detailsText
            ? fill(
                  detailsWords,
                  isolated(fromUtf8Bytes(failure.detailsFirst)),
                  isolated(fromUtf8Bytes(failure.detailsSecond)),
              )
            : fromUtf8Bytes(failure.details);
    return { message, details };
}

function report(failure) {
    const { message, details } = failureTexts(failure);
    $("reportMessage").textContent = message;
    $("reportDetailsText").textContent = details;
    $("reportDetails").hidden = details === "";
    $("reportDetails").open = false;
    const dialog = $("report");
    if (!dialog.open) dialog.showModal();
}

// ---- the weight fields

function say(text) {
    // Emptied first, so the same words said twice are heard twice.
    const region = $("announce");
    region.textContent = "";
    requestAnimationFrame(() => {
        region.textContent = text;
    });
}

function show(tag, text) {
    const input = state.fields.get(tag);
    if (input.value !== text) input.value = text;
}

// The pass the model computes for the user's change of a field: the texts
// before a failure stay shown, then the failure is reported. False after a
// failure.
function followEdit(tag) {
    const earth = state.fields.get(EarthTag).value;
    const outcome = state.model.changed(tag, utf8Bytes(state.fields.get(tag).value), utf8Bytes(earth));
    for (const shown of outcome.shown) show(shown.tag, fromUtf8Bytes(shown.text));
    if (outcome.failure) report(outcome.failure);
    return !outcome.failure;
}

// One step of the field; false after a failure.
function step(tag, direction) {
    const input = state.fields.get(tag);
    const before = input.value;
    const stepped = state.model.stepped(utf8Bytes(before), direction);
    if (stepped.failure) {
        report(stepped.failure);
        return false;
    }
    const text = fromUtf8Bytes(stepped.text);
    input.value = text;
    if (text.toLowerCase() === before.toLowerCase()) return true;
    // Told before the others follow, so a failing pass still lets a reader
    // hear what the field shows.
    say(`${input.getAttribute("aria-label")} ${text}`);
    return followEdit(tag);
}

// A held step button steps at once, again after 400 ms, then every 100 ms
// while it is held, as the desktop's spin button does; a failure ends it.
const held = { timer: 0 };

function stopHolding() {
    clearTimeout(held.timer);
    held.timer = 0;
}

function holdStep(tag, direction) {
    stopHolding();
    const again = (delay) => {
        held.timer = setTimeout(() => {
            if (step(tag, direction)) again(100);
            else stopHolding();
        }, delay);
    };
    if (step(tag, direction)) again(400);
}

// The typing filter: digits, signs and control characters always; the
// separator and the exponent letter once in the whole text, even in the part
// a selection would replace.
function acceptsTyped(current, ch, separator) {
    if (ch < " " || ch === "\x7f" || (ch >= "0" && ch <= "9") || ch === "+" || ch === "-") return true;
    if (ch === separator) return !current.includes(ch);
    if (ch === "e" || ch === "E") return !current.includes("e") && !current.includes("E");
    return false;
}

// The desktop plays the system's default sound for each refused character; a
// page has no system sound, so a short quiet tone stands in.
let sound = null;
function beep() {
    try {
        sound ??= new AudioContext();
        const tone = sound.createOscillator();
        const volume = sound.createGain();
        volume.gain.value = 0.05;
        tone.frequency.value = 660;
        tone.connect(volume).connect(sound.destination);
        tone.start();
        tone.stop(sound.currentTime + 0.08);
    } catch {
        // Where the browser plays nothing, only the sound is missing.
    }
}

function beepForRefused(typed, kept) {
    for (let refused = [...typed].length - [...kept].length; refused > 0; --refused) beep();
}

function acceptedPart(current, typed, separator) {
    let kept = "";
    for (const ch of typed) {
        // A later character of the same input sees the earlier ones in place.
        const repeats = (ch === separator && kept.includes(ch)) || ((ch === "e" || ch === "E") && /[eE]/.test(kept));
        if (acceptsTyped(current, ch, separator) && !repeats) kept += ch;
    }
    return kept;
}

function buildField(body) {
    const box = document.createElement("div");
    box.className = "field";
    box.style.left = `calc(var(--px) * ${body.left - 1})`;
    box.style.top = `calc(var(--px) * ${body.top - 1})`;
    box.style.width = `calc(var(--px) * ${body.width})`;
    box.style.zIndex = String(body.stackingRank + 1);
    const id = `${body.field}Weight`;
    const label = document.createElement("label");
    label.htmlFor = id;
    const input = document.createElement("input");
    input.id = id;
    input.type = "text";
    input.inputMode = "decimal";
    input.autocomplete = "off";
    input.spellcheck = false;
    input.value = "0.0";
    input.dataset.tag = String(body.tag);
    const steps = document.createElement("div");
    steps.className = "steps";
    const up = document.createElement("button");
    const down = document.createElement("button");
    for (const [button, cls, direction] of [
        [up, "up", 1],
        [down, "down", -1],
    ]) {
        button.type = "button";
        button.className = cls;
        // Up and Down step from the keyboard; the buttons are for pointers and
        // screen readers, as the desktop's spin button is.
        button.tabIndex = -1;
        // A pointer steps on its press (and repeats while held); a click
        // without one, as a screen reader makes, steps once.
        button.addEventListener("click", (e) => {
            if (e.detail === 0) step(body.tag, direction);
        });
        button.addEventListener("pointerdown", (e) => {
            if (e.button !== 0) return;
            e.preventDefault();
            input.focus({ preventScroll: true });
            holdStep(body.tag, direction);
        });
        for (const end of ["pointerup", "pointerleave", "pointercancel"]) button.addEventListener(end, stopHolding);
        // A long touch would open the page's context menu instead.
        button.addEventListener("contextmenu", (e) => e.preventDefault());
        steps.append(button);
    }
    const separator = state.separator;
    input.addEventListener("beforeinput", (e) => {
        if (e.inputType !== "insertText" || e.data == null) return;
        const kept = acceptedPart(input.value, e.data, separator);
        if (kept === e.data) return;
        e.preventDefault();
        beepForRefused(e.data, kept);
        if (kept) {
            input.setRangeText(kept, input.selectionStart, input.selectionEnd, "end");
            input.dispatchEvent(new Event("input", { bubbles: true }));
        }
    });
    // An input method's text counts once it is committed, filtered as typing
    // is, against the text as it was before the composition began.
    let composing = null;
    input.addEventListener("compositionstart", () => {
        composing = { value: input.value, from: input.selectionStart, to: input.selectionEnd };
    });
    input.addEventListener("compositionend", (e) => {
        const before = composing;
        composing = null;
        if (!before) return;
        const committed = e.data ?? "";
        const kept = acceptedPart(before.value, committed, separator);
        beepForRefused(committed, kept);
        if (kept !== committed) {
            input.value = before.value.slice(0, before.from) + kept + before.value.slice(before.to);
            const caret = before.from + kept.length;
            input.setSelectionRange(caret, caret);
        }
        if (input.value !== before.value) followEdit(body.tag);
    });
    input.addEventListener("input", (e) => {
        if (!e.isComposing && !composing) followEdit(body.tag);
    });
    input.addEventListener("keydown", (e) => {
        if ((e.key === "ArrowUp" || e.key === "ArrowDown") && !e.altKey && !e.metaKey) {
            e.preventDefault();
            step(body.tag, e.key === "ArrowUp" ? 1 : -1);
        }
    });
    // From the keyboard a field shows selected, ready to type over; Earth's
    // keeps the caret where it was, as its change recomputes every other body.
    input.addEventListener("focus", () => {
        if (state.keyboardFocus && body.tag !== EarthTag) input.select();
    });
    box.append(label, input, steps);
    state.fields.set(body.tag, input);
    return box;
}

// ---- the adjust panel

// A relative weight's rules, as the desktop's field keeps them: digits, one
// minus in first place and one separator. A typed character is judged
// against the text with whatever it replaces taken out, at its place.
function acceptsInWeight(rest, at, c, separator) {
    const beforeLeadingMinus = at === 0 && rest.startsWith("-");
    if (c >= "0" && c <= "9") return !beforeLeadingMinus;
    if (c === "-") return at === 0 && !rest.includes("-");
    if (c === separator) return !rest.includes(separator) && !beforeLeadingMinus;
    return false;
}

// A pasted text holds only digits, minus signs and separators, and leaves
// one minus at most, in first place, and one separator at most.
function acceptsPastedWeight(clip, result, separator) {
    if (![...clip].every((c) => (c >= "0" && c <= "9") || c === "-" || c === separator)) return false;
    const minus = [...result].filter((c) => c === "-").length;
    return minus <= 1 && (minus === 0 || result[0] === "-") && result.split(separator).length <= 2;
}

function filterWeightInput(input, e, separator) {
    const from = input.selectionStart;
    const to = input.selectionEnd;
    const rest = input.value.slice(0, from) + input.value.slice(to);
    if (e.inputType === "insertFromDrop") {
        e.preventDefault();
        return;
    }
    if (e.inputType === "insertFromPaste") {
        const clip = e.dataTransfer?.getData("text/plain") ?? e.data ?? "";
        if (acceptsPastedWeight(clip, rest.slice(0, from) + clip + rest.slice(from), separator)) return;
        // A refused paste still takes out what it was to replace.
        e.preventDefault();
        input.value = rest;
        input.setSelectionRange(from, from);
        return;
    }
    if (e.inputType !== "insertText" || e.data == null) return;
    let text = rest;
    let at = from;
    for (const c of e.data) {
        if (!acceptsInWeight(text, at, c, separator)) continue;
        text = text.slice(0, at) + c + text.slice(at);
        at += 1;
    }
    if (text === rest.slice(0, from) + e.data + rest.slice(from)) return;
    e.preventDefault();
    input.value = text;
    input.setSelectionRange(at, at);
}

const adjustInputs = new Map();

function buildAdjustRows() {
    const rows = $("rows");
    for (const body of state.layout) {
        const label = document.createElement("label");
        const input = document.createElement("input");
        input.id = `${body.field}RelativeWeight`;
        input.type = "text";
        input.inputMode = "decimal";
        input.autocomplete = "off";
        input.spellcheck = false;
        input.disabled = body.tag === EarthTag;
        input.addEventListener("beforeinput", (e) => filterWeightInput(input, e, state.separator));
        label.htmlFor = input.id;
        rows.append(label, input);
        adjustInputs.set(body.tag, { input, label });
    }
}

function fillAdjust(texts) {
    state.layout.forEach((body, i) => {
        adjustInputs.get(body.tag).input.value = texts[i];
    });
}

function openAdjust() {
    $("aboutPanel").hidden = true;
    fillAdjust(state.model.relativeWeights());
    $("adjustPanel").hidden = false;
    adjustInputs.get(1).input.focus();
}

function closeAdjust() {
    $("adjustPanel").hidden = true;
    $("adjustButton").focus();
}

function resetAdjust() {
    fillAdjust(state.layout.map((b) => b.defaultText));
    say(tr("plenora::AdjustPanel", "Relative weights reset to the defaults"));
}

function panelTexts() {
    return state.layout.map((b) => latin1(adjustInputs.get(b.tag).input.value));
}

// The panel's values saved as one change; the text then kept in storage.
function saveAdjust() {
    const failure = state.model.save(panelTexts());
    if (failure) {
        report(failure);
        return false;
    }
    storage.keepSettings(state.model.settingsText());
    return true;
}

async function openSettingsFile(file) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    let text = "";
    for (const b of bytes) text += String.fromCharCode(b);
    const failure = state.model.open(text);
    if (failure) {
        report(failure);
        return;
    }
    storage.keepSettings(state.model.settingsText());
    fillAdjust(state.model.relativeWeights());
}

function saveSettingsFile() {
    if (!saveAdjust()) return;
    const text = state.model.settingsText();
    const blob = new Blob([Uint8Array.from(text, (c) => c.charCodeAt(0))], { type: "text/plain" });
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = "Plenora.ini";
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

// ---- the about panel

function toggleAbout() {
    const panel = $("aboutPanel");
    panel.hidden = !panel.hidden;
    if (!panel.hidden) {
        $("adjustPanel").hidden = true;
        $("makerLink").focus();
        say(panel.getAttribute("aria-description"));
    }
}

// ---- texts

function applyTexts() {
    const html = document.documentElement;
    html.lang = state.language ? state.language.replace("_", "-") : "en";
    html.dir = isRightToLeft(state.language) ? "rtl" : "ltr";
    const main = "plenora::MainWindow";
    $("instructions").textContent = tr(
        main,
        "Change the weight in any solar system object's weight control \nto calculate what that weight would be on the other objects.",
    );
    $("adjustButton").textContent = tr(main, "Adjust");
    $("adjustButton").title = tr(main, "Adjust the relative weights");
    $("aboutButton").textContent = tr(main, "About");
    $("aboutButton").title = tr(main, "About Plenora");
    const panel = "plenora::AdjustPanel";
    $("prompt").textContent = tr(panel, "Specify the relative weights for each solar system object.");
    $("resetButton").textContent = tr(panel, "reset");
    $("resetButton").title = tr(panel, "Reset the relative weights to their defaults");
    $("okButton").textContent = tr(panel, "OK");
    $("reportOk").textContent = tr(panel, "OK");
    const own = state.pageTexts;
    $("openButton").textContent = tr(own.context, own.openSettingsFile);
    $("saveButton").textContent = tr(own.context, own.saveSettingsFile);
    $("reportDetailsTitle").textContent = tr(own.context, own.details);
    $("language").setAttribute("aria-label", tr(own.context, own.language));
    const spin = "plenora::DiagonalSpinButton";
    for (const body of state.layout) {
        const name = tr("Bodies", body.name);
        const input = state.fields.get(body.tag);
        input.setAttribute("aria-label", fill(tr(main, "%1 weight"), name));
        input.labels[0].textContent = name;
        const [up, down] = input.nextElementSibling.children;
        up.setAttribute("aria-label", tr(spin, "Step up"));
        up.title = tr(spin, "Raises the weight by one step");
        down.setAttribute("aria-label", tr(spin, "Step down"));
        down.title = tr(spin, "Lowers the weight by one step");
        const row = adjustInputs.get(body.tag);
        row.label.textContent = tr("Bodies", body.caption);
        row.input.setAttribute("aria-label", fill(tr(panel, "%1 relative weight"), name));
    }
    const about = "plenora::AboutPanel";
    $("aboutPanel").setAttribute("aria-label", tr(about, "About Plenora"));
    $("makerLink").title = tr(about, "Opens the maker's home page");
    $("studio").textContent = tr(about, "Software Studio");
    $("copyright").textContent = tr(about, "Copyright © Kestrova.\nAll rights reserved.");
    $("freeware").textContent = tr(about, "Freeware");
    $("credits").textContent = tr(about, "Image and Relative Weights courtesy of NASA");
    const sentences = [
        `Kestrova ${$("studio").textContent}`,
        $("freeware").textContent,
        $("copyright").textContent.replace(/\s+/g, " "),
        $("credits").textContent,
    ].map((s) => (s.endsWith(".") ? s : `${s}.`));
    $("aboutPanel").setAttribute("aria-description", sentences.join(" "));
    drawNames($("names"), state.layout, state.language);
}

async function useLanguage(language) {
    state.language = language;
    await loadTexts(language);
    applyTexts();
}

function buildLanguageChoice() {
    const select = $("language");
    for (const language of ["", ...state.shipped]) {
        const option = document.createElement("option");
        option.value = language;
        option.textContent = languageName(language);
        option.lang = language ? language.replace("_", "-") : "en";
        select.append(option);
    }
    select.value = state.language;
    select.addEventListener("change", () => {
        storage.pickLanguage(select.value);
        useLanguage(select.value);
    });
}

// ---- start

function bindKeys() {
    document.addEventListener("keydown", (e) => {
        state.keyboardFocus = e.key === "Tab";
        // F1 and Ctrl+, belong to the browser: Alt+A and Alt+I stand for them.
        if (e.altKey && !e.ctrlKey && !e.metaKey) {
            const key = e.key.toLowerCase();
            if (key === "a") openAdjust();
            else if (key === "i") toggleAbout();
            else if (key === "r" && !$("adjustPanel").hidden) resetAdjust();
            else return;
            e.preventDefault();
        } else if (e.key === "Escape" && !$("report").open) {
            if (!$("adjustPanel").hidden) closeAdjust();
            else if (!$("aboutPanel").hidden) toggleAbout();
        }
    });
    document.addEventListener("pointerdown", () => {
        state.keyboardFocus = false;
    });
    $("adjustButton").addEventListener("click", openAdjust);
    $("aboutButton").addEventListener("click", toggleAbout);
    $("resetButton").addEventListener("click", resetAdjust);
    $("okButton").addEventListener("click", () => {
        if (saveAdjust()) closeAdjust();
    });
    $("openButton").addEventListener("click", () => $("openFile").click());
    $("openFile").addEventListener("change", async () => {
        const [file] = $("openFile").files;
        $("openFile").value = "";
        if (file) await openSettingsFile(file);
    });
    $("saveButton").addEventListener("click", saveSettingsFile);
    for (const id of ["aboutPicture", "freeware"]) $(id).addEventListener("click", toggleAbout);
}

async function start() {
    state.separator = storage.decimalSeparator();
    // The model's loader is fetched and compiled after the first frame, so
    // the picture shows without waiting for it.
    await new Promise((painted) => requestAnimationFrame(() => setTimeout(painted)));
    const { default: loadModel } = await import("./plenora_model.js");
    const [module, shipped] = await Promise.all([loadModel(), fetch("texts/languages.json").then((r) => r.json())]);
    state.shipped = shipped;
    state.model = new module.Model(state.separator);
    state.layout = module.layout();
    // UTF-8 bytes, as every string from the model.
    state.pageTexts = Object.fromEntries(
        Object.entries(module.pageTexts()).map(([name, text]) => [name, fromUtf8Bytes(text)]),
    );
    const kept = storage.keptSettings();
    if (kept != null) state.model.setSettingsText(kept);
    const fields = $("fields");
    for (const body of state.layout) fields.append(buildField(body));
    buildAdjustRows();
    const picked = storage.pickedLanguage();
    state.language =
        picked != null && (picked === "" || shipped.includes(picked))
            ? picked
            : chooseLanguage(storage.userLanguages(), shipped);
    buildLanguageChoice();
    bindKeys();
    await useLanguage(state.language);
    document.body.dataset.ready = "true";
    // For the page tests, which replay the desktop's texts through the model.
    globalThis.plenora = { model: state.model };
}

// The worker after the page is ready: its first fill of the cache does not
// compete with the first visit's own loads.
start().then(() => {
    if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js");
});
