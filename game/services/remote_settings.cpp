// Remote settings: fetch, checks and copy into the store.
#include "game/services/remote_settings.h"

#include <charconv>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/excerpt.h"
#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/store/key_value_store.h"

namespace pondra {

// Fetches tuning values over HTTP and copies the acceptable ones into the store. StartFetch begins
// a request, Poll is called each frame until the status leaves Pending, and ApplyTo then writes
// what arrived. The answer is held between these steps as plain text by key, filled only by a
// successful fetch, so ApplyTo before that, or after a failure, writes nothing. Checking is in two
// stages: a malformed answer fails the whole fetch, while a bad single value is refused later,
// when the table says which kind its key needs.
const std::vector<RemoteSetting>& RemoteSettingsTable() {
    static const std::vector<RemoteSetting> table = {
        {"AdSetting_time_iap", RemoteValueKind::IntList, "65,60,55,50,45"},
        {"AdSetting_time_reward", RemoteValueKind::Int, "15"},
        {"AdSetting_time_normal", RemoteValueKind::IntList, "45,45,50,55,55"},
        {"AdSetting_play", RemoteValueKind::IntList, "3,2,2,2,2"},
        {"AdSetting_level", RemoteValueKind::IntList, "3,15,35,60,100"},
        {"level_show_rate", RemoteValueKind::Int, "12"},
        {"unlock_iq_pack", RemoteValueKind::IntList, "30,60,90,120,150"},
        {"level_update_coming_soon", RemoteValueKind::Int, "0"},
        {"level_special", RemoteValueKind::Int, "1"},
    };
    return table;
}

namespace {
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text has no first character to keep; the substr below would get npos as its start and
    // throw.
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}
}  // namespace

// Spaces are trimmed first because from_chars does not skip them. The whole rest must be one
// number: " 20 " gives 20, while "12a", "1.5", "-3" and a value too large for int give nullopt.
std::optional<int> ParseRemoteInt(const std::string& text) {
    const std::string trimmed = Trim(text);
    if (trimmed.empty()) return std::nullopt;
    int value = 0;
    const char* end = trimmed.data() + trimmed.size();
    auto [at, error] = std::from_chars(trimmed.data(), end, value);
    if (error != std::errc() || at != end || value < 0) return std::nullopt;
    return value;
}

// One bad part refuses the whole list, so a list is never stored with values missing: "3, 15"
// becomes "3,15", but "3,,5", "3,15," and empty text give nullopt.
std::optional<std::string> ParseRemoteIntList(const std::string& text) {
    std::string normalised;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        const auto value = ParseRemoteInt(
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (!value) return std::nullopt;
        if (!normalised.empty()) normalised += ',';
        normalised += std::to_string(*value);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return normalised;
}

RemoteSettings::RemoteSettings(std::shared_ptr<IHttpClient> http, std::string url, int timeoutMs)
    : http_(std::move(http)), url_(std::move(url)), timeoutMs_(timeoutMs) {}

std::unique_ptr<RemoteSettings> RemoteSettings::FromEnvironment(std::shared_ptr<IHttpClient> http) {
    const char* url = std::getenv("PONDRA_REMOTE_SETTINGS_URL");
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    // The empty address makes StartFetch fail at once.
    return std::make_unique<RemoteSettings>(std::move(http), url ? url : "");
}

void RemoteSettings::StartFetch() {
    // A call during a running fetch changes nothing; after a finished one it starts afresh.
    if (status_ == FetchStatus::Pending) return;
    // Old values go before the outcome is known, so a failed second fetch leaves nothing for
    // ApplyTo to write again.
    values_.clear();
    if (url_.empty() || !http_) {
        status_ = FetchStatus::Failed;
        return;
    }
    status_ = FetchStatus::Pending;
    call_ = http_->Get(url_, timeoutMs_);
}

void RemoteSettings::Poll() {
    if (status_ != FetchStatus::Pending || !call_) return;
    // The client has to be polled before its call is looked at, so an answer completed by this
    // poll is handled in the same frame.
    http_->Poll();
    if (!call_->done) return;
    // Copied, because reset() may release the last reference to the call that holds the response.
    const HttpResponse response = call_->response;
    call_.reset();
    if (!response.Succeeded()) {
        eng::LogWarning(
            "remote settings: fetch failed (",
            response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error,
            ")");
        status_ = FetchStatus::Failed;
        return;
    }
    std::string problem;
    std::optional<std::map<std::string, std::string>> values = ReadAnswer(response.body, problem);
    if (!values) {
        eng::LogWarning("remote settings: ", problem);
        status_ = FetchStatus::Failed;
        return;
    }
    values_ = std::move(*values);
    status_ = FetchStatus::Succeeded;
}

std::optional<std::map<std::string, std::string>> RemoteSettings::ReadAnswer(std::string_view body,
                                                                             std::string& problem) {
    eng::JsonReadResult read = eng::ReadJson(body, "the answer");
    if (!read.document) {
        problem = "the answer is not JSON (" + read.errors.front().ToString() + ")";
        return std::nullopt;
    }
    if (!read.document->is_object()) {
        problem = "the answer is not a JSON object but " + eng::JsonExcerpt(*read.document);
        return std::nullopt;
    }
    // A key sent twice keeps its last value, as the settings service would.
    std::map<std::string, std::string> values;
    // Numbers become the same text a string would carry, so 20 and "20" are later parsed alike. A
    // null counts as a missing key.
    for (const auto& [key, value] : read.document->items()) {
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_number_unsigned())
            values[key] = std::to_string(value.get<unsigned long long>());
        else if (value.is_number_integer())
            values[key] = std::to_string(value.get<long long>());
        else if (!value.is_null())
            values[key] = eng::JsonExcerpt(value);  // refused when applied
    }
    return values;
}

std::string RemoteSettings::Fetched(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second;
}

int RemoteSettings::ApplyTo(eng::KeyValueStore& store) const {
    int written = 0;
    // Walking the table rather than the answer means keys the table does not list are ignored.
    for (const RemoteSetting& setting : RemoteSettingsTable()) {
        const std::string text = Fetched(setting.key);
        // A missing or blank value is passed over without a warning; only text that fails to parse
        // is logged.
        if (Trim(text).empty()) continue;
        // Both accepted branches end in continue, so reaching the warning below means the parse
        // failed and nothing was written for this key.
        if (setting.kind == RemoteValueKind::Int) {
            if (const auto value = ParseRemoteInt(text)) {
                store.SetInt(setting.key, *value);
                ++written;
                continue;
            }
        } else if (const auto list = ParseRemoteIntList(text)) {
            store.SetString(setting.key, *list);
            ++written;
            continue;
        }
        eng::LogWarning("remote settings: refused ", setting.key, " = ", eng::QuotedExcerpt(text),
                        "; the stored value stays");
    }
    return written;
}

}  // namespace pondra
