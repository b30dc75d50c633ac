// The remote settings answer comes from a server: any body is taken or refused as a whole
// or key by key, and only values that parse reach the store.
#include <memory>
#include <string>

#include "engine/store/memory_store.h"
#include "game/services/remote_settings.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A scripted client: the answer never touches a network.
    auto http = std::make_shared<pondra::ScriptedHttpClient>();
    const std::string body(fuzz::Text(data, size));
    http->answer = [&body](const pondra::ScriptedHttpClient::Request&) {
        return pondra::HttpResponse{200, body, ""};
    };
    pondra::RemoteSettings settings(http, "http://127.0.0.1/settings");
    settings.StartFetch();
    for (int i = 0; i < 3 && settings.Status() == pondra::FetchStatus::Pending; ++i)
        settings.Poll();
    if (settings.Status() == pondra::FetchStatus::Pending) fuzz::Broken("the fetch never ended");

    eng::MemoryStore store;
    settings.ApplyTo(store);
    for (const pondra::RemoteSetting& setting : pondra::RemoteSettingsTable()) {
        if (!store.HasKey(setting.key)) continue;
        if (setting.kind == pondra::RemoteValueKind::Int) {
            if (store.GetInt(setting.key, -1) < 0)
                fuzz::Broken(std::string("a negative ") + setting.key + " was stored");
        } else {
            const std::string list = store.GetString(setting.key);
            if (pondra::ParseRemoteIntList(list) != list)
                fuzz::Broken(std::string("a stored ") + setting.key +
                             " does not read back: " + list);
        }
    }
    return 0;
}
