/*
 * Checks the byte encoding of a column layout and its conversion to and from the text kept in
 * settings. Every preset round-trips through both steps, and one column's leading bytes are
 * compared with a fixed sequence. Widths with awkward code bytes come back unchanged. Cut or
 * altered bytes decode to nothing, and texts that no byte string could give are refused.
 * allPresets joins the presets of every kind, so each loop covers them all.
 */
#include <gtest/gtest.h>

#include "print/columns/layout_codec.h"
#include "print/columns/presets.h"

using namespace print::columns;

namespace {

QList<PresetSet> allPresets() {
    QList<PresetSet> all;
    for (LayoutKind kind : kLayoutKinds)
        all += presetsFor(kind);
    return all;
}

}  // namespace

// Two steps must round-trip: bytes to text and back through storedText and storedBytes, then bytes
// to a layout through decodeLayout.
TEST(LayoutCodec, EveryPresetRoundTripsThroughTheStoredText) {
    for (const PresetSet& set : allPresets()) {
        SCOPED_TRACE(set.code.toStdString());
        const QByteArray bytes = encodeLayout(set.columns);
        EXPECT_EQ(storedBytes(storedText(bytes)), bytes);
        const auto decoded = decodeLayout(bytes);
        ASSERT_TRUE(decoded);
        EXPECT_TRUE(sameStoredValues(*decoded, set.columns));
    }
}

// Only the leading bytes, as many as expected holds, are compared, so the rest of the layout's
// encoding is not checked here.
TEST(LayoutCodec, StoredFormOfOneColumn) {
    ColumnLayout layout = defaultLayout(LayoutKind::Net);
    TKolumna& c = layout[0];
    c.width = 9;
    c.titleAlignment = Alignment::Right;
    c.shown = true;
    c.optional = false;
    c.kind = ColumnKind::VatAmount;
    c.dataAlignment = Alignment::Centre;
    c.contentChoosable = true;
    c.content = ExtraContent::Remarks;
    c.name = u"Kwota VAT"_qs;
    c.title = u"Kwota\r\nVAT"_qs;
    const QByteArray expected = QByteArray(
        "\x0a\x02\x02\x01\x0c\x03\x02\x07"
        "0000000"
        "\x0a"
        "Kwota VAT"
        "\x0b"
        "Kwota\r\nVAT");
    EXPECT_EQ(encodeLayout(layout).left(expected.size()), expected);
}

// Widths whose code byte has no Windows-1250 character, and the escape character itself (a
// width of 126), must come back as they were.
TEST(LayoutCodec, CodeBytesWithoutACharacterSurvive) {
    const struct {
        int width;
        char code;
    } cases[] = {{128, '\x81'}, {130, '\x83'}, {135, '\x88'}, {143, '\x90'},
                 {150, '\x97'}, {126, '\x7f'}, {137, '\x8a'}, {0, '\x01'}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.width);
        ColumnLayout layout = defaultLayout(LayoutKind::Gross);
        layout[0].width = tc.width;
        const QByteArray bytes = encodeLayout(layout);
        // Position 0 of the encoding is the first column's code byte. Each case pairs a width with
        // the byte it must produce.
        EXPECT_EQ(bytes[0], tc.code);
        const QString text = storedText(bytes);
        // No byte may come out as '?' in the text. storedBytes must then give back the exact
        // bytes, and decoding must restore the width.
        for (QChar ch : text)
            EXPECT_NE(ch, u'?');
        const auto back = storedBytes(text);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, bytes);
        EXPECT_EQ(decodeLayout(*back).value()[0].width, tc.width);
    }
}

// Every prefix, including the empty one, must fail to decode, so each read checks that enough
// bytes remain.
TEST(LayoutCodec, DamagedBytesGiveNoLayout) {
    const QByteArray good = encodeLayout(defaultLayout(LayoutKind::Net));
    // Cut anywhere before the end: every read must stop inside the text.
    for (qsizetype n = 0; n < good.size(); ++n)
        EXPECT_FALSE(decodeLayout(good.left(n))) << n;

    // Copies the good encoding and overwrites the single byte at the given offset.
    const auto changed = [&](qsizetype at, char byte) {
        QByteArray b = good;
        b[at] = byte;
        return b;
    };
    // The offset that the "name length past the end" case overwrites with 0xff, so the stated
    // length runs beyond the bytes.
    const qsizetype nameLength = 15;
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"kind above 12", changed(4, '\x0e')},
        {"alignment above 2", changed(1, '\x04')},
        {"flag above 1", changed(2, '\x03')},
        {"content above 6", changed(7, '\x08')},
        {"code byte 0", changed(0, '\x00')},
        {"name length past the end", changed(nameLength, '\xff')},
    };
    for (const auto& tc : cases)
        EXPECT_FALSE(decodeLayout(tc.bytes)) << tc.what;
}

// storedBytes returns nothing for a text that no byte string could produce.
TEST(LayoutCodec, TextsNoByteStringGivesAreRefused) {
    const QString cases[] = {
        u"abc"_qs + QChar(0x7f),   // escape at the end
        QChar(0x7f) + u"B"_qs,     // escaped byte that has a character
        u"ab"_qs + QChar(0x4e2d),  // character outside the code page
        QString(QChar(0x7f)) + QChar(0x4e2d),
    };
    for (const QString& text : cases)
        EXPECT_FALSE(storedBytes(text)) << text.toStdString();
}
