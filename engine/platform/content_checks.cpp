// The content checks of what templates name and the engine would otherwise show wrongly:
// texts missing from the English table, emoji the font has no picture for, and colliders a
// zero scale leaves without area.
#include "engine/platform/content_checks.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/registry.h"
#include "engine/data/content_validation.h"
#include "engine/data/json_text.h"
#include "engine/render/emoji_font.h"
#include "engine/render/sprite.h"

namespace eng {
namespace {

/// A template as JSON, or null when it does not parse (the template check says why).
std::optional<Json> ReadTemplate(const ContentFile& file) {
    // Load errors are collected only because the readers want a list; callers treat null as
    // "nothing to check".
    std::string text;
    std::vector<LoadError> ignored;
    if (!ReadTextFile(file.path, file.name, text, ignored)) return std::nullopt;
    return ParseJsonText(text, file.name, ignored);
}

/// Calls `visit(value, pointer)` for every value of `j`, depth first.
template <typename Visit>
void EachValue(const Json& j, std::string& pointer, const Visit& visit) {
    // The parent is visited before its children. `pointer` is one buffer shared by the whole walk,
    // so a visitor that wants to keep it must copy it.
    visit(j, pointer);
    const size_t length = pointer.size();
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            // Keys go through `JsonPointerToken` because a text key such as "/Common/LevelText"
            // has slashes of its own, which in a JSON pointer would read as extra levels.
            pointer += "/" + JsonPointerToken(it.key());
            EachValue(*it, pointer, visit);
            // Cutting back to the old length undoes whatever this child appended, so the next
            // sibling starts from the parent's path again.
            pointer.resize(length);
        }
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i) {
            pointer += "/" + std::to_string(i);
            EachValue(j[i], pointer, visit);
            pointer.resize(length);
        }
    }
}

// ----- Texts ---------------------------------------------------------------------------

struct EnglishTexts {
    // Stays false when en.json cannot be read, does not parse or is not an object. The checks then
    // stop early instead of reporting every key as missing.
    bool found = false;
    // The top-level keys of the table; their values are not looked at.
    std::set<std::string> keys;
    /// "Common" for "/Common/LevelText": a string of a template under one of these is a key.
    std::set<std::string> sections;
};

// Returns the part between the first two slashes, or an empty string when the key has no such
// form. "/Common/LevelText" gives "Common"; "Common/LevelText", "/Common", "//LevelText" and
// "/Common/" give nothing.
std::string SectionOf(std::string_view key) {
    if (key.size() < 3 || key[0] != '/') return {};
    const size_t slash = key.find('/', 1);
    if (slash == std::string_view::npos || slash == 1 || slash + 1 == key.size()) return {};
    return std::string(key.substr(1, slash - 1));
}

// The table is asked for under one name by both text checks, so they judge against the same keys.
// Each early return in the builder hands back a table with `found` still false.
const EnglishTexts& English(ContentValidation& validation) {
    return validation.Shared<EnglishTexts>("english texts", [&] {
        EnglishTexts english;
        std::string text;
        std::vector<LoadError> ignored;  // the text table check reports a broken file
        const auto file = validation.contentRoot() / "i18n" / "en.json";
        if (!ReadTextFile(file, "en.json", text, ignored)) return english;
        const std::optional<Json> table = ParseJsonText(text, "en.json", ignored);
        if (!table || !table->is_object()) return english;
        english.found = true;
        for (auto it = table->begin(); it != table->end(); ++it) {
            english.keys.insert(it.key());
            // The empty section must stay out of the set: `SectionOf` returns it for any ordinary
            // string, and `CheckTextKeys` would then take all of them for keys.
            if (std::string section = SectionOf(it.key()); !section.empty())
                english.sections.insert(section);
        }
        return english;
    });
}

// A string counts as a text key in two ways: it starts with a section known from en.json, or it
// sits in a component field marked `textKey`. The second way also catches keys whose section is
// misspelt or absent.
void CheckTextKeys(const ContentFile& file, ContentValidation& validation,
                   std::vector<LoadError>& errors) {
    const EnglishTexts& english = English(validation);
    if (!english.found) return;
    const std::optional<Json> document = ReadTemplate(file);
    if (!document) return;
    // One string can qualify both ways: first when its component is visited, then when the string
    // itself is. Both build the same pointer, so remembering pointers leaves one error for it,
    // while the same missing key used elsewhere is still reported there.
    std::set<std::string> reported;
    auto require = [&](const std::string& key, const std::string& pointer) {
        if (english.keys.count(key) == 0 && reported.insert(pointer).second)
            errors.push_back({file.name, pointer,
                              "no text \"" + key + "\" in en.json: the screen would show the key"});
    };
    std::string pointer;
    EachValue(*document, pointer, [&](const Json& value, const std::string& at) {
        if (value.is_string()) {
            // Any string under a section of the texts is taken for a key of it.
            const auto& text = value.get_ref<const std::string&>();
            if (english.sections.count(SectionOf(text)) > 0) require(text, at);
            return;
        }
        if (!value.is_object()) return;
        auto type = value.find("type");
        if (type == value.end() || !type->is_string()) return;
        // Only objects whose "type" names a registered component have fields to look up; other
        // objects are passed over, though the walk still goes on into their values.
        const ComponentType* component = Registry::Global().Find(type->get<std::string>());
        if (!component) return;
        // An empty string in a text field means no text and needs no key. Any other string there
        // must be in the table, with or without a section.
        for (const FieldInfo& field : component->fields) {
            auto it = value.find(field.name);
            if (field.textKey && it != value.end() && it->is_string() &&
                !it->get_ref<const std::string&>().empty())
                require(it->get<std::string>(), at + "/" + JsonPointerToken(field.name));
        }
    });
}

// Looks in one direction only: keys the translation has and English lacks. A key that is in
// English but not yet translated is not reported here.
void CheckTranslatedKeys(const ContentFile& file, ContentValidation& validation,
                         std::vector<LoadError>& errors) {
    // The English table lies in the same folder as the translations and would only be compared
    // with itself.
    if (file.relative.filename() == "en.json") return;
    const EnglishTexts& english = English(validation);
    if (!english.found) return;
    const std::optional<Json> document = ReadTemplate(file);
    if (!document || !document->is_object()) return;
    for (auto it = document->begin(); it != document->end(); ++it)
        if (english.keys.count(it.key()) == 0)
            errors.push_back({file.name, "/" + JsonPointerToken(it.key()),
                              "not in en.json: English players would see the key"});
}

// ----- Emoji ---------------------------------------------------------------------------

void CheckEmoji(const ContentFile& file, ContentValidation& validation,
                std::vector<LoadError>& errors) {
    const std::optional<Json> document = ReadTemplate(file);
    if (!document) return;
    using Missing = std::map<std::string, std::string>;  // emoji → what is missing
    // Results kept by emoji text; an empty value means that nothing is wrong with it. `check`
    // writes into this map through the reference, so an emoji already in it is not looked up in
    // the font again.
    Missing& known = validation.Shared<Missing>("emoji", [] { return Missing(); });
    auto check = [&](const std::string& emoji, const std::string& pointer) {
        auto it = known.find(emoji);
        if (it == known.end()) {
            std::string error;
            std::string missing;
            for (const std::string& c :
                 MissingEmojiGlyphs(SpriteLibrary::Global().emojiFontPath(), emoji, error))
                missing += (missing.empty() ? "" : ", ") + c;
            // Missing pictures take precedence; otherwise the error text is kept, which is empty
            // when the lookup went well. Two missing glyphs A and B become "no picture for A, B".
            it = known.emplace(emoji, missing.empty() ? error : "no picture for " + missing).first;
        }
        if (!it->second.empty())
            errors.push_back({file.name, pointer,
                              "the emoji font has " + it->second + " (in \"" + emoji + "\")"});
    };
    std::string pointer;
    EachValue(*document, pointer, [&](const Json& value, const std::string& at) {
        if (value.is_string()) {
            const auto& text = value.get_ref<const std::string&>();
            // The string form of a sprite: everything after the six characters of "emoji:" is
            // checked as one text, and a bare prefix is ignored.
            if (text.rfind("emoji:", 0) == 0 && text.size() > 6) check(text.substr(6), at);
        } else if (value.is_object()) {
            // The object form of a sprite: {"emoji": "⏳", "pixelsPerUnit": 100}.
            auto emoji = value.find("emoji");
            if (emoji == value.end() || !emoji->is_string() ||
                emoji->get_ref<const std::string&>().empty())
                return;
            // Any further key means that the object is something else that merely has an "emoji"
            // field, so it is left alone.
            for (auto it = value.begin(); it != value.end(); ++it)
                if (it.key() != "emoji" && it.key() != "pixelsPerUnit") return;
            check(emoji->get<std::string>(), at + "/emoji");
        }
    });
}

// ----- Scales and colliders ------------------------------------------------------------

bool IsPhysical(const Json& component) {
    // Colliders are matched through `Is`, so the concrete types count as well as the base;
    // Rigidbody2D is matched by its exact name.
    auto type = component.find("type");
    if (type == component.end() || !type->is_string()) return false;
    const ComponentType* found = Registry::Global().Find(type->get<std::string>());
    return found && (found->Is("Collider2D") || found->name == "Rigidbody2D");
}

// Searches the object's own components first and then its children at any depth, because a
// parent's scale also flattens what hangs below it.
bool CarriesPhysics(const Json& object) {
    if (auto list = object.find("components"); list != object.end() && list->is_array())
        for (const Json& component : *list)
            if (IsPhysical(component)) return true;
    if (auto children = object.find("children"); children != object.end() && children->is_array())
        for (const Json& child : *children)
            if (child.is_object() && CarriesPhysics(child)) return true;
    return false;
}

// A scale is a single number or an array. Only x and y matter for an area, so [1, 0, 1] is flat
// and [1, 1, 0] is not. An array with fewer than two values is not judged.
bool FlatScale(const Json& scale) {
    if (scale.is_number()) return scale.get<double>() == 0.0;
    if (!scale.is_array() || scale.size() < 2) return false;
    for (size_t i = 0; i < 2; ++i)
        if (scale[i].is_number() && scale[i].get<double>() == 0.0) return true;
    return false;
}

void CheckFlatColliders(const Json& object, const std::string& pointer, const ContentFile& file,
                        std::vector<LoadError>& errors) {
    if (!object.is_object()) return;
    if (auto scale = object.find("scale");
        scale != object.end() && FlatScale(*scale) && CarriesPhysics(object)) {
        // A scale that starts at 0 and is tweened up is fine for pictures; a collider with
        // no area cannot be touched or hit until then, which a level never means.
        errors.push_back({file.name, pointer + "/scale",
                          "a scale of 0 leaves the colliders on and below this object without "
                          "area: nothing can touch or hit them"});
        // Stopping here gives one error for the topmost flat object rather than another for each
        // flat object below it.
        return;
    }
    // The index goes into the pointer, so the third child of the root is reported at
    // "/root/children/2/scale".
    if (auto children = object.find("children"); children != object.end() && children->is_array())
        for (size_t i = 0; i < children->size(); ++i)
            CheckFlatColliders((*children)[i], pointer + "/children/" + std::to_string(i), file,
                               errors);
}

void CheckScales(const ContentFile& file, ContentValidation&, std::vector<LoadError>& errors) {
    const std::optional<Json> document = ReadTemplate(file);
    if (!document || !document->is_object()) return;
    // The object tree hangs under "root"; a document without it has nothing to check.
    if (auto root = document->find("root"); root != document->end())
        CheckFlatColliders(*root, "/root", file, errors);
}

}  // namespace

void RegisterTemplateContentChecks() {
    // The same three functions serve both folders; the folder name in the title tells their
    // results apart.
    for (const char* folder : {"levels", "scenes"}) {
        const std::string where = folder;
        AddContentCheck({"text keys of " + where, where, ".json", CheckTextKeys});
        AddContentCheck({"emoji of " + where, where, ".json", CheckEmoji});
        AddContentCheck({"scales of " + where, where, ".json", CheckScales});
    }
    AddContentCheck({"keys of translations", "i18n", ".json", CheckTranslatedKeys});
}

}  // namespace eng
