// The chart control's interface carries signals; their code is generated from its header.
#include "FrontEnd/Zari/chart/control/IChartControl.h"
