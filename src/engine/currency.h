#pragma once
// Money, quantities and percentages: a 64-bit count of ten-thousandths, as the tables store it.
// Everything the documents compute with money happens here, exactly: sums, products of amounts
// and quantities, percentages, VAT by rate code, and the roundings to grosze and to the price
// decimals. Each computation works on the exact product or quotient and rounds once, half away
// from zero; floating point appears only in fromDouble/toDouble, for the edges that have it.
//
// A result outside the range (about ±922 337 203 685 477) is refused with Error(BadValue),
// never wrapped.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Currency {
  public:
    static constexpr int64_t kScale = 10000;
    static constexpr int kDecimals = 4;
    // Amounts (values, totals, payments) are kept to grosze.
    static constexpr int kAmountDecimals = 2;
    // The largest double that converts into a Currency; the range of numeric entry fields.
    static constexpr double kLargestDouble = 922337203685477.5;

    constexpr Currency() = default;
    static constexpr Currency fromUnits(int64_t units) { return Currency(units); }
    static Currency fromWhole(int64_t whole);
    // The decimal number the double stands for (its shortest text that reads back as the same
    // double), rounded to ten-thousandths half away from zero: 2.675 is 2.6750 although the
    // double lies slightly below it. NaN and infinities are out of range.
    static Currency fromDouble(double value);
    static std::optional<Currency> tryFromDouble(double value);
    // A number written with an optional sign, digits, an optional point and an optional
    // exponent ("-12.5", "1e3", ".5"), read exactly and rounded to ten-thousandths half away
    // from zero. std::nullopt when it is not such a text or out of range.
    static std::optional<Currency> fromDecimalText(std::string_view text);
    static constexpr Currency largest() { return Currency(INT64_MAX); }
    static constexpr Currency smallest() { return Currency(-INT64_MAX); }

    constexpr int64_t units() const { return units_; }
    double toDouble() const { return static_cast<double>(units_) / kScale; }
    // Plain decimal text with a point and no trailing zeros: "-1234.5", "0".
    std::string toDecimalText() const;
    constexpr bool isZero() const { return units_ == 0; }
    constexpr bool isNegative() const { return units_ < 0; }

    Currency operator-() const;
    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }
    constexpr auto operator<=>(const Currency&) const = default;

    // Half away from zero to `decimals` (0 to 4): 2 for grosze, the price decimals for prices.
    Currency rounded(int decimals) const;
    // The same rounding as sign, whole part and the digits of the fraction (below
    // 10^decimals), for writing the value out; unlike rounded() it never leaves the range.
    struct Parts {
        bool negative = false;  // false for a value that rounds to zero
        uint64_t whole = 0;
        uint64_t fraction = 0;
    };
    Parts roundedParts(int decimals) const;
    Currency roundedToGrosze() const { return rounded(kAmountDecimals); }
    // Cut towards zero to `decimals`.
    Currency truncated(int decimals) const;

    // this × factor, such as a quantity times a price, rounded once to `decimals`.
    Currency times(Currency factor, int decimals) const;
    // this ÷ divisor, rounded (or cut) once to `decimals`. A divisor of 0 is refused.
    Currency dividedBy(Currency divisor, int decimals) const;
    Currency dividedByCut(Currency divisor, int decimals) const;

    // Percentages are Currency values too (23 for 23 %).
    // this × percent / 100.
    Currency timesPercent(Currency percent, int decimals) const;
    // this × (1 + percent / 100): a margin on a purchase price, net to gross.
    Currency plusPercent(Currency percent, int decimals) const;
    // this ÷ (1 + percent / 100): gross to net. A percent of -100 is refused.
    Currency lessIncludedPercent(Currency percent, int decimals) const;
    // this × (1 - percent / 100): a discount.
    Currency discounted(Currency percent, int decimals) const;

    // VAT by the rate code stored on document lines: the percentage times 100 (2300 for 23 %);
    // negative codes (exempt, not subject, none) count as rate 0.
    static Currency vatPercent(int64_t vatCode);
    Currency grossFromNet(int64_t vatCode, int decimals = kAmountDecimals) const;
    Currency netFromGross(int64_t vatCode, int decimals = kAmountDecimals) const;
    // The VAT of a net amount (this × r) and the VAT included in a gross amount
    // (this × r / (1 + r)), in grosze.
    Currency vatOfNet(int64_t vatCode) const;
    Currency vatInGross(int64_t vatCode) const;

  private:
    constexpr explicit Currency(int64_t units) : units_(units) {}
    int64_t units_ = 0;
};

}  // namespace engine
