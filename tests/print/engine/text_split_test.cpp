#include <gtest/gtest.h>

#include "print/engine/text_split.h"

namespace print {
namespace {

struct SplitCase {
    const char* text;
    const char* first;
    const char* second;
};

TEST(SplitNearMiddle, CutsAtTheSeparatorNearestTheMiddle) {
    const SplitCase cases[] = {
        {"ab", "ab", ""},                        // too short to cut
        {"abc", "abc", ""},                      //
        {"abcdefgh", "abc", "defgh"},            // no separator: cut at the middle
        {"a bcdefghijkl", "a bcd", "efghijkl"},  // the only separator lies too far from the middle
        {"Jan Kowalski", "Jan", "Kowalski"},     // a space at the cut is dropped
        {"biuro-handel", "biuro", "-handel"},    // a minus begins the second part
        {"ul. Długa 5", "ul.", "Długa 5"},       // the nearest of several separators wins
        {"12,50/kg/szt", "12,50", "/kg/szt"},    // the slash begins the second part
        {"abc,d-efgh", "abc", ",d-efgh"},        // a tie goes to the first separator
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.text);
        const SplitText got = splitNearMiddle(QString::fromUtf8(c.text));
        EXPECT_EQ(got.first, QString::fromUtf8(c.first));
        EXPECT_EQ(got.second, QString::fromUtf8(c.second));
    }
}

}  // namespace
}  // namespace print
