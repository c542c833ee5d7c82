#pragma once
// Damage made to a file the way a failing disk or another program makes it: bytes changed behind
// the engine's back. The file must not be open anywhere (its write-ahead log folded in).

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace testsupport {

// Replaces every occurrence of `from` by `to` (of the same length); returns how many there were.
inline int replaceBytesInFile(const QString& path, const QByteArray& from, const QByteArray& to) {
    EXPECT_EQ(from.size(), to.size());
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return 0;
    QByteArray bytes = file.readAll();
    int count = 0;
    for (qsizetype at = bytes.indexOf(from); at >= 0; at = bytes.indexOf(from, at + 1)) {
        bytes.replace(at, to.size(), to);
        ++count;
    }
    file.seek(0);
    file.write(bytes);
    return count;
}

// Overwrites `length` bytes from `offset` with 0xFF.
inline void overwriteWithJunk(const QString& path, qint64 offset, qint64 length) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(offset));
    ASSERT_EQ(file.write(QByteArray(length, '\xff')), length);
}

}  // namespace testsupport
