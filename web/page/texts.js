// The page's texts in the user's language, from the program's own
// translations (built into texts/<language>.json), and the language chosen
// by the desktop's rules.

// "de_DE.UTF-8@euro" -> ["de", "DE"]; "zh-Hans-CN" -> ["zh", "Hans", "CN"].
function nameParts(name) {
    let cut = name;
    for (const end of [".", "@"]) {
        const at = cut.indexOf(end);
        if (at >= 0) cut = cut.slice(0, at);
    }
    const parts = cut.replaceAll("-", "_").split("_").filter(Boolean);
    if (parts.length) parts[0] = parts[0].toLowerCase();
    return parts;
}

function isTraditionalChinese(parts) {
    return parts[0] === "zh" && parts.slice(1).some((p) => ["Hant", "TW", "HK", "MO"].includes(p));
}

// The first wanted language that is shipped, a regional variant taking its
// language (pt-PT gets pt_BR); "" for English, asked for or not found.
export function chooseLanguage(wanted, shipped) {
    for (const name of wanted) {
        const parts = nameParts(name);
        if (!parts.length) continue;
        const language = parts[0];
        if (language === "en") return "";
        if (isTraditionalChinese(parts)) continue;
        const whole = `${language}_${parts[parts.length - 1]}`;
        if (parts.length > 1 && shipped.includes(whole)) return whole;
        const found = shipped.find((c) => c === language || c.startsWith(`${language}_`));
        if (found) return found;
    }
    return "";
}

let table = {};

export async function loadTexts(language) {
    table = language ? await (await fetch(`texts/${language}.json`)).json() : {};
}

// The text in the language in use; the English text where it has none.
export function tr(context, text) {
    return table[`${context}|${text}`] ?? text;
}

// %1 and %2 filled in one pass, so a value holding "%2" stays as it is.
export function fill(text, first = "", second = "") {
    return text.replace(/%([12])/g, (_, n) => (n === "1" ? first : second));
}

// A language's name in that language, for the choice.
export function languageName(language) {
    const tag = language ? language.replace("_", "-") : "en";
    try {
        const name = new Intl.DisplayNames([tag], { type: "language" }).of(tag);
        return name.charAt(0).toLocaleUpperCase(tag) + name.slice(1);
    } catch {
        return tag;
    }
}

export function isRightToLeft(language) {
    return language === "ar";
}
