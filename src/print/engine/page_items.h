#pragma once
// What a recorded page holds: drawing commands in logical units of 0.01 mm on the sheet, already
// moved by the origin, with everything they need to be replayed on any painter at any scale.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <variant>
#include <vector>

namespace print {

enum class FontFace { Arial, CourierNew };

// A font as the printouts choose it: size in quarter points (40 is 10 pt).
struct FontSetting {
    FontFace face = FontFace::Arial;
    int size = 6;
    bool bold = false;
    bool rotated = false;  // runs upwards, 90 degrees counter-clockwise
    QColor color = Qt::black;
    bool operator==(const FontSetting&) const = default;
};

enum class PenStyle { Solid = 0, Dashed = 1, Dotted = 2, DashDot = 3 };

struct PenSetting {
    QColor color = Qt::black;
    int width = 1;  // logical units
    PenStyle style = PenStyle::Solid;
};

struct TextItem {
    QPoint topLeft;
    QString text;
    FontSetting font;
    QColor background;  // invalid: drawn without background
};

struct LineItem {
    QPoint from;
    QPoint to;
    PenSetting pen;
};

struct RectItem {
    QRect rect;
    bool outlined = true;
    PenSetting pen;
    QColor fill;  // invalid: not filled
};

struct PictureItem {
    QRect rect;
    QImage image;
};

using PageItem = std::variant<TextItem, LineItem, RectItem, PictureItem>;
using PageItems = std::vector<PageItem>;

}  // namespace print
