#pragma once
// The stored form of a layout. Per column, in order: one code byte for the width, seven for
// title alignment, shown, optional, kind, data alignment, content choosable and content, seven
// "0" bytes, then name and title, each after a byte giving its length. Every code is the value
// plus one, so that no byte is ever 0.
//
// The settings store keeps texts of Windows-1250 characters only, and a width of 128, 130, 135,
// 143 or 151 mm gives a code byte that Windows-1250 has no character for; storedText therefore
// writes each such byte, and the escape character DEL itself, as DEL and one more character.
//
// Decoding trusts nothing in the text: a text that ends early, a length that runs past its end
// or a value outside its range gives no layout, and the caller takes the default set.

#include <QByteArray>
#include <QString>

#include <optional>

#include "print/columns/column.h"

namespace print::columns {

QByteArray encodeLayout(const ColumnLayout& layout);
std::optional<ColumnLayout> decodeLayout(const QByteArray& bytes);

// Bytes <-> the text the settings store keeps; storedBytes gives nothing for a text that no
// byte string gives (a broken escape, a character outside the code page).
QString storedText(const QByteArray& bytes);
std::optional<QByteArray> storedBytes(const QString& text);

}  // namespace print::columns
