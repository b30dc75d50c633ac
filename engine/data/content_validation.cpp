// The content checks and the validation run.
#include "engine/data/content_validation.h"

#include <algorithm>
#include <ostream>
#include <set>
#include <system_error>
#include <tuple>

#include "engine/core/world.h"
#include "engine/data/json_text.h"
#include "engine/data/resources.h"

namespace eng {

namespace {

// Runs the matching checks on the files of a content folder and gathers their errors into one
// report. ValidateContent lists the files, passes each to the entries of the shared check list
// that apply, then removes repeated errors and takes the warnings from the ContentValidation the
// checks were given. That object creates its World on first use, so template checks load through
// Resources while the text table check needs no world. AddContentCheck must run before
// ValidateContent for its check to count in that run.
void CheckSceneTemplate(const ContentFile& file, ContentValidation& validation,
                        std::vector<LoadError>& errors) {
    Resources::Loaded loaded = validation.resources().LoadFile(file.path);
    errors.insert(errors.end(), loaded.errors.begin(), loaded.errors.end());
}

void CheckTextTable(const ContentFile& file, ContentValidation&, std::vector<LoadError>& errors) {
    std::string text;
    if (!ReadTextFile(file.path, file.name, text, errors)) return;
    std::optional<Json> table = ParseJsonText(text, file.name, errors);
    if (!table) return;
    if (!table->is_object()) {
        errors.push_back(
            {file.name, "",
             "a text table is one object from key to text, found " + codec::TypeOf(*table)});
        return;
    }
    // Goes on after a bad value, so one pass reports them all. The JSON pointer escapes the key:
    // "menu/play" is reported as "/menu~1play".
    for (auto it = table->begin(); it != table->end(); ++it)
        if (!it->is_string())
            errors.push_back({file.name, (Json::json_pointer() / it.key()).to_string(),
                              "expected a text, found " + codec::TypeOf(*it)});
}

std::vector<ContentCheck>& CheckList() {
    // Built on the first call, so a check can be added during static initialization of another
    // source file.
    static std::vector<ContentCheck> checks = {
        {"scene templates", "levels", ".json", CheckSceneTemplate},
        {"screen templates", "scenes", ".json", CheckSceneTemplate},
        {"prefabs", "prefabs", ".json", CheckSceneTemplate},
        {"text tables", "i18n", ".json", CheckTextTable},
    };
    return checks;
}

}  // namespace

ContentValidation::ContentValidation(std::filesystem::path contentRoot)
    : contentRoot_(std::move(contentRoot)) {}
ContentValidation::~ContentValidation() = default;

World& ContentValidation::world() {
    if (!world_) world_ = std::make_unique<World>();
    return *world_;
}

Resources& ContentValidation::resources() {
    return Resources::Install(world(), contentRoot_);
}

bool ContentCheck::AppliesTo(const std::filesystem::path& relative) const {
    // Only the first path component is compared: "levels/a/b.json" is in "levels",
    // "old/levels/b.json" is not. An empty folder, file name or extension matches anything.
    if (!folder.empty() && (relative.begin() == relative.end() || *relative.begin() != folder))
        return false;
    if (!fileName.empty() && relative.filename() != fileName) return false;
    return extension.empty() || relative.extension() == extension;
}

void AddContentCheck(ContentCheck check) {
    auto& checks = CheckList();
    for (auto& existing : checks)
        if (existing.name == check.name) {
            // A check with a known name takes over the old one's place in the list, so names stay
            // unique.
            existing = std::move(check);
            return;
        }
    checks.push_back(std::move(check));
}

const std::vector<ContentCheck>& ContentChecks() {
    return CheckList();
}

ValidationReport ValidateContent(const std::filesystem::path& contentRoot) {
    ValidationReport report;
    std::error_code ec;
    if (!std::filesystem::is_directory(contentRoot, ec)) {
        report.errors.push_back({contentRoot.generic_string(), "", "no content folder here"});
        return report;
    }
    std::vector<std::filesystem::path> files;
    // An iterator error ends the walk, but the files found before it are still checked below.
    for (auto it = std::filesystem::recursive_directory_iterator(
             contentRoot, std::filesystem::directory_options::skip_permission_denied, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    if (ec)
        report.errors.push_back(
            {contentRoot.generic_string(), "", "cannot list the folder: " + ec.message()});
    // Directory iteration has no specified order; sorting keeps the report's order stable.
    std::sort(files.begin(), files.end());

    ContentValidation validation(contentRoot);
    const std::vector<ContentCheck> checks = ContentChecks();  // a check may add others
    std::vector<LoadError> found;
    for (const auto& path : files) {
        ContentFile file{path, path.lexically_relative(contentRoot),
                         path.lexically_normal().generic_string()};
        // A check for an exact file name displaces the general ones: with one for "index.json" in
        // "levels", "levels/index.json" skips the scene template check. It does so even if its run
        // is empty.
        bool named = std::any_of(checks.begin(), checks.end(), [&](const ContentCheck& c) {
            return !c.fileName.empty() && c.AppliesTo(file.relative);
        });
        bool checked = false;
        for (const auto& check : checks)
            if (check.run && check.AppliesTo(file.relative) && named == !check.fileName.empty()) {
                check.run(file, validation, found);
                checked = true;
            }
        // Counts a file once however many checks ran on it, and not at all if none did.
        if (checked) ++report.filesChecked;
    }
    // Errors equal in file, pointer and reason are reported once, at their first position. The set
    // holds copies, so moving the error afterwards is fine.
    std::set<std::tuple<std::string, std::string, std::string>> seen;
    for (auto& e : found)
        if (seen.insert({e.file, e.pointer, e.reason}).second)
            report.errors.push_back(std::move(e));
    report.warnings = validation.warnings();
    return report;
}

void PrintValidationReport(const ValidationReport& report, std::ostream& errorsOut,
                           std::ostream& summaryOut) {
    // Warnings share the error stream and are told apart by their prefix; the summary counts them
    // separately, as in "checked 1 file: 2 errors, 1 warning".
    for (const auto& e : report.errors) errorsOut << e.ToString() << '\n';
    for (const auto& w : report.warnings) errorsOut << "warning: " << w.ToString() << '\n';
    summaryOut << "checked " << report.filesChecked
               << (report.filesChecked == 1 ? " file: " : " files: ");
    if (report.ok())
        summaryOut << "no errors";
    else
        summaryOut << report.errors.size() << (report.errors.size() == 1 ? " error" : " errors");
    if (!report.warnings.empty())
        summaryOut << ", " << report.warnings.size()
                   << (report.warnings.size() == 1 ? " warning" : " warnings");
    summaryOut << '\n';
}

}  // namespace eng
