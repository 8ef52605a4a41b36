#include "core/contracts/i_order.h"
