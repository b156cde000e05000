// The Level 1 status bar's fields by control id, and the mail mark's look.
#include "FrontEnd/Zari/level1/core/L1StatusFields.h"

int L1StatusFieldOf(int id)
{
    for (std::size_t i = 0; i < CL1StatusFields::kCount; ++i)
        if (kL1StatusIds[i] == id)
            return static_cast<int>(i);
    return -1;
}

tvl::core::StatusField L1MailLook(bool on)
{
    if (on)
        return {"M", 0x0072C6, 0xFFFFFF}; // RGB 0, 114, 198 under white
    return {"", kL1StatusBack, kL1StatusFore};
}
