// The tuning values fetched from the remote-settings address at start-up, checked and
// copied into the progress store.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/http_client.h"

namespace eng {
class KeyValueStore;
}

namespace pondra {

enum class RemoteValueKind { Int, IntList };

struct RemoteSetting {
    const char* key;
    RemoteValueKind kind;
    /// What the game uses while nothing was fetched (the store's default for the key).
    const char* builtInDefault;
};

enum class FetchStatus { NotStarted, Pending, Succeeded, Failed };

/// The remote keys in the order they are applied; each is stored under the same name.
const std::vector<RemoteSetting>& RemoteSettingsTable();

/// A non-negative decimal int ("20"), or nullopt.
std::optional<int> ParseRemoteInt(const std::string& text);
/// Comma-separated non-negative ints ("3,15,35"), written back without spaces, or nullopt.
std::optional<std::string> ParseRemoteIntList(const std::string& text);

/// Fetches one JSON object ({"level_show_rate": "20", ...}; values as text or numbers)
/// with a timeout; keys of the table that are missing, empty or do not parse keep the stored
/// value (a line in the log says which were refused).
class RemoteSettings {
  public:
    RemoteSettings(std::shared_ptr<IHttpClient> http, std::string url, int timeoutMs = 5000);

    /// $PONDRA_REMOTE_SETTINGS_URL; with no address set every fetch fails at once.
    static std::unique_ptr<RemoteSettings> FromEnvironment(std::shared_ptr<IHttpClient> http);

    void StartFetch();
    /// Moves the fetch on; call once a frame.
    void Poll();
    FetchStatus Status() const { return status_; }
    /// The fetched text of a key (empty when missing).
    std::string Fetched(const std::string& key) const;

    /// The settings of an answer as texts by key (numbers written out, other values kept
    /// as a short excerpt that no setting accepts); nothing, with `problem` set, when the
    /// answer is not one JSON object.
    static std::optional<std::map<std::string, std::string>> ReadAnswer(std::string_view body,
                                                                        std::string& problem);

    /// Copies every accepted fetched value into the store in table order; returns how
    /// many were written.
    int ApplyTo(eng::KeyValueStore& store) const;

  private:
    std::shared_ptr<IHttpClient> http_;
    std::string url_;
    int timeoutMs_ = 5000;
    FetchStatus status_ = FetchStatus::NotStarted;
    std::shared_ptr<const HttpCall> call_;
    std::map<std::string, std::string> values_;
};

}  // namespace pondra
