#include "enemies/RedDragonAI.h"
