#pragma once
#include <QString>
#include <QStringView>

#include "platform/app_config.h"

// Where a picture is that the server names by its path from the server root.
namespace root_picture {

// `root`, `separator` and `path` joined, or "" when the path names no picture: absent or empty, or the
// "null" that an absent path is stored as. Nothing is ever asked for "", so a member without a picture
// costs the server no request.
QString address(const QString &path, QStringView separator = {}, const QString &root = app_config::serverRoot());

}  // namespace root_picture
