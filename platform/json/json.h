#pragma once
// Everything of the JSON layer in one include.

#include "platform/json/serializer.h"
#include "platform/json/type_registry.h"
