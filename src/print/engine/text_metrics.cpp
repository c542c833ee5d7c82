#include "print/engine/text_metrics.h"

#include <QFontMetricsF>

#include <cmath>
#include <map>
#include <utility>

namespace print {
namespace {

// The metrics of the four fonts the printouts use, built once: measuring is on the path of
// every text cell of a long document.
const QFontMetricsF& metrics(FontFace face, bool bold) {
    static std::map<std::pair<FontFace, bool>, QFontMetricsF> cache;
    const auto key = std::make_pair(face, bold);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, QFontMetricsF(referenceFont(face, bold))).first;
    return it->second;
}

double scaleOf(const FontSpec& font) {
    return fontPixelHeight(font.size) / kReferencePixelSize;
}

}  // namespace

QFont referenceFont(FontFace face, bool bold) {
    // The faces the printouts ask for, by their metric-compatible free equivalents.
    QFont font(face == FontFace::CourierNew ? QStringLiteral("Liberation Mono")
                                            : QStringLiteral("Liberation Sans"));
    font.setStyleHint(face == FontFace::CourierNew ? QFont::Monospace : QFont::SansSerif);
    font.setPixelSize(kReferencePixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

double fontPixelHeight(int quarterPoints) {
    return quarterPoints * 635.0 / 72.0;
}

int textWidth(const FontSpec& font, const QString& text) {
    if (text.isEmpty())
        return 0;
    return static_cast<int>(
        std::lround(metrics(font.face, font.bold).horizontalAdvance(text) * scaleOf(font)));
}

int lineHeight(const FontSpec& font) {
    return static_cast<int>(std::lround(metrics(font.face, font.bold).height() * scaleOf(font)));
}

double ascent(const FontSpec& font) {
    return metrics(font.face, font.bold).ascent() * scaleOf(font);
}

}  // namespace print
