// The TvlGray style sheet with the skin palette filled in; Zari applies it, ClassicBase does not.
#pragma once
#include <QString>

QString TvlGrayStyleSheet();
// Sets the skinned look and the style sheet on the running application.
void ApplyTvlGraySkin();
