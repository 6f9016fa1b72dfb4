#include "app_icon.h"

QIcon appIcon()
{
    // Hand-tuned renderings of the one drawing; Qt picks the nearest size.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/copperwhistler-%1.png").arg(size), QSize(size, size));
    return icon;
}
