#pragma once
#include <QImage>
#include <QString>

// The pictures the app has decoded lately, at the size they were drawn, shared by every list, round
// picture and catalog page, and held up to a limit sized for a phone: the least recently used go first.
// A picture scrolled back into view comes from here, without the network or a decode; one scrolled far
// away is let go before memory grows. Safe from any thread (pictures are made on Qt's reader thread).
namespace picture_memory {

// 12 MiB: about two and a half phone screens (780 x 1600 pixels at four bytes each) wholly covered in
// pictures, as phone apps commonly size such a memory; the app's lists show a few small pictures a
// screen, so the last several screens come back at once.
constexpr qsizetype limitBytes = 12 * 1024 * 1024;

// The picture kept under `key`, or a null image.
QImage find(const QString &key);
// Keeps `image` under `key`; a picture larger than the whole limit is not kept.
void keep(const QString &key, const QImage &image);
// The bytes of the pictures kept now.
qsizetype keptBytes();
// Lets every picture go (the member's session ended: their conversations' pictures are theirs).
void forgetAll();

}  // namespace picture_memory
