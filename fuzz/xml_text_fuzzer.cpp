// Texts for the character data of the JPK files: whatever a record holds, the result is UTF-8
// that an XML reader takes as plain character data.

#include <QByteArray>

#include "common/xml_text.h"
#include "fuzz_input.h"

namespace {

// No markup character stands alone and no control character is left.
bool isPlainCharacterData(const QByteArray& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text.at(i));
        if (c < 0x20 || c == '<' || c == '>' || c == '"' || c == '\'')
            return false;
        if (c == '&') {
            const qsizetype end = text.indexOf(';', i);
            const QByteArray entity = end < 0 ? QByteArray() : text.mid(i, end - i + 1);
            if (entity != "&amp;" && entity != "&lt;" && entity != "&gt;" && entity != "&quot;" &&
                entity != "&apos;")
                return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Input in = fuzz::inputOf(data, size);
    const QByteArray xml = common::xmlText(in.text);
    if (QString::fromUtf8(xml).toUtf8() != xml)
        fuzz::fail("xmlText wrote bytes that are not UTF-8");
    if (!isPlainCharacterData(xml))
        fuzz::fail("xmlText left markup or a control character");
    common::xmlNumber(in.text);
    const QString kept = common::keepAlphanumeric(in.text);
    if (in.text.size() >= 3) {
        for (QChar c : kept)
            if (!(c >= u'0' && c <= u'9') && !(c >= u'A' && c <= u'Z') && !(c >= u'a' && c <= u'z'))
                fuzz::fail("keepAlphanumeric kept another character");
    }
    return 0;
}
