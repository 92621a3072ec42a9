/*
 * Registers the carried resource file once and keeps the result, failure included, for later
 * calls.
 */
#include "resources.h"

#include "embedded_picture.h"

#include <QResource>

namespace plenora {

bool useResources()
{
    static const bool registered = QResource::registerResource(embedded::Resources.data());
    return registered;
}

} // namespace plenora
