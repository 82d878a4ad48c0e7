#include "UI/Battle/SEctypePlotUI.h"
