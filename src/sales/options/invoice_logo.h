#pragma once
// The company logo printed on sales documents: a picture kept in the settings store, loaded
// from a file the user picks. Only a picture file of at most 300 KB is taken, whole and
// unchanged; anything the printout could not draw is refused before the store is touched.

#include <QByteArray>
#include <QString>

namespace data {
class SettingsStore;
}

namespace sales {

inline constexpr qint64 kMaxLogoBytes = 307200;

inline const QString kLogoTitle = QStringLiteral("Nowe logo");
inline const QString kLogoTooLongMessage =
    QStringLiteral("Plik jest za długi (ma więcej niż 300 KB).");
inline const QString kLogoNotPictureMessage = QStringLiteral("Wybrany plik nie jest obrazem.");

// Why a file of `fileSize` bytes holding `contents` cannot be the logo (the message to show);
// empty when it can.
QString logoRefusal(qint64 fileSize, const QByteArray& contents);

QByteArray readLogo(data::SettingsStore& store);
// Inside the caller's transaction; an empty picture removes the logo but keeps its setting.
bool writeLogo(data::SettingsStore& store, const QByteArray& picture);

}  // namespace sales
