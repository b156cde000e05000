// The TvlGray style sheet with the skin palette filled in; Zari applies it, ClassicBase does not.
#pragma once
#include <QString>

QString TvlGrayStyleSheet();
// Sets the skinned look and the style sheet on the running application.
void ApplyTvlGraySkin();
class QStyle;
// The style the sheet wraps, which still lays out and draws the parts the sheet leaves unstyled (a
// combo box's text and arrow); null until the skin is applied.
QStyle* StyleUnderSheet();
