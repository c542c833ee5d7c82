/*
 * Turns a column layout into bytes and back, and turns those bytes into text the settings store
 * can hold and back again. encodeLayout writes each column as code bytes, padding and two
 * length-prefixed texts. decodeLayout reads them in the same order through Reader, whose failure
 * sticks, so one bad byte rejects the whole layout. storedText and storedBytes undo each other for
 * byte strings, escaping the bytes that Windows-1250 cannot show.
 */
#include "print/columns/layout_codec.h"

#include <algorithm>

#include "platform/codepage.h"

namespace print::columns {
namespace {

constexpr char kEscape = 0x7f;
// An escaped byte is written as the character this much below it (0x81 as "A").
constexpr int kEscapeShift = 0x40;
constexpr int kMaxCode = 0xff;

// A byte counts as having a character when it does not decode to "?", unless it is "?" itself.
bool hasCharacter(unsigned char byte) {
    return platform::fromCp1250(QByteArray(1, static_cast<char>(byte))) != u"?" || byte == '?';
}

// Codes are stored as value + 1 and clamped to 1..255. A width of 300 is stored as 255 and reads
// back as 254; a negative value reads back as 0.
void appendCode(QByteArray& out, int value) {
    out.append(static_cast<char>(std::clamp(value + 1, 1, kMaxCode)));
}

void appendText(QByteArray& out, const QString& text) {
    QByteArray bytes = platform::toCp1250(text);
    // At most 254 bytes are kept, so the length code, 255 at most, fits in one byte.
    bytes.truncate(kMaxCode - 1);
    appendCode(out, static_cast<int>(bytes.size()));
    out.append(bytes);
}

// Reads the bytes of one layout front to back; any read past the end fails the whole decode.
class Reader {
  public:
    explicit Reader(const QByteArray& bytes) : bytes_(bytes) {}

    bool failed() const { return failed_; }

    // The value of one code byte, checked against its range.
    int code(int max) {
        if (!available(1))
            return 0;
        // The value is returned even when it is out of range; callers take the verdict from
        // failed().
        const int value = static_cast<unsigned char>(bytes_[pos_++]) - 1;
        if (value < 0 || value > max)
            failed_ = true;
        return value;
    }
    bool flag() { return code(1) == 1; }
    void skip(int n) {
        if (available(n))
            pos_ += n;
    }
    QString text() {
        // A length above 254 fails, and so does one that runs past the end.
        const int n = code(kMaxCode - 1);
        if (failed_ || !available(n))
            return {};
        const QString t = platform::fromCp1250(bytes_.mid(pos_, n));
        pos_ += n;
        return t;
    }

  private:
    bool available(qsizetype n) {
        if (failed_ || n > bytes_.size() - pos_)
            failed_ = true;
        return !failed_;
    }

    const QByteArray& bytes_;
    qsizetype pos_ = 0;
    bool failed_ = false;
};

constexpr int kPaddingLength = 7;

}  // namespace

QByteArray encodeLayout(const ColumnLayout& layout) {
    QByteArray out;
    for (const TKolumna& c : layout) {
        appendCode(out, c.width);
        appendCode(out, static_cast<int>(c.titleAlignment));
        appendCode(out, c.shown);
        appendCode(out, c.optional);
        appendCode(out, static_cast<int>(c.kind));
        appendCode(out, static_cast<int>(c.dataAlignment));
        appendCode(out, c.contentChoosable);
        appendCode(out, static_cast<int>(c.content));
        out.append(QByteArray(kPaddingLength, '0'));
        appendText(out, c.name);
        appendText(out, c.title);
    }
    return out;
}

std::optional<ColumnLayout> decodeLayout(const QByteArray& bytes) {
    constexpr int kLastAlignment = 2;
    Reader in(bytes);
    ColumnLayout layout;
    for (TKolumna& c : layout) {
        c.width = in.code(kMaxCode - 1);
        c.titleAlignment = static_cast<Alignment>(in.code(kLastAlignment));
        c.shown = in.flag();
        c.optional = in.flag();
        c.kind = static_cast<ColumnKind>(in.code(kLastKind));
        c.dataAlignment = static_cast<Alignment>(in.code(kLastAlignment));
        c.contentChoosable = in.flag();
        c.content = static_cast<ExtraContent>(in.code(kLastContent));
        // The padding is skipped, not checked.
        in.skip(kPaddingLength);
        c.name = in.text();
        c.title = in.text();
        // Checked after each column, so a text that ends early gives no layout at all rather than
        // a partly default one.
        if (in.failed())
            return std::nullopt;
    }
    return layout;
}

QString storedText(const QByteArray& bytes) {
    QByteArray escaped;
    escaped.reserve(bytes.size());
    for (char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        // DEL is doubled, so a lone DEL always starts an escape.
        if (b == kEscape) {
            escaped.append(kEscape).append(kEscape);
        } else if (!hasCharacter(byte)) {
            // A width of 128 is code byte 0x81, which has no character, so it is written as DEL
            // followed by 0x81 - 0x40 = 0x41.
            escaped.append(kEscape).append(static_cast<char>(byte - kEscapeShift));
        } else {
            escaped.append(b);
        }
    }
    return platform::fromCp1250(escaped);
}

std::optional<QByteArray> storedBytes(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int code = platform::cp1250Code(text.at(i));
        if (code < 0)
            return std::nullopt;
        // Any character other than DEL stands for its own byte.
        if (code != kEscape) {
            out.append(static_cast<char>(code));
            continue;
        }
        // A DEL at the very end has nothing to escape.
        if (++i == text.size())
            return std::nullopt;
        const int next = platform::cp1250Code(text.at(i));
        if (next == kEscape) {
            out.append(kEscape);
            continue;
        }
        const int byte = next + kEscapeShift;
        // An escape must name a byte that has no character. A byte that has one is written
        // plainly, so accepting its escape would give two texts for one byte string.
        if (next < 0 || byte > kMaxCode || hasCharacter(static_cast<unsigned char>(byte)))
            return std::nullopt;
        out.append(static_cast<char>(byte));
    }
    return out;
}

}  // namespace print::columns
