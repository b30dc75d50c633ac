// The game's state as JSON for the page.
#include "app/web_page_state.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/platform/host.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/controller.h"
#include "game/core/game_controller.h"
#include "game/core/game_mode.h"
#include "game/core/pref_info.h"
#include "game/services/consent.h"
#include "game/services/localization_source.h"
#include "game/ui/home/home.h"
#include "game/ui/panel/panel.h"

namespace pondra_app {
namespace {

// Lets the web page ask a running game what it shows, in builds for Emscripten. The host is
// remembered once through a shared pointer, and the exported C functions read it on each call,
// walk the active objects from the world's roots and answer with JSON text. Before the host is set
// they still answer, with an empty object, an empty list or "null". Each function keeps its answer
// in its own static string, so the page must copy the text before it calls the same function
// again. In other builds only an empty ExposeToPage remains.
eng::Host* g_host = nullptr;

void CollectScreens(eng::GameObject& object, nlohmann::json& out) {
    // An inactive object hides its whole subtree, so the children need no visit.
    if (!object.activeInHierarchy()) return;
    // The consent dialog counts as a screen only while it is open, whereas an active Panel or Home
    // is enough by itself.
    const auto* consent = object.GetComponent<pondra::ConsentDialog>();
    if (object.GetComponent<pondra::Panel>() || object.GetComponent<pondra::Home>() ||
        (consent && consent->isOpen()))
        out.push_back(object.name());
    // Children come after their parent, so an outer screen is listed before those inside it.
    for (eng::Transform* child : object.transform().children())
        CollectScreens(child->gameObject(), out);
}

// "Quiz/Answer2" gives "Quiz" and "Answer2". The parts are views into `path`, which must outlive
// them. A slash at the end adds no part, but one at the start adds an empty first part.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        parts.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

/// An active object whose last names are `parts` ("Quiz/Answer2" matches
/// ".../Dynamic/Quiz/Answer2"), searched depth first.
eng::GameObject* FindActive(eng::GameObject& object, const std::vector<std::string_view>& parts) {
    if (!object.activeInHierarchy()) return nullptr;
    // An empty path matches nothing; without this test it would match the first active object.
    bool matches = !parts.empty();
    eng::GameObject* at = &object;
    // Compares from the last part upwards while climbing the parents. For "Quiz/Answer2" the
    // object itself must be "Answer2" and its parent "Quiz". Running out of parents before the
    // parts are used up is no match.
    for (size_t i = parts.size(); matches && i-- > 0;) {
        if (!at || at->name() != parts[i]) matches = false;
        eng::Transform* parent = at ? at->transform().parent() : nullptr;
        at = parent ? &parent->gameObject() : nullptr;
    }
    if (matches) return &object;
    // The object was tested before its children, so the outermost match on a branch wins, and
    // among siblings the first in order.
    for (eng::Transform* child : object.transform().children())
        if (eng::GameObject* found = FindActive(child->gameObject(), parts)) return found;
    return nullptr;
}

/// The object's centre in screen pixels: its box for an interface element, its position
/// through the main camera otherwise.
bool ScreenPoint(eng::World& world, eng::GameObject& object, eng::Vec2& out) {
    if (auto* rect = object.GetComponent<eng::RectTransform>()) {
        // An element without a canvas above it falls through to the camera below.
        if (auto* canvas = object.GetComponentInParent<eng::Canvas>()) {
            const eng::Rect box = rect->rect();
            // The box is in the element's own units, so its middle is worked out before the canvas
            // maps it to the screen: x -50 with width 100 gives 0.
            out = canvas->LocalToScreen(object.transform())
                      .Apply({box.x + box.width * 0.5f, box.y + box.height * 0.5f});
            return true;
        }
    }
    if (eng::Camera* camera = eng::Camera::Main(world)) {
        out = camera->WorldToScreen(object.transform().position());
        return true;
    }
    return false;
}

void CollectTexts(eng::GameObject& object, const std::string& parent, nlohmann::json& out) {
    if (!object.activeInHierarchy()) return;
    // A root starts the path with its bare name, so no path begins with a slash.
    const std::string path = parent.empty() ? object.name() : parent + "/" + object.name();
    if (auto* text = object.GetComponent<eng::Text>()) {
        auto* canvas = object.GetComponentInParent<eng::Canvas>();
        // The layout is asked for at the canvas scale, so a text outside a canvas has none and is
        // left out, as is one whose layout has no runs. Their children are still visited.
        const eng::TextLayout* layout = canvas ? text->LayoutAt(canvas->scale()) : nullptr;
        if (layout && !layout->runs.empty()) {
            nlohmann::json runs = nlohmann::json::array();
            for (const eng::TextRun& run : layout->runs)
                runs.push_back({{"utf8", run.utf8},
                                {"rightToLeft", run.rightToLeft},
                                {"x", run.x},
                                {"y", run.y},
                                {"width", run.width}});
            out.push_back({{"path", path},
                           {"text", text->displayedText()},
                           {"language", text->currentLanguage()},
                           {"runs", std::move(runs)}});
        }
    }
    for (eng::Transform* child : object.transform().children())
        CollectTexts(child->gameObject(), path, out);
}

}  // namespace

// Keeps just the address, so the host has to stay alive for as long as the page may call the
// functions below.
void ExposeToPage(eng::Host& host) {
    g_host = &host;
}

}  // namespace pondra_app

using pondra_app::g_host;

extern "C" {

/// {"screens": [...], "homeReady", "level", "mode", "wins", "losses", "levelDone", "canTap",
///  "language", "consent", "coins", "unlocked", "frame"} as one JSON text.
EMSCRIPTEN_KEEPALIVE const char* pondra_state() {
    // Static because the caller gets a bare pointer: a local string would be gone on return. The
    // pointer holds until the next call.
    static std::string text;
    nlohmann::json state = nlohmann::json::object();
    if (g_host) {
        eng::World& world = g_host->world();
        nlohmann::json screens = nlohmann::json::array();
        for (eng::GameObject* root : world.roots()) pondra_app::CollectScreens(*root, screens);
        state["screens"] = std::move(screens);
        state["frame"] = world.time().frameCount;
        // Keys of a controller that does not exist yet are left out, so the page must expect them
        // to be missing early on.
        if (auto* controller = pondra::Controller::Instance.get())
            state["homeReady"] = controller->isHomeReady();
        if (auto* game = pondra::GameController::Instance.get()) {
            state["level"] = game->currentLevel;
            state["mode"] = std::string(pondra::ModeName(game->currentMode));
            state["wins"] = game->winCount;
            state["losses"] = game->loseCount;
            state["levelDone"] = game->isLevelDone;
            state["canTap"] = game->canTap;
        }
        if (auto* texts = pondra::LocalizationSource::Of(world))
            state["language"] = texts->LanguageCode();
        state["consent"] = pondra::PrefInfo::Store().GetString(pondra::ConsentHandler::kConsentKey);
        state["coins"] = pondra::PrefInfo::GetCoin();
        // Counts the VizirIrav mode whatever mode is being played.
        state["unlocked"] = pondra::PrefInfo::GetTotalUnlockedLevel(pondra::GameMode::VizirIrav);
    }
    text = state.dump();
    return text.c_str();
}

/// Every interface text on the screen with its laid-out runs: [{"path", "text", "language",
/// "runs": [{"utf8", "rightToLeft", "x", "y", "width"}]}], runs as the layout placed them.
EMSCRIPTEN_KEEPALIVE const char* pondra_texts() {
    static std::string text;
    nlohmann::json texts = nlohmann::json::array();
    if (g_host)
        for (eng::GameObject* root : g_host->world().roots())
            pondra_app::CollectTexts(*root, {}, texts);
    text = texts.dump();
    return text.c_str();
}

/// {"x", "y"} of the active object at the end of `path`, as fractions of the canvas (0,0 at
/// the top left), or "null" when there is no such object.
EMSCRIPTEN_KEEPALIVE const char* pondra_screen_point(const char* path) {
    static std::string text;
    // The answer unless a point is found, so each early way out below returns valid JSON.
    text = "null";
    if (!g_host || !path) return text.c_str();
    eng::World& world = g_host->world();
    const auto parts = pondra_app::Split(path);
    for (eng::GameObject* root : world.roots()) {
        eng::GameObject* found = pondra_app::FindActive(*root, parts);
        eng::Vec2 point{};
        // Goes on to the next root both when nothing matched and when the match has no screen
        // point, as with an object outside a canvas while there is no main camera.
        if (!found || !pondra_app::ScreenPoint(world, *found, point)) continue;
        const eng::Vec2 screen = g_host->input().screenSize();
        // Without a screen size yet there is nothing to divide by, so the answer stays "null".
        if (screen.x <= 0.0f || screen.y <= 0.0f) break;
        // A point at x 480 on a screen 1920 wide gives 0.25. Values are not clamped: an object off
        // the screen gives one below 0 or above 1.
        text = nlohmann::json{{"x", point.x / screen.x}, {"y", point.y / screen.y}}.dump();
        break;
    }
    return text.c_str();
}
}

#else
namespace pondra_app {
// Lets the desktop game call this without a platform test of its own.
void ExposeToPage(eng::Host&) {}
}  // namespace pondra_app
#endif
