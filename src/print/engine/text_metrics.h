#pragma once
// The one measure of text for recording, preview, printing and PDF. Every font is measured at one
// large pixel size, without hinting, and scaled to the page's logical units, so a width that
// decided a shrink or a cut while recording is the width the text has on every output.

#include <QFont>
#include <QString>

#include "print/engine/page_items.h"

namespace print {

// The font of a face and style at the reference pixel size.
const QFont& referenceFont(FontFace face, bool bold);
// The reference pixel size referenceFont() has.
inline constexpr int kReferencePixelSize = 1000;

// Height of the font's em in logical units: the font is scaled at 635 units per inch while the
// page has 2540, so a quarter-point size s is s * 635 / 72 units high.
double fontPixelHeight(int quarterPoints);

// Widths and heights in logical units, rounded to whole units.
int textWidth(const FontSetting& font, const QString& text);
int lineHeight(const FontSetting& font);
// Distance from the top of a line to its baseline, in logical units (not rounded).
double ascent(const FontSetting& font);

}  // namespace print
