// The localisation table: the texts of the current language by key path
// ("/Common/LevelText"), read from <folder>/<code>.json.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/load_context.h"
#include "engine/i18n/text_table.h"

namespace eng {

/// Used from the main thread only.
class Localization {
  public:
    using ListenerId = uint64_t;

    /// `folder` holds one <code>.json per language (content/i18n). Nothing is read yet.
    explicit Localization(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }
    /// The codes that have a text file in the folder, sorted.
    std::vector<std::string> AvailableLanguages() const;

    /// Makes `code` the current language, reading its file the first time (later switches
    /// use the texts already read), then tells every listener. An unknown code or a file
    /// that cannot be used is logged and returns false; the current language stays. Bad
    /// entries of an otherwise good file are logged and the language is still taken.
    /// Switching to the current language again does nothing.
    bool SetLanguage(std::string_view code);
    /// Empty until a language was set.
    const std::string& CurrentLanguage() const { return currentCode_; }
    /// What went wrong in the last SetLanguage (empty when all went well).
    const std::vector<LoadError>& LastErrors() const { return lastErrors_; }

    /// The text of `key` in the current language. A key it lacks comes back as it is, so
    /// the screen shows what is missing; the log names it once per key and language.
    std::string Get(std::string_view key) const;
    bool Has(std::string_view key) const;

    /// Called after each change of language. A listener may add or remove listeners,
    /// itself included, while it is called; one added then is first called at the next
    /// change.
    ListenerId AddListener(std::function<void()> listener);
    void RemoveListener(ListenerId id);

  private:
    void NotifyListeners();

    std::filesystem::path folder_;
    std::unordered_map<std::string, TextTable> loaded_;
    const TextTable* current_ = nullptr;
    std::string currentCode_;
    std::vector<LoadError> lastErrors_;
    mutable std::unordered_set<std::string> reportedMissing_;  // language + '\n' + key

    struct Listener {
        ListenerId id = 0;
        // Shared so that a listener removing itself is not destroyed while it runs.
        std::shared_ptr<std::function<void()>> call;
    };
    std::vector<Listener> listeners_;
    ListenerId nextListenerId_ = 1;
};

/// A language code names a file, so it is kept to letters, digits, '-' and '_' (at most
/// 16): nothing that could reach outside the folder.
bool IsLanguageCode(std::string_view code);

}  // namespace eng
