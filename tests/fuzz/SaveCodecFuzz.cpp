// Fuzz entry for the save codec alone: any bytes as a slot file, decoded in memory. A save it accepts
// must be possible, must encode, and must decode again to the same record; scrambling is its own
// inverse on any text it accepts.
#include "content/RecordsJson.h"
#include "content/SaveCodec.h"
#include "content/TextCodec.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace vh;

namespace {
void check(bool condition) {
    if (!condition) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (TextCodec::isValidUtf8(bytes)) check(SaveCodec::scramble(SaveCodec::scramble(bytes)) == bytes);

    PlayerSaveVO save;
    std::string why;
    if (!SaveCodec::decode(bytes, save, &why)) {
        check(!why.empty());
        return 0;
    }
    check(!SaveCodec::impossible(save));
    std::optional<std::string> encoded = SaveCodec::encode(save);
    check(encoded.has_value());
    PlayerSaveVO again;
    check(SaveCodec::decode(*encoded, again));
    check(SaveCodec::encode(again) == encoded);
    return 0;
}
