#include "sales/options/invoice_logo.h"

#include <QImage>

#include "data/settings_store.h"

namespace sales {
namespace {

const QString kGroup = QStringLiteral("Faktura");
const QString kSubgroup = QStringLiteral("Układ");
const QString kName = QStringLiteral("Logo");

}  // namespace

QString logoRefusal(qint64 fileSize, const QByteArray& contents) {
    if (fileSize > kMaxLogoBytes)
        return kLogoTooLongMessage;
    // A file that does not decode would make every printout with the logo draw nothing.
    if (QImage::fromData(contents).isNull())
        return kLogoNotPictureMessage;
    return {};
}

QByteArray readLogo(data::SettingsStore& store) {
    return store.readPicture(kGroup, kSubgroup, kName);
}

bool writeLogo(data::SettingsStore& store, const QByteArray& picture) {
    return store.writePicture(kGroup, kSubgroup, kName, picture);
}

}  // namespace sales
