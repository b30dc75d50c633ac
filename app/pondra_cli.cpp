// pondra-cli: the headless tool. "validate [<dir>]" checks every template, text table and
// any other file a module knows how to check; more commands join the table below.
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "engine/data/content_root.h"
#include "engine/data/content_validation.h"
#include "engine/platform/engine_components.h"

namespace {

struct Options {
    std::string executable;
    std::vector<std::string> args;  // after the command name
};

int Validate(const Options& options) {
    if (options.args.size() > 1) {
        std::cerr << "usage: pondra-cli validate [<content dir>]\n";
        return 2;
    }
    eng::ContentSearch search;
    search.flag = options.args.empty() ? std::string() : options.args[0];
    search.executable = options.executable;
    search.sourceDir = PONDRA_SOURCE_DIR;
    std::filesystem::path root = eng::FindContentRoot(search);
    if (root.empty()) {
        std::cerr << "pondra-cli: no content folder found (give one, or set PONDRA_CONTENT)\n";
        return 2;
    }
    eng::ValidationReport report = eng::ValidateContent(root);
    eng::PrintValidationReport(report, std::cerr, report.ok() ? std::cout : std::cerr);
    return report.ok() ? 0 : 1;
}

struct Command {
    const char* name;
    const char* usage;
    int (*run)(const Options&);
};

constexpr Command kCommands[] = {
    {"validate",
     "validate [<dir>]   check every template, text and replay under the content folder", Validate},
};

int Usage() {
    std::cerr << "usage: pondra-cli <command> ...\n";
    for (const Command& c : kCommands) std::cerr << "  " << c.usage << '\n';
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    eng::RegisterEngineComponents();
    eng::RegisterEngineContentChecks();
    Options options{argv[0], std::vector<std::string>(argv + 2, argv + argc)};
    for (const Command& c : kCommands)
        if (std::strcmp(argv[1], c.name) == 0) return c.run(options);
    std::cerr << "pondra-cli: unknown command \"" << argv[1] << "\"\n";
    return Usage();
}
