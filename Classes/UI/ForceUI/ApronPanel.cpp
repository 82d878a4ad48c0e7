#include "UI/ForceUI/ApronPanel.h"
