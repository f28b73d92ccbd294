// A fixture: three folders whose includes run in a circle.
#pragma once

#include "middle/Middle.h"
