// The home screen's sliding panels are the common slide item.
#pragma once

#include "core/widgets/SlideItems.h"
