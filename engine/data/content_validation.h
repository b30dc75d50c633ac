// Checking authored content before it ships: every template loads, every text table is a
// flat map of strings, and every check another module adds for its own kind of file (the
// input module's replays, for one) passes.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/load_context.h"

namespace eng {

class World;
class Resources;

/// One file under the content root, as a check sees it.
struct ContentFile {
    std::filesystem::path path;      // the file to open
    std::filesystem::path relative;  // under the content root: "levels/VizirIrav/Level 1.json"
    std::string name;                // how messages name it
};

/// One validation run: what its checks share.
class ContentValidation {
  public:
    explicit ContentValidation(std::filesystem::path contentRoot);
    ~ContentValidation();
    ContentValidation(const ContentValidation&) = delete;
    ContentValidation& operator=(const ContentValidation&) = delete;

    const std::filesystem::path& contentRoot() const { return contentRoot_; }
    /// A scratch world for checks that build objects, made on first use.
    World& world();
    /// The scratch world's resources over the content root: templates load once per run.
    Resources& resources();

    /// Something the checks of a run work out once (the English texts), made by `make`
    /// on first use.
    template <typename T, typename Make>
    T& Shared(const std::string& name, Make&& make) {
        std::shared_ptr<void>& slot = shared_[name];
        if (!slot) slot = std::make_shared<T>(make());
        return *static_cast<T*>(slot.get());
    }

    /// A finding that does not fail the run (printed as a warning).
    void Warn(LoadError warning) { warnings_.push_back(std::move(warning)); }
    const std::vector<LoadError>& warnings() const { return warnings_; }

  private:
    std::filesystem::path contentRoot_;
    std::unique_ptr<World> world_;
    std::map<std::string, std::shared_ptr<void>> shared_;
    std::vector<LoadError> warnings_;
};

struct ContentCheck {
    using Run =
        std::function<void(const ContentFile&, ContentValidation&, std::vector<LoadError>&)>;
    std::string name;       // adding a check of a name already known replaces that one
    std::string folder;     // first folder under the content root ("i18n"); empty for any
    std::string extension;  // with its dot (".replay"); empty for any
    Run run;
    /// One kind of file known by its name ("catalogue.json"): the checks that name it are
    /// the only ones such a file gets, the folder's general ones pass it by.
    std::string fileName;
    bool AppliesTo(const std::filesystem::path& relative) const;
};

/// Adds a check to every later validation.
void AddContentCheck(ContentCheck check);
/// Every known check, the built-in ones ("scene templates", "text tables") first.
const std::vector<ContentCheck>& ContentChecks();

struct ValidationReport {
    size_t filesChecked = 0;
    std::vector<LoadError> errors;
    /// Listed, but the content still passes.
    std::vector<LoadError> warnings;
    bool ok() const { return errors.empty(); }
};

/// Runs every check on each file it applies to, files in name order. An error reported
/// twice (a broken template used by several levels) is listed once.
ValidationReport ValidateContent(const std::filesystem::path& contentRoot);
/// "file:pointer: reason" lines (and "warning: ..." ones) to `errorsOut`, then a one-line
/// summary to `summaryOut`.
void PrintValidationReport(const ValidationReport& report, std::ostream& errorsOut,
                           std::ostream& summaryOut);

}  // namespace eng
