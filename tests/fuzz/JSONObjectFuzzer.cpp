// Feeds arbitrary bytes to the JSON reader. Run it with scripts/fuzz.
#include <cstdlib>

#include "engine/core/Text.h"
#include "game/foundation/JSONObject.h"

namespace {

void ReadEverything(const nv::JSONObject& node) {
    for (const nv::JSONObject& child : node.list()) ReadEverything(child);
    node.b();
    node.i();
    node.l();
    node.n();
    node.safeDate8();
}

void RequireRoundTrip(const std::string& text) {
    nv::JSONObject written;
    written.SetField("text", text);
    if (nv::JSONObject(written.ToString())["text"].str() != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RequireRoundTrip(nv::FromUtf32(nv::ToUtf32(text)));
    try {
        const nv::JSONObject root(text);
        root.ToStringFormat();
        ReadEverything(root);
    } catch (const nv::JsonError&) {
        // The one failure that callers expect.
    }
    return 0;
}
