#pragma once
// Where each element of a printed sales document stands on the A4 page and whether it is
// printed: twenty panels of fixed sizes, positioned in whole millimetres from the page's left and
// top edges. The stored form (two texts of whole numbers) lists the panels in an order of its
// own, older than the order in which the options window lists them.

#include <QList>
#include <QRect>
#include <QString>

#include <array>
#include <utility>

namespace sales {

// In the order of the options window's element list.
enum class Panel {
    Logo,
    Numer,
    Oryginal,
    DataS,
    DataW,
    Strona,
    Miasto,
    Zamowienie,
    DaneW,
    DaneN,
    Platnosc,
    Bank,
    Wykaz,
    Podsum,
    Slownie,
    Dodat1,
    Dodat2,
    Wystawil,
    Odebral,
    DaneO,
};
inline constexpr int kPanelCount = 20;

struct PanelInfo {
    const char* objectName;  // the panel on the options window's sheet
    QString caption;         // its item in the element list
    int width;
    int height;
    bool optional;  // the user may leave it off the printout
};
const PanelInfo& panelInfo(Panel panel);
inline Panel panelAt(int listIndex) {
    return static_cast<Panel>(listIndex);
}
inline int listIndex(Panel panel) {
    return static_cast<int>(panel);
}

inline constexpr int kPageWidth = 210;
inline constexpr int kPageHeight = 297;
// No element comes closer to a page edge than this.
inline constexpr int kPageMargin = 10;

struct PanelPlace {
    int left = 0;
    int top = 0;
    bool printed = true;

    bool operator==(const PanelPlace&) const = default;
};

// The limits an element may be moved within, given where the others stand.
struct PanelBounds {
    int minLeft;
    int maxLeft;
    int minTop;
    int maxBottom;

    bool operator==(const PanelBounds&) const = default;
};

class PageLayout {
  public:
    // All at 0, 0 and printed: start from a default layout instead.
    PageLayout() = default;
    // Every element printed but the logo, which sits unprinted beside the seller's data.
    static PageLayout withoutLogo();
    // Every element printed, the logo at the top left and the rest moved down to make room.
    static PageLayout withLogo();

    const PanelPlace& operator[](Panel p) const { return places_[listIndex(p)]; }
    PanelPlace& operator[](Panel p) { return places_[listIndex(p)]; }
    QRect rect(Panel p) const;

    // The stored texts: left and top of each panel, then printed (2) or not (1).
    QString coordinatesText() const;
    QString visibilityText() const;
    // Read the stored texts over this layout. A number is the run of characters up to the
    // next single blank; where the text has run out or a run is not a whole number that puts
    // the panel on the page, the panel keeps its place. The recipient's data, when not given,
    // take the place of information field 1.
    void applyCoordinates(const QString& text);
    // 0 or a missing number leaves the panel as it is, any other number other than 2 leaves it
    // off the printout. Of the elements added last, a missing number leaves them off.
    void applyVisibility(const QString& text);

    PanelBounds bounds(Panel p) const;
    // The nearest position within the bounds.
    QPoint clamped(Panel p, int left, int top) const;
    // Moves the panel by whole millimetres, as far as its bounds let it; true when it moved.
    bool moveBy(Panel p, int dx, int dy);

    // Information field 2 is printed above the amount to pay, where the printout cannot place it.
    bool field2AboveAmount() const;
    // Pairs of printed elements, the logo aside, that overlap (touching edges do not).
    QList<std::pair<Panel, Panel>> overlaps() const;

    bool operator==(const PageLayout&) const = default;

  private:
    std::array<PanelPlace, kPanelCount> places_{};
};

}  // namespace sales
