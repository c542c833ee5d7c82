// The exact reading of decimal texts into Currency: any bytes either read or are refused, and a
// value that reads is written as a text that reads back as the same value.

#include <optional>
#include <string_view>

#include "engine/currency.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<engine::Currency> value = engine::Currency::fromDecimalText(text);
    if (!value)
        return 0;
    const std::optional<engine::Currency> back =
        engine::Currency::fromDecimalText(value->toDecimalText());
    if (!back || *back != *value)
        fuzz::fail("a value written as text reads back as another value");
    return 0;
}
