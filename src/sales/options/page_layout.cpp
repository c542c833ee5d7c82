/*
 * Keeps where each invoice element stands on the page and whether it prints. A fixed table gives
 * each element's name, caption and size, and PageLayout holds its left, top and printed flag. A
 * layout starts from one of two default arrangements, with or without the logo. It is read from
 * and written to two blank-separated texts of numbers in the stored order. It is moved within
 * bounds that depend on the current positions of neighbouring elements, and overlaps reports the
 * printed elements whose rectangles meet.
 */
#include "sales/options/page_layout.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace sales {
namespace {

// panelInfo looks entries up by listIndex, so this table must follow the order that listIndex and
// panelAt use.
const std::array<PanelInfo, kPanelCount> kPanels{{
    {"PLogo", QStringLiteral("Logo"), 46, 23, true},
    {"PNumer", QStringLiteral("Numer dokumentu"), 70, 15, false},
    {"POryginal", QStringLiteral("Napis Oryginał / Kopia"), 50, 5, true},
    {"PDataS", QStringLiteral("Data dostawy/wykonania"), 52, 5, false},
    {"PDataW", QStringLiteral("Data wystawienia"), 52, 5, false},
    {"PStrona", QStringLiteral("Numer strony"), 40, 5, false},
    {"PMiasto", QStringLiteral("Miejscowość"), 52, 5, true},
    {"PZamowienie", QStringLiteral("Numer zamówienia"), 52, 5, true},
    {"PDaneW", QStringLiteral("Dane sprzedawcy"), 64, 30, false},
    {"PDaneN", QStringLiteral("Dane nabywcy"), 64, 30, false},
    {"PPlatnosc", QStringLiteral("Forma i termin płatności"), 71, 9, true},
    {"PBank", QStringLiteral("Bank i numer konta sprzedawcy"), 90, 9, true},
    {"PWykaz", QStringLiteral("Wykaz towarów / usług"), 183, 61, false},
    {"PPodsum", QStringLiteral("Podsumowanie wg stawek VAT"), 97, 20, false},
    {"PSlownie", QStringLiteral("Kwota do zapłaty"), 150, 15, false},
    {"PDodat1", QStringLiteral("Inne informacje - pole 1"), 64, 20, true},
    {"PDodat2", QStringLiteral("Inne informacje - pole 2"), 128, 20, true},
    {"PWystawil", QStringLiteral("Podpis sprzedawcy"), 60, 24, false},
    {"POdebral", QStringLiteral("Podpis odbiorcy"), 60, 24, false},
    {"PDaneO", QStringLiteral("Dane odbiorcy"), 64, 30, true},
}};

// The order of the stored texts: the elements the program had first, then those it gained.
constexpr std::array<Panel, kPanelCount> kStoredOrder{
    Panel::Logo,     Panel::Numer,   Panel::Oryginal, Panel::DataS,      Panel::DataW,
    Panel::Strona,   Panel::DaneW,   Panel::DaneN,    Panel::Platnosc,   Panel::Bank,
    Panel::Wykaz,    Panel::Podsum,  Panel::Slownie,  Panel::Dodat1,     Panel::Dodat2,
    Panel::Wystawil, Panel::Odebral, Panel::Miasto,   Panel::Zamowienie, Panel::DaneO,
};

// One element's top-left corner in each of the two default arrangements.
struct DefaultPlaces {
    Panel panel;
    QPoint withoutLogo;
    QPoint withLogo;
};
// Each entry names its panel, so the order here is free. With the logo, the blocks under it move
// down, e.g. DaneW from top 15 to 33.
constexpr DefaultPlaces kDefaults[kPanelCount]{
    {Panel::Logo, {10, 15}, {14, 10}},         {Panel::DaneW, {14, 15}, {14, 33}},
    {Panel::Numer, {78, 15}, {78, 15}},        {Panel::Oryginal, {78, 30}, {78, 30}},
    {Panel::Strona, {160, 25}, {160, 25}},     {Panel::DataW, {148, 15}, {148, 15}},
    {Panel::DataS, {148, 20}, {148, 20}},      {Panel::Miasto, {148, 10}, {148, 10}},
    {Panel::Zamowienie, {148, 30}, {148, 30}}, {Panel::Bank, {14, 45}, {14, 63}},
    {Panel::Platnosc, {14, 55}, {14, 72}},     {Panel::DaneN, {121, 42}, {121, 55}},
    {Panel::Dodat1, {14, 64}, {78, 35}},       {Panel::Wykaz, {16, 104}, {16, 117}},
    {Panel::Podsum, {102, 168}, {102, 181}},   {Panel::Slownie, {31, 192}, {31, 205}},
    {Panel::Dodat2, {39, 207}, {39, 223}},     {Panel::Wystawil, {28, 227}, {28, 243}},
    {Panel::Odebral, {130, 227}, {130, 243}},  {Panel::DaneO, {121, 73}, {121, 86}},
};

PageLayout defaultLayout(bool logo) {
    PageLayout layout;
    for (const DefaultPlaces& d : kDefaults) {
        const QPoint at = logo ? d.withLogo : d.withoutLogo;
        // Only the logo depends on the arrangement for printing: defaultLayout(false) gives Logo
        // {10, 15, not printed}, while every other element prints in both.
        layout[d.panel] = {at.x(), at.y(), logo || d.panel != Panel::Logo};
    }
    return layout;
}

// The runs between single blanks; an empty text has none.
QStringList numberRuns(const QString& text) {
    // Two blanks in a row give an empty run, which still takes a position but never reads as a
    // number.
    return text.isEmpty() ? QStringList() : text.split(u' ');
}

// The number of a run when it is a whole number from `low` to `high`.
std::optional<int> wholeNumber(const QStringList& runs, qsizetype i, int low, int high) {
    // Nine digits at most keeps toInt within int; text such as "+5" or "12a" does not match.
    static const QRegularExpression digits(
        QRegularExpression::anchoredPattern(QStringLiteral("-?[0-9]{1,9}")));
    // A run past the end of the text also yields nothing, so the caller keeps its current value.
    if (i >= runs.size() || !digits.match(runs.at(i)).hasMatch())
        return std::nullopt;
    const int n = runs.at(i).toInt();
    if (n < low || n > high)
        return std::nullopt;
    return n;
}

int bottomOf(const PageLayout& layout, Panel p) {
    return layout[p].top + panelInfo(p).height;
}

}  // namespace

const PanelInfo& panelInfo(Panel panel) {
    return kPanels[listIndex(panel)];
}

PageLayout PageLayout::withoutLogo() {
    return defaultLayout(false);
}

PageLayout PageLayout::withLogo() {
    return defaultLayout(true);
}

QRect PageLayout::rect(Panel p) const {
    const PanelInfo& info = panelInfo(p);
    return QRect((*this)[p].left, (*this)[p].top, info.width, info.height);
}

QString PageLayout::coordinatesText() const {
    QStringList numbers;
    // Two numbers per element, left then top. The without-logo default starts "10 15 78 15" for
    // Logo and Numer.
    for (Panel p : kStoredOrder)
        numbers << QString::number((*this)[p].left) << QString::number((*this)[p].top);
    return numbers.join(u' ');
}

QString PageLayout::visibilityText() const {
    QStringList numbers;
    for (Panel p : kStoredOrder)
        numbers << QString::number((*this)[p].printed ? 2 : 1);
    return numbers.join(u' ');
}

void PageLayout::applyCoordinates(const QString& text) {
    // The index moves on even when a value is rejected, so one bad number never shifts the rest.
    // Elements past the end of the text keep their values.
    const QStringList runs = numberRuns(text);
    qsizetype i = 0;
    for (Panel p : kStoredOrder) {
        const PanelInfo& info = panelInfo(p);
        // Not given, the recipient's data stand where information field 1 stands.
        if (p == Panel::DaneO) {
            (*this)[p].left = (*this)[Panel::Dodat1].left;
            (*this)[p].top = (*this)[Panel::Dodat1].top;
        }
        // A number that would put the panel off the page is as good as none: printing it there
        // would lose the element.
        if (auto left = wholeNumber(runs, i++, 0, kPageWidth - info.width))
            (*this)[p].left = *left;
        if (auto top = wholeNumber(runs, i++, 0, kPageHeight - info.height))
            (*this)[p].top = *top;
    }
}

void PageLayout::applyVisibility(const QString& text) {
    // These three are hidden first, so a text that stops before them leaves them unprinted; every
    // other element keeps its flag.
    for (Panel p : {Panel::Miasto, Panel::Zamowienie, Panel::DaneO})
        (*this)[p].printed = false;
    const QStringList runs = numberRuns(text);
    qsizetype i = 0;
    for (Panel p : kStoredOrder) {
        // Any whole number is read: 0 leaves the flag as it is, 2 prints the element, and any
        // other value hides it.
        const auto v = wholeNumber(runs, i++, -999999999, 999999999);
        if (v && *v != 0)
            (*this)[p].printed = *v == 2;
    }
}

PanelBounds PageLayout::bounds(Panel p) const {
    const PanelInfo& info = panelInfo(p);
    // By default an element stays between the side margins, not above the top margin, with its
    // bottom no lower than 130.
    PanelBounds b{kPageMargin, kPageWidth - info.width - kPageMargin, kPageMargin, 130};
    const int pageBottom = kPageHeight - kPageMargin;
    switch (p) {
        case Panel::Wykaz:
            b.minTop = 70, b.maxBottom = 190;
            break;
        case Panel::Podsum:
            // Wykaz, Podsum, Slownie and the signatures form a chain down the page. Each limit is
            // read from the neighbours' current places, so moving one element changes the room of
            // the others.
            b.minTop = bottomOf(*this, Panel::Wykaz), b.maxBottom = (*this)[Panel::Slownie].top;
            break;
        case Panel::Slownie:
            b.minTop = bottomOf(*this, Panel::Podsum);
            b.maxBottom = std::min((*this)[Panel::Wystawil].top, (*this)[Panel::Odebral].top);
            break;
        case Panel::Dodat2:
            b.minTop = bottomOf(*this, Panel::Podsum), b.maxBottom = pageBottom;
            break;
        case Panel::Wystawil:
        case Panel::Odebral:
            b.minTop = bottomOf(*this, Panel::Slownie), b.maxBottom = pageBottom;
            break;
        default:
            break;
    }
    return b;
}

QPoint PageLayout::clamped(Panel p, int left, int top) const {
    const PanelBounds b = bounds(p);
    left = std::max(b.minLeft, std::min(left, b.maxLeft));
    // When the elements around leave too little room, the upper limit gives way: the element
    // may cover the one below but never climbs over the one above it.
    top = std::max(b.minTop, std::min(top, b.maxBottom - panelInfo(p).height));
    return {left, top};
}

bool PageLayout::moveBy(Panel p, int dx, int dy) {
    // Returns false when clamping leaves the element where it was, e.g. a step against an edge.
    const QPoint to = clamped(p, (*this)[p].left + dx, (*this)[p].top + dy);
    if (to == QPoint((*this)[p].left, (*this)[p].top))
        return false;
    (*this)[p].left = to.x();
    (*this)[p].top = to.y();
    return true;
}

bool PageLayout::field2AboveAmount() const {
    return (*this)[Panel::Dodat2].printed &&
           (*this)[Panel::Dodat2].top < (*this)[Panel::Slownie].top;
}

QList<std::pair<Panel, Panel>> PageLayout::overlaps() const {
    QList<std::pair<Panel, Panel>> pairs;
    // Logo is first in the list, so starting after it leaves the logo out of every pair. Each
    // unordered pair is tested once, lower index first.
    for (int a = listIndex(Panel::Logo) + 1; a < kPanelCount; ++a)
        for (int b = a + 1; b < kPanelCount; ++b) {
            const Panel pa = panelAt(a), pb = panelAt(b);
            if ((*this)[pa].printed && (*this)[pb].printed && rect(pa).intersects(rect(pb)))
                pairs.append({pa, pb});
        }
    return pairs;
}

}  // namespace sales
