// The desktop's texts for a run of weight-field actions made by the fuzz
// generator (fuzz/generator.h) from a seed: the page test replays the same
// actions in the browser and finds no text that differs.
//
// Usage: web_reference COUNT SEED > reference.json
// Prints a JSON array, one object per action: the body's tag, "type" with
// the text typed over the field or "step" with its direction, and the
// texts the fields show afterwards ("shown", tag and text) or the failure's
// message. Every 16 actions the fields start again at 0.0. Texts are bytes,
// written as the characters of their codes.
#include "generator.h"
#include "page_model.h"

#include "bodies.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

std::string json(std::string_view bytes)
{
    std::string out = "\"";
    for (const char c : bytes) {
        const auto code = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (code < 0x20 || code >= 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + '"';
}

using Fields = std::array<std::string, plenora::BodyCount>;

// The field's text changes (and the others follow) only when it reads
// differently, letter case aside.
bool sameText(const std::string &a, const std::string &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return fuzz::lower(x) == fuzz::lower(y); });
}

// One action made from the bytes, done to the fields as the page does it;
// its JSON object.
std::string act(const plenora::page::PageModel &model, Fields &fields, fuzz::Bytes in)
{
    const int tag = 1 + in.next() % plenora::BodyCount;
    const bool step = in.next() % 4 == 0;
    std::string &field = fields.at(plenora::indexOf(tag));
    std::string line = "{\"tag\":" + std::to_string(tag);
    std::string failure;
    bool pass = true;
    if (step) {
        const int direction = in.next() % 2 ? 1 : -1;
        line += ",\"step\":" + std::to_string(direction);
        const plenora::page::Stepped s = model.stepped(field, direction);
        if (s.failure)
            failure = s.failure->message;
        pass = !s.failure && !sameText(s.text, field);
        field = s.text;
    } else {
        field = fuzz::value(in, fuzz::NumberAlphabet, fuzz::NumberWords);
        line += ",\"type\":" + json(field);
    }
    line += ",\"shown\":[";
    if (pass) {
        const plenora::page::Outcome outcome =
            model.changed(tag, field, fields.at(plenora::indexOf(plenora::EarthTag)));
        for (std::size_t k = 0; k < outcome.shown.size(); ++k) {
            fields.at(plenora::indexOf(outcome.shown[k].tag)) = outcome.shown[k].text;
            line += (k ? ",[" : "[") + std::to_string(outcome.shown[k].tag) + "," + json(outcome.shown[k].text) + "]";
        }
        if (outcome.failure)
            failure = outcome.failure->message;
    }
    line += "]";
    if (!failure.empty())
        line += ",\"failure\":" + json(failure);
    return line + "}";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: web_reference COUNT SEED\n");
        return 2;
    }
    const long count = std::strtol(argv[1], nullptr, 10);
    std::mt19937 random(static_cast<std::mt19937::result_type>(std::strtoul(argv[2], nullptr, 10)));
    const plenora::page::PageModel model('.');
    Fields fields;
    std::printf("[\n");
    for (long i = 0; i < count; ++i) {
        if (i % 16 == 0)
            fields.fill("0.0");
        std::array<std::uint8_t, 48> bytes{};
        for (std::uint8_t &b : bytes)
            b = static_cast<std::uint8_t>(random());
        // Mostly short texts, half of them without raw bytes: they read as
        // numbers more often.
        if (bytes[3] % 4 != 0)
            bytes[2] %= 10;
        if (bytes[4] % 2 == 0)
            for (std::size_t k = 3; k < bytes.size(); ++k)
                bytes.at(k) &= 0xBF;
        std::printf("%s%s\n", act(model, fields, fuzz::Bytes(bytes.data(), bytes.size())).c_str(),
                    i + 1 < count ? "," : "");
    }
    std::printf("]\n");
    return 0;
}
