#pragma once

// The SOAP runtime layer: contract objects, XML Schema value types and the two registries.
#include "Registry.h"
#include "Remotable.h"
#include "XSTypes.h"
