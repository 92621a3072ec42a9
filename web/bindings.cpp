// The page model as the page's JavaScript sees it (embind): plain objects
// and arrays in, plain objects and arrays out; a failure is an object, never
// a thrown exception.
#include "page_model.h"
#include "page_texts.h"

#include "bodies.h"
#include "field_boxes.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>

namespace {

using emscripten::val;
using plenora::page::Failure;
using plenora::page::PageModel;

val failureValue(const std::optional<Failure> &failure)
{
    if (!failure)
        return val::null();
    val out = val::object();
    out.set("message", failure->message);
    out.set("details", failure->details);
    out.set("text", failure->text);
    out.set("argument", failure->argument);
    out.set("detailsText", failure->detailsText);
    out.set("detailsFirst", failure->detailsFirst);
    out.set("detailsSecond", failure->detailsSecond);
    return out;
}

class Model {
public:
    explicit Model(const std::string &separator) : model_(separator.empty() ? '.' : separator.front()) {}

    val changed(int tag, const std::string &text, const std::string &earthText) const
    {
        const plenora::page::Outcome outcome = model_.changed(tag, text, earthText);
        val shown = val::array();
        for (const plenora::page::Shown &s : outcome.shown) {
            val one = val::object();
            one.set("tag", s.tag);
            one.set("text", s.text);
            shown.call<void>("push", one);
        }
        val out = val::object();
        out.set("shown", shown);
        out.set("failure", failureValue(outcome.failure));
        return out;
    }

    val stepped(const std::string &text, int direction) const
    {
        const plenora::page::Stepped s = model_.stepped(text, direction);
        val out = val::object();
        out.set("text", s.text);
        out.set("failure", failureValue(s.failure));
        return out;
    }

    val relativeWeights() const
    {
        val out = val::array();
        for (const std::string &text : model_.relativeWeights())
            out.call<void>("push", text);
        return out;
    }

    // The texts come as the adjust panel's fields hold them, one byte each.
    val save(val texts)
    {
        std::array<std::string, plenora::BodyCount> all;
        for (std::size_t i = 0; i < all.size(); ++i)
            all.at(i) = texts[i].as<std::string>();
        return failureValue(model_.save(all));
    }

    val settingsText() const
    {
        const std::optional<std::string> text = model_.settingsText();
        return text ? val(*text) : val::null();
    }

    void setSettingsText(val text)
    {
        model_.setSettingsText(text.isNull() ? std::nullopt : std::optional(text.as<std::string>()));
    }

    val open(const std::string &text) { return failureValue(model_.open(text)); }

private:
    PageModel model_;
};

val rectValue(const plenora::PixelRect &r)
{
    val out = val::array();
    for (const int v : {r.x0, r.y0, r.x1, r.y1})
        out.call<void>("push", v);
    return out;
}

// The body table and the field boxes, by tag: the page lays its fields and
// the body names from the desktop's own tables.
val layout()
{
    val bodies = val::array();
    for (std::size_t i = 0; i < plenora::Bodies.size(); ++i) {
        const plenora::Body &body = plenora::Bodies.at(i);
        const plenora::FieldBox &box = plenora::FieldBoxes.at(i);
        val b = val::object();
        b.set("tag", static_cast<int>(body.tag));
        b.set("name", std::string(body.name));
        b.set("field", std::string(body.field));
        b.set("caption", std::string(body.caption));
        b.set("defaultText", std::string(body.defaultText));
        b.set("stackingRank", box.stackingRank);
        b.set("left", box.left);
        b.set("top", box.top);
        b.set("width", box.width);
        b.set("height", plenora::FieldHeight);
        // Where its name's patch and ink lie in the picture and in the
        // strips of assets/names/, at one and two pixels to each.
        for (const int k : {1, 2}) {
            const auto patchAt = [k](const plenora::FieldBox &f) { return plenora::namePatch(f, k); };
            const auto boxAt = [k](const plenora::FieldBox &f) { return plenora::nameBoxAt(f, k); };
            val names = val::object();
            names.set("patch", rectValue(patchAt(box)));
            names.set("patchStrip", plenora::stripPlace(i, patchAt).top);
            names.set("box", rectValue(boxAt(box)));
            names.set("inkStrip", plenora::stripPlace(i, boxAt).top);
            b.set(k == 1 ? "names1" : "names2", names);
        }
        bodies.call<void>("push", b);
    }
    return bodies;
}

// The page's own texts in English, by the names the page knows them by.
val pageTexts()
{
    namespace t = plenora::page;
    val out = val::object();
    out.set("context", std::string(t::TextsContext));
    out.set("openSettingsFile", std::string(t::OpenSettingsFile));
    out.set("saveSettingsFile", std::string(t::SaveSettingsFile));
    out.set("details", std::string(t::Details));
    out.set("language", std::string(t::Language));
    return out;
}

} // namespace

EMSCRIPTEN_BINDINGS(plenora)
{
    emscripten::class_<Model>("Model")
        .constructor<std::string>()
        .function("changed", &Model::changed)
        .function("stepped", &Model::stepped)
        .function("relativeWeights", &Model::relativeWeights)
        .function("save", &Model::save)
        .function("settingsText", &Model::settingsText)
        .function("setSettingsText", &Model::setSettingsText)
        .function("open", &Model::open);
    emscripten::function("layout", &layout);
    emscripten::function("pageTexts", &pageTexts);
}
