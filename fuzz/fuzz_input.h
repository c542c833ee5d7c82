#pragma once
// What a harness makes of the fuzzer's bytes: one byte of switches, then the text a parser reads.
// The text is read either as UTF-8 (the usual typed or stored text, invalid sequences becoming
// replacement characters) or as raw UTF-16 code units, so that lone surrogates, NUL and every
// other code unit reach the parsers too.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

struct Input {
    uint8_t switches = 0;
    QString text;

    // Bit 0 chose how the text was read; bits 1 to 7 are the harness's own.
    bool switchOn(int bit) const { return (switches >> bit) & 1; }
};

inline Input inputOf(const uint8_t* data, size_t size) {
    Input in;
    if (size == 0)
        return in;
    in.switches = data[0];
    const uint8_t* rest = data + 1;
    const size_t restSize = size - 1;
    if (in.switchOn(0)) {
        in.text.reserve(static_cast<qsizetype>(restSize / 2));
        for (size_t i = 0; i + 1 < restSize; i += 2)
            in.text.append(QChar(static_cast<char16_t>(rest[i] | rest[i + 1] << 8)));
    } else {
        in.text = QString::fromUtf8(reinterpret_cast<const char*>(rest),
                                    static_cast<qsizetype>(restSize));
    }
    return in;
}

// A broken promise of a parser: libFuzzer keeps the input that led here.
[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

}  // namespace fuzz
