// Whole propagation passes over fuzzed settings and typed text, against fake
// weight fields that behave like the real ones (they show what the pass gives
// them; only what the user types runs the change hook), as the model tests use.
// Nothing crashes and nothing but the program's own failures is thrown; after
// every action the guard is restored, and every field the user did not type
// into shows a formatted number: a text that the display format gives back
// for the number it reads as. A pass from a typed Earth weight that ends
// without a failure leaves every other body at its shown Earth weight (as a
// double) times its relative weight.
//
// Input format (bytes past the end read as 0; see generator.h):
//   flags     bit 0: the user's separator is ',' (else '.'); bit 1: a
//             byte-order mark in front; bit 2: CR LF line ends; bit 3: the
//             section name in capitals
//   count     count % 12 stored values, each: a key byte (the body of tag
//             1 + key % 11, in capitals from 0x80), then a value; values are
//             written as the adjust panel's OK writes them
//   actions   until the input ends (64 at most), each: an action byte, then
//             the tag byte (1 + tag % 11), then for kind (action % 4)
//               0, 1  a text typed over the field's text
//               2     one more character typed at the field's end
//               3     a value saved for that body, as OK saves it
#include "bodies.h"
#include "errors.h"
#include "generator.h"
#include "numbers.h"
#include "propagation.h"
#include "settings_file.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace {

using plenora::EarthTag;

using fuzz::NumberAlphabet;
using fuzz::NumberWords;

[[noreturn]] void fail(const char *what, int tag, const std::string &text)
{
    std::fprintf(stderr, "fuzz_propagation: %s: field %d shows [%s]\n", what, tag, text.c_str());
    std::abort();
}

const std::filesystem::path &scratch()
{
    return fuzz::scratchFile("fuzz-propagation");
}

void store(const std::string &text)
{
    std::ofstream(scratch(), std::ios::binary | std::ios::out | std::ios::trunc) << text;
}

// Eleven fields that show a pass's texts as the window does, in order, those
// before a failure too.
class FakeFields {
public:
    explicit FakeFields(char separator) : separator_(separator) { texts.fill(plenora::formatWeight(0, separator)); }

    void attach(const plenora::Propagation &owner) { owner_ = &owner; }

    const std::string &text(int tag) const { return texts.at(plenora::indexOf(tag)); }
    long double value(int tag) const { return plenora::valueOf(text(tag), separator_); }
    // What a user edit does: new text, then the pass, shown.
    void type(int tag, const std::string &typedText)
    {
        texts.at(plenora::indexOf(tag)) = typedText;
        typed.at(plenora::indexOf(tag)) = true;
        const plenora::Pass pass = owner_->fieldChanged(tag, typedText, text(EarthTag));
        for (const plenora::Pass::Shown &shown : pass.shown) {
            texts.at(plenora::indexOf(shown.tag)) = shown.text;
            typed.at(plenora::indexOf(shown.tag)) = false;
        }
        if (pass.failure)
            std::rethrow_exception(pass.failure);
    }

    std::array<std::string, plenora::BodyCount> texts;
    std::array<bool, plenora::BodyCount> typed{};

private:
    char separator_;
    const plenora::Propagation *owner_ = nullptr;
};

// A text the display format gives back for the number it reads as.
bool formatted(const std::string &text, char separator)
{
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '-' || c == 'E' || c == separator))
            return false;
    const std::optional<long double> v = plenora::parseNumber(text, separator);
    return v && std::isfinite(*v) && plenora::formatWeight(*v, separator) == text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Bytes in(data, size);
    const std::uint8_t flags = in.next();
    const char separator = (flags & 1) ? ',' : '.';
    const std::string section = (flags & 8) ? "RELATIVEWEIGHTS" : std::string(plenora::SettingsSection);

    std::string file = (flags & 2) ? std::string(fuzz::Bom) : std::string();
    if (flags & 4)
        file += "; written on Windows\r\n";
    for (int n = in.next() % 12; n > 0; --n) {
        const std::uint8_t k = in.next();
        std::string key(plenora::bodyByTag(1 + k % 11).field);
        if (k & 0x80)
            for (char &c : key)
                c = static_cast<char>(c - 'a' + 'A');
        file = plenora::ini::writeValue(file, section, key, fuzz::value(in, NumberAlphabet, NumberWords));
    }
    store(file);
    fuzz::show("file", file);

    const plenora::SettingsFile settings(scratch());
    FakeFields fields(separator);
    plenora::Propagation propagation(separator);
    fields.attach(propagation);
    propagation.setSettings(&settings);

    for (int actions = 0; !in.empty() && actions < 64; ++actions) {
        const std::uint8_t action = in.next();
        const int tag = 1 + in.next() % 11;
        bool failed = false;
        try {
            switch (action % 4) {
            case 0:
            case 1:
                fields.type(tag, fuzz::value(in, NumberAlphabet, NumberWords));
                break;
            case 2:
                fields.type(tag, fields.text(tag) + NumberAlphabet[in.next() % NumberAlphabet.size()]);
                break;
            default: {
                const std::string key(plenora::bodyByTag(tag).key());
                if (!key.empty()) {
                    file = plenora::ini::writeValue(file, section, key, fuzz::value(in, NumberAlphabet, NumberWords));
                    store(file);
                    fuzz::show("saved", file);
                }
                continue;
            }
            }
        } catch (const plenora::Exception &) {
            failed = true;
        }

        fuzz::show(failed ? "failed" : "fields", [&] {
            std::string all;
            for (const std::string &t : fields.texts)
                all += "[" + t + "]";
            return all;
        }());
        for (int t = 1; t <= 11; ++t)
            if (!fields.typed.at(plenora::indexOf(t)) && !formatted(fields.text(t), separator))
                fail("a field shows something but a formatted number", t, fields.text(t));

        // Every body recomputed from a typed Earth weight.
        if (!failed && tag == EarthTag && !fields.text(EarthTag).empty()) {
            const double earth = static_cast<double>(fields.value(EarthTag));
            for (const plenora::Body &body : plenora::Bodies) {
                if (body.isEarth())
                    continue;
                const long double r = plenora::relativeWeightValue(
                    plenora::ini::readValue(file, plenora::SettingsSection, body.key(), body.defaultText), separator);
                if (fields.text(body.tag) != plenora::formatWeight(static_cast<long double>(earth) * r, separator))
                    fail("a body does not show Earth's weight times its relative weight", body.tag,
                         fields.text(body.tag));
            }
        }
    }
    return 0;
}
