/*
 * Holds decoded pictures in one cache for the whole process; each public function locks its mutex
 * before touching the cache.
 */
#include "ui/picture_memory.h"

#include <QCache>
#include <QMutex>

namespace picture_memory {
namespace {

struct Memory {
    QMutex mutex;
    QCache<QString, QImage> pictures{int(limitBytes / 1024)};  // costs in KiB
};

Memory &memory()
{
    static Memory instance;
    return instance;
}

qsizetype costKiB(const QImage &image)
{
    // At least 1, or a 600-byte picture would cost nothing and never count towards the limit. A
    // 780 x 1600 picture at four bytes a pixel costs 4875.
    return qMax<qsizetype>(1, image.sizeInBytes() / 1024);
}

}  // namespace

QImage find(const QString &key)
{
    Memory &m = memory();
    QMutexLocker lock(&m.mutex);
    const QImage *image = m.pictures.object(key);
    // Copied under the lock, because a later insert may delete the cached object.
    return image ? *image : QImage();
}

void keep(const QString &key, const QImage &image)
{
    if (image.isNull())
        return;
    Memory &m = memory();
    QMutexLocker lock(&m.mutex);
    m.pictures.insert(key, new QImage(image), costKiB(image));  // too large: not kept
}

qsizetype keptBytes()
{
    Memory &m = memory();
    QMutexLocker lock(&m.mutex);
    return m.pictures.totalCost() * qsizetype(1024);
}

void forgetAll()
{
    Memory &m = memory();
    QMutexLocker lock(&m.mutex);
    m.pictures.clear();
}

}  // namespace picture_memory
