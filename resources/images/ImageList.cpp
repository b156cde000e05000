// The list of the program's own pictures and their registration.
#include "resources/images/ImageList.h"

#include <QtCore/qglobal.h>
#include <QtCore/QResource>

static void InitImagesResource() { Q_INIT_RESOURCE(tvl_images_rc); }

namespace tvl::images {

const std::vector<int>& ImageIds()
{
    static const std::vector<int> ids = {TVL_IMAGE_IDS};
    return ids;
}

void InitImages()
{
    static const bool once = (InitImagesResource(), true);
    (void)once;
}

} // namespace tvl::images
