// The body names in the main picture in the user's language. The picture
// carries the English names; another language's are laid over them as
// patches: the scene under each name (its box grown to the JPEG's blocks, so
// no trace of the English name is left around it) with that language's ink.
// Both are drawn by tools/draw_assets/ and built into the program.
#pragma once

#include "picture_view.h"

#include <QList>
#include <QString>

namespace plenora {

// The patches for `language` (as languageInUse() names it) at `density`
// pixels to a unit, in the picture's units; none for English or a language
// whose names are not built in.
QList<PicturePatch> namePatches(const QString &language, int density);

} // namespace plenora
