// The translations and the about pictures, carried in the program as one
// resource file and registered when first needed: an English start-up
// touches none of their pages.
#pragma once

namespace plenora {

// Makes ":/about.gif", ":/about@2x.gif" and ":/i18n/plenora_<language>.qm"
// readable; false if the carried file cannot be read.
bool useResources();

} // namespace plenora
