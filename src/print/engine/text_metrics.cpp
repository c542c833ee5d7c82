#include "print/engine/text_metrics.h"

#include <QFontMetricsF>
#include <QHash>

#include <cmath>
#include <map>
#include <utility>

namespace print {

namespace {

QFont makeReferenceFont(FontFace face, bool bold) {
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

// The four fonts the printouts use, each with its metrics and the widths measured so far, built
// once: measuring is on the path of every text cell of a long document, and a table repeats
// its texts (units, rates, the texts that fitting measures again at a smaller size).
struct MeasuredFont {
    explicit MeasuredFont(const QFont& f) : font(f), metrics(f) {}
    QFont font;
    QFontMetricsF metrics;
    QHash<QString, qreal> widths;
};

MeasuredFont& measured(FontFace face, bool bold) {
    static std::map<std::pair<FontFace, bool>, MeasuredFont> cache;
    const auto key = std::make_pair(face, bold);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, makeReferenceFont(face, bold)).first;
    return it->second;
}

const QFontMetricsF& metrics(FontFace face, bool bold) {
    return measured(face, bold).metrics;
}

// The width at the reference size.
qreal referenceWidth(FontFace face, bool bold, const QString& text) {
    constexpr qsizetype kRemembered = 50000;
    MeasuredFont& font = measured(face, bold);
    if (const auto it = font.widths.constFind(text); it != font.widths.cend())
        return *it;
    if (font.widths.size() >= kRemembered)
        font.widths.clear();
    const qreal width = font.metrics.horizontalAdvance(text);
    font.widths.insert(text, width);
    return width;
}

double scaleOf(const FontSetting& font) {
    return fontPixelHeight(font.size) / kReferencePixelSize;
}

}  // namespace

const QFont& referenceFont(FontFace face, bool bold) {
    return measured(face, bold).font;
}

double fontPixelHeight(int quarterPoints) {
    return quarterPoints * 635.0 / 72.0;
}

int textWidth(const FontSetting& font, const QString& text) {
    if (text.isEmpty())
        return 0;
    return static_cast<int>(
        std::lround(referenceWidth(font.face, font.bold, text) * scaleOf(font)));
}

int lineHeight(const FontSetting& font) {
    return static_cast<int>(std::lround(metrics(font.face, font.bold).height() * scaleOf(font)));
}

double ascent(const FontSetting& font) {
    return metrics(font.face, font.bold).ascent() * scaleOf(font);
}

}  // namespace print
