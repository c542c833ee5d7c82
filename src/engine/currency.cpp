/*
 * Implements the Currency arithmetic on 128-bit intermediates. Each operation forms its exact
 * numerator and denominator in ten-thousandths. steps() divides and rounds them once. ratio()
 * scales the result back and passes it through checked(), which throws Error(BadValue) outside
 * ±INT64_MAX. Percentages and VAT share kPercentScale, so a percent divides out as a plain
 * fraction. Text and doubles both enter through fromDecimalText(), which reads decimal digits
 * exactly instead of through floating point.
 */
#include "engine/currency.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/error.h"

namespace engine {
namespace {

// Products of two Currency values need 126 bits.
__extension__ typedef __int128 Wide;

// 100 % in ten-thousandths, 1 000 000. For example, 23 % (230 000 units) of 100.00 (1 000 000
// units) is 1 000 000 × 230 000 ÷ 1 000 000 = 230 000 units, which is 23.00.
constexpr Wide kPercentScale = Wide{100} * Currency::kScale;

[[noreturn]] void refuse(const char* what) {
    throw Error(Error::Code::BadValue, QString::fromLatin1(what));
}

// The negative bound is -INT64_MAX rather than INT64_MIN, so every accepted value can be negated
// and its magnitude fits in int64_t.
bool inRange(Wide units) {
    return units <= INT64_MAX && units >= -INT64_MAX;
}

Currency checked(Wide units) {
    if (!inRange(units))
        refuse("Amount out of range");
    return Currency::fromUnits(static_cast<int64_t>(units));
}

int clampDecimals(int decimals) {
    return std::clamp(decimals, 0, Currency::kDecimals);
}

// Ten-thousandths in one step of the last of `decimals` decimals.
Wide stepOf(int decimals) {
    static constexpr int64_t kSteps[] = {10000, 1000, 100, 10, 1};
    // Decimals are clamped first, so the index stays within the table: 2 gives 100 (one grosz) and
    // 0 gives 10000 (one whole).
    return kSteps[clampDecimals(decimals)];
}

// numerator ÷ denominator, in steps of the last decimal, rounded half away from zero or cut
// towards zero. The one place where money is rounded.
Wide steps(Wide numerator, Wide denominator, int decimals, bool cut) {
    if (denominator == 0)
        refuse("Division by zero");
    // Moving the sign onto the numerator makes it the sign of the result, which the rounding below
    // relies on.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const Wide divisor = denominator * stepOf(decimals);
    // C++ division truncates towards zero, so the quotient already is the cut result. For example,
    // 1.2350 to 2 decimals is 12350 ÷ 100: quotient 123, remainder 50, and 2 × 50 ≥ 100 gives 124
    // steps. For -12350 the quotient moves from -123 to -124.
    Wide quotient = numerator / divisor;
    const Wide remainder = numerator % divisor;
    if (!cut && 2 * (remainder < 0 ? -remainder : remainder) >= divisor)
        quotient += numerator < 0 ? -1 : 1;
    return quotient;
}

// numerator ÷ denominator, a value in ten-thousandths, rounded to `decimals`.
Currency ratio(Wide numerator, Wide denominator, int decimals, bool cut = false) {
    // Steps times the step size gives ten-thousandths again: 124 steps of 100 are 12400, which is
    // 1.24.
    return checked(steps(numerator, denominator, decimals, cut) * stepOf(decimals));
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

Currency Currency::fromWhole(int64_t whole) {
    return checked(Wide{whole} * kScale);
}

std::optional<Currency> Currency::tryFromDouble(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    // The shortest text is the decimal the double was made from whenever that had at most 15
    // significant digits, which the binary value itself (1.00499999...) is not.
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    if (ec != std::errc())
        return std::nullopt;
    return fromDecimalText(std::string_view(text, static_cast<size_t>(end - text)));
}

Currency Currency::fromDouble(double value) {
    const std::optional<Currency> c = tryFromDouble(value);
    if (!c)
        refuse("Amount out of range");
    return *c;
}

std::optional<Currency> Currency::fromDecimalText(std::string_view text) {
    size_t i = 0;
    const size_t n = text.size();
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::string digits;
    int64_t wholeDigits = -1;  // digits before the point
    for (; i < n; ++i) {
        if (isDigit(text[i]))
            digits.push_back(text[i]);
        else if (text[i] == '.' && wholeDigits < 0)
            wholeDigits = static_cast<int64_t>(digits.size());
        else
            break;
    }
    if (digits.empty())
        return std::nullopt;
    if (wholeDigits < 0)
        wholeDigits = static_cast<int64_t>(digits.size());
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        int64_t exponent = 0;
        const size_t firstDigit = i;
        for (; i < n && isDigit(text[i]); ++i)
            exponent = std::min<int64_t>(exponent * 10 + (text[i] - '0'), 1000000);
        if (i == firstDigit)
            return std::nullopt;
        wholeDigits += negativeExponent ? -exponent : exponent;
    }
    if (i != n)
        return std::nullopt;

    // Leading zeros are dropped and wholeDigits is lowered to match: "0.05" gives digits "5" and
    // wholeDigits -1. An all-zero text is 0 whatever its sign.
    const size_t significant = digits.find_first_not_of('0');
    if (significant == std::string::npos)
        return Currency();
    wholeDigits -= static_cast<int64_t>(significant);
    digits.erase(0, significant);

    // The value is 0.d1d2d3... × 10^wholeDigits; the units are its first wholeDigits + 4 digits.
    const int64_t kept = wholeDigits + kDecimals;
    // With a leading nonzero digit, 20 kept digits are at least 10^19 units, already above
    // INT64_MAX. Longer counts are refused before accumulating, and 20 digits still fit the
    // 128-bit accumulator for inRange() to refuse.
    if (kept > 20)
        return std::nullopt;
    Wide units = 0;
    // Digits past the end count as zeros, and a negative kept adds none, leaving 0. For example,
    // "2.67505" keeps 5 digits as 26750, and its sixth digit 5 rounds that to 26751.
    for (int64_t k = 0; k < kept; ++k)
        units = units * 10 + (k < static_cast<int64_t>(digits.size()) ? digits[k] - '0' : 0);
    // Half away from zero: the first dropped digit alone decides.
    if (kept >= 0 && kept < static_cast<int64_t>(digits.size()) && digits[kept] >= '5')
        ++units;
    if (negative)
        units = -units;
    if (!inRange(units))
        return std::nullopt;
    return Currency(static_cast<int64_t>(units));
}

std::string Currency::toDecimalText() const {
    // Negating through uint64_t gives the magnitude even of INT64_MIN, which fromUnits() can hold.
    const uint64_t magnitude =
        units_ < 0 ? 0 - static_cast<uint64_t>(units_) : static_cast<uint64_t>(units_);
    std::string text = std::to_string(magnitude / kScale);
    // Adding kScale pads the fraction to four digits: 500 prints as "10500" and becomes "0500". An
    // all-zero fraction is then erased whole, so no point is written.
    std::string fraction = std::to_string(magnitude % kScale + kScale).substr(1);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    if (!fraction.empty())
        text += '.' + fraction;
    return units_ < 0 ? '-' + text : text;
}

Currency Currency::operator-() const {
    return checked(-Wide{units_});
}

Currency Currency::operator+(Currency o) const {
    return checked(Wide{units_} + o.units_);
}

Currency Currency::operator-(Currency o) const {
    return checked(Wide{units_} - o.units_);
}

Currency Currency::rounded(int decimals) const {
    return ratio(units_, 1, decimals);
}

Currency::Parts Currency::roundedParts(int decimals) const {
    // Works on the step count without multiplying it back, so nothing is range-checked. For
    // example, 1.2345 to 2 decimals is 123 steps, which perWhole 100 splits into whole 1 and
    // fraction 23.
    const Wide count = steps(units_, 1, decimals, false);
    const Wide magnitude = count < 0 ? -count : count;
    const Wide perWhole = kScale / stepOf(decimals);
    return {count < 0, static_cast<uint64_t>(magnitude / perWhole),
            static_cast<uint64_t>(magnitude % perWhole)};
}

Currency Currency::truncated(int decimals) const {
    return ratio(units_, 1, decimals, true);
}

Currency Currency::times(Currency factor, int decimals) const {
    // The product of two unit counts carries kScale twice, so one is divided out. For example, 2.5
    // × 3.3333 is 25000 × 33333 ÷ 10000 = 83332.5 units, rounded to 2 decimals as 8.33.
    return ratio(Wide{units_} * factor.units_, kScale, decimals);
}

Currency Currency::dividedBy(Currency divisor, int decimals) const {
    return ratio(Wide{units_} * kScale, divisor.units_, decimals);
}

Currency Currency::dividedByCut(Currency divisor, int decimals) const {
    return ratio(Wide{units_} * kScale, divisor.units_, decimals, true);
}

Currency Currency::timesPercent(Currency percent, int decimals) const {
    return ratio(Wide{units_} * percent.units_, kPercentScale, decimals);
}

Currency Currency::plusPercent(Currency percent, int decimals) const {
    return ratio(Wide{units_} * (kPercentScale + percent.units_), kPercentScale, decimals);
}

Currency Currency::lessIncludedPercent(Currency percent, int decimals) const {
    return ratio(Wide{units_} * kPercentScale, kPercentScale + percent.units_, decimals);
}

Currency Currency::discounted(Currency percent, int decimals) const {
    return ratio(Wide{units_} * (kPercentScale - percent.units_), kPercentScale, decimals);
}

Currency Currency::vatPercent(int64_t vatCode) {
    return vatCode < 0 ? Currency() : checked(Wide{vatCode} * 100);
}

Currency Currency::grossFromNet(int64_t vatCode, int decimals) const {
    return plusPercent(vatPercent(vatCode), decimals);
}

Currency Currency::netFromGross(int64_t vatCode, int decimals) const {
    return lessIncludedPercent(vatPercent(vatCode), decimals);
}

Currency Currency::vatOfNet(int64_t vatCode) const {
    return timesPercent(vatPercent(vatCode), kAmountDecimals);
}

Currency Currency::vatInGross(int64_t vatCode) const {
    const Wide percent = vatPercent(vatCode).units_;
    // gross × r / (1 + r) is computed as one fraction. For example, 123.00 at code 2300 is 1 230
    // 000 × 230 000 ÷ 1 230 000 = 230 000 units, a VAT of 23.00.
    return ratio(Wide{units_} * percent, kPercentScale + percent, kAmountDecimals);
}

}  // namespace engine
