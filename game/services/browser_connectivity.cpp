// The page's connectivity: the browser's own word on the network and a clock for pings.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdlib>

#include "game/services/http_connectivity.h"

EM_JS(int, pondra_navigator_online, (), { return navigator.onLine ? 1 : 0; });

namespace pondra {

std::shared_ptr<IConnectivity> MakeBrowserConnectivity(std::shared_ptr<IHttpClient> http) {
    const char* url = std::getenv("PONDRA_CONNECTIVITY_URL");
    return std::make_shared<HttpConnectivity>(
        std::move(http), url ? url : "", [] { return pondra_navigator_online() != 0; },
        [] { return emscripten_get_now(); });
}

}  // namespace pondra
#endif
